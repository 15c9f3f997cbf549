#pragma once

#include "crew/CrewRole.h"

#include <string>
#include <vector>

// What the mission manager itself needs of the crew: the landing party's size and role
// holders, deaths, the experience a mission grants, the names the end of the game reports and
// the role platforms. The scripts reach the crew manager itself (CrewForScripts); this is
// implemented over it by CrewForMissions. Called with the world mutex held (script thread or
// main thread).
class MissionCrew {
public:
    virtual ~MissionCrew() = default;

    // As the script queries of the same names: the landing party's members, those alive, and
    // the member holding each role (-1 when none).
    virtual int depCrewTotal() = 0;
    virtual int depCrewLeft() = 0;
    virtual int getLead() = 0;
    virtual int getMed() = 0;
    virtual int getEng() = 0;
    // Marks landing-party member n dead at once, so later queries see it; the rest of the
    // death (memento, icon, sound) follows with killCrew. Throws std::out_of_range for an n
    // outside the landing party.
    virtual void flagDead(int n) = 0;
    // Whether landing-party member n is alive (false for an n outside the landing party).
    virtual bool crewIsAlive(int n) = 0;
    // Carries out the death of landing-party member n with the given text ("<charName>" is
    // replaced by the name), with or without its sound.
    virtual void killCrew(int n, const std::string& reason, bool playSound) = 0;
    // One more mission on member n's record: rank counter, rank memento and its line naming
    // the mission (no line when the name is "null").
    virtual void grantRank(int n, const std::string& missionName) = 0;
    // One more mission in a role for member n: role counter and bonus, role memento and its
    // line naming the mission (no line when the name is "null").
    virtual void grantRole(int n, CrewRole role, const std::string& missionName) = 0;
    // The names of the living roster members, leaving out any equal to a dead landing-party
    // member, in roster order.
    virtual std::vector<std::string> survivingRosterNames() = 0;
    // Lights the role platform of member n's card (main thread, mission start).
    virtual void showRolePlatform(int n, CrewRole role) = 0;
};
