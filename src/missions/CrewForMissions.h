#pragma once

#include "missions/MissionCrew.h"

#include <map>
#include <string>

class Character;
class CharacterManager;

// The crew as the mission manager sees it: the crew manager's own answers and rules, with the
// landing-party number checked, and the role platforms of the running mission kept here.
//
// Threads: as the crew manager's queries, under the world mutex. The role platforms are set
// and read on the main thread only.
class CrewForMissions : public MissionCrew {
public:
    explicit CrewForMissions(CharacterManager& crew);

    int depCrewTotal() override;
    int depCrewLeft() override;
    int getLead() override;
    int getMed() override;
    int getEng() override;

    void flagDead(int n) override;
    bool crewIsAlive(int n) override;
    void killCrew(int n, const std::string& reason, bool playSound) override;
    void grantRank(int n, const std::string& missionName) override;
    void grantRole(int n, CrewRole role, const std::string& missionName) override;
    std::vector<std::string> survivingRosterNames() override;
    void showRolePlatform(int n, CrewRole role) override;

    // The platform texture a landing-party card stands on during this mission, or empty for
    // the ordinary one.
    std::string rolePlatform(const Character& card) const;
    // Forgets the role platforms (a new mission is set up).
    void clearRolePlatforms();

private:
    Character& member(int n) const;

    CharacterManager& crew;
    std::map<const Character*, std::string> platforms;
};
