#pragma once

#include "missions/MissionCrew.h"

#include <map>
#include <string>

class Character;
class CharacterManager;

// The crew as the missions see it: every script query goes straight to the crew manager, and
// the mission's own needs (deaths flagged ahead of their line, experience, survivors, the role
// platforms) are carried out on the crew's records here.
//
// Threads: as the crew manager's queries, under the world mutex. The role platforms are set
// and read on the main thread only.
class CrewForMissions : public MissionCrew {
public:
    explicit CrewForMissions(CharacterManager& crew);

    std::string getCharDetail(int n, const std::string& key) override;
    int getCharAttr(int n, const std::string& attribute) override;
    std::string getCharName(int n) override;
    std::string getCharColoredName(int n) override;
    int getRandomCrewByPronoun(const std::string& pronoun) override;
    std::string getNominativePronoun(int n) override;
    std::string getObliquePronoun(int n) override;
    std::string getPossesivePronoun(int n) override;
    std::string getGender(int n) override;
    int getEng() override;
    int getMed() override;
    int getLead() override;
    int getCrewByName(const std::string& name) override;
    int getCrewTraits(const std::string& trait) override;
    bool getCharTrait(int n, const std::string& trait) override;
    void giveMemento(int n, const std::string& memento) override;
    bool hasMemento(int n, const std::string& memento) override;
    int randomCrew() override;
    int leastAttr(const std::string& attribute) override;
    int mostAttr(const std::string& attribute) override;
    int totalAttr(const std::string& attribute) override;
    int crewWithMost(const std::string& attribute) override;
    int crewWithLeast(const std::string& attribute) override;
    int depCrewLeft() override;
    void newCrew(const std::string& name) override;
    int randomCrewIgnoringCrew(int k) override;
    int depCrewTotal() override;
    bool crewOnShipLeft() override;
    bool crewIsAlive(int n) override;

    void flagDead(int n) override;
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
