/*
 * Implements the crew, ship, profile and achievement interfaces of the missions subsystem over
 * public fields that a test fills before a run and reads afterwards. FakeCrew answers every query
 * from party, where a crew number n is an index into that vector and a dead member keeps its index
 * but drops out of most queries. Calls that change the crew append formatted strings to kills,
 * grants, platforms and newCrewNames. FakeShip keeps its stats as fields and clamps only sensors
 * and engine speed. The two free functions deploy a side mission on a MissionManager and read back
 * the texts it has shown.
 */
#pragma once

// Stand-ins for the crew, the ship, the profile and the achievement backend, as the missions
// subsystem sees them: each records what it was asked so tests can check the calls.

#include "missions/MissionAchievements.h"
#include "missions/MissionManager.h"
#include "crew/CrewForScripts.h"
#include "missions/MissionCrew.h"
#include "missions/MissionProfile.h"
#include "missions/ShipForScripts.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

// Defaults give a living member with 5 in each attribute that FakeCrew::attribute reads, no traits
// or mementos, and the they/them/theirs set.
struct FakeCrewMember {
    std::string name;
    bool dead = false;
    int social = 5, physical = 5, mental = 5;
    std::vector<std::string> traits;
    std::vector<std::string> mementos;
    // As a crew file writes them: subject/object/independent possessive, in the file's own case.
    std::string pronouns = "they/them/theirs";
};

class FakeCrew : public MissionCrew, public CrewForScripts {
public:
    // A death only sets dead, so the numbers of the other members never shift.
    std::vector<FakeCrewMember> party;
    std::vector<std::string> rosterExtra; // living roster members outside the landing party
    // Every killCrew as "n:reason:sound" and every grant as "rank n:mission" / "role n R:mission".
    std::vector<std::string> kills;
    std::vector<std::string> grants;
    std::vector<std::string> platforms;
    std::vector<std::string> newCrewNames;
    // Indices into party; -1, an out-of-range index or a dead member makes the matching getter
    // fall back through role.
    int leadIndex = -1, medIndex = -1, engIndex = -1;

    static FakeCrew withParty(std::initializer_list<const char*> names)
    {
        FakeCrew crew;
        for (const char* name : names) {
            FakeCrewMember member;
            member.name = name;
            crew.party.push_back(member);
        }
        return crew;
    }

    bool valid(int n) const { return n >= 0 && n < static_cast<int>(party.size()); }
    int attribute(const FakeCrewMember& m, const std::string& a) const
    {
        // Any other attribute name counts as 0 instead of failing.
        return a == "social" ? m.social : a == "physical" ? m.physical : a == "mental" ? m.mental : 0;
    }

    std::string getCharDetail(int n, const std::string& key) override
    {
        // An invalid n returns "" before the key is checked, so only a valid member asked for a
        // key other than "name" throws.
        if (!valid(n)) return "";
        if (key != "name") throw std::out_of_range("no detail " + key);
        return party[n].name;
    }
    int getCharAttr(int n, const std::string& a) override { return valid(n) ? attribute(party[n], a) : -1; }
    std::string getCharName(int n) override { return valid(n) ? party[n].name : ""; }
    std::string getCharColoredName(int n) override
    {
        return valid(n) ? "<c=10,20,30>" + party[n].name + "</c>" : "";
    }
    int getRandomCrewByPronoun(const std::string&) override { return -1; }
    // As the game gives them: part `index` of the member's set, in the member's colour.
    std::string pronounPart(int n, std::size_t index) const
    {
        if (!valid(n)) return "";
        const std::string& set = party[n].pronouns;
        // Each pass moves start just past the next slash: for "she/her/hers" and index 2, start
        // goes 0, 4, 8, and the text from 8 to the end gives "hers". With "it/its" and index 2
        // there is no second slash, start becomes npos and the result is empty.
        std::size_t start = 0;
        for (std::size_t part = 0; part < index && start != std::string::npos; ++part) {
            start = set.find('/', start);
            if (start != std::string::npos) ++start;
        }
        if (start == std::string::npos) return "";
        return "<c=10,20,30>" + set.substr(start, set.find('/', start) - start) + "</c>";
    }
    // Dead members still get their pronouns; only getGender treats them as absent.
    std::string getNominativePronoun(int n) override { return pronounPart(n, 0); }
    std::string getObliquePronoun(int n) override { return pronounPart(n, 1); }
    std::string getPossesivePronoun(int n) override { return pronounPart(n, 2); }
    std::string getGender(int n) override { return valid(n) && !party[n].dead ? "nonbinary" : ""; }
    int getEng() override { return role(engIndex); }
    int getMed() override { return role(medIndex); }
    int getLead() override { return role(leadIndex); }
    int getCrewByName(const std::string& name) override
    {
        // Only living members match, and with duplicate names the lowest index wins.
        for (int n = 0; n < static_cast<int>(party.size()); ++n)
            if (!party[n].dead && party[n].name == name) return n;
        return -1;
    }
    int getCrewTraits(const std::string& trait) override
    {
        // getCharTrait matches a case-sensitive substring, so the trait "cowardly" is found for
        // "coward"; the first living match wins.
        for (int n = 0; n < static_cast<int>(party.size()); ++n)
            if (getCharTrait(n, trait)) return n;
        return -1;
    }
    bool getCharTrait(int n, const std::string& trait) override
    {
        if (!valid(n) || party[n].dead) return false;
        const auto& t = party[n].traits;
        return std::any_of(t.begin(), t.end(), [&](const std::string& x) { return x.find(trait) != std::string::npos; });
    }
    void giveMemento(int n, const std::string& memento) override
    {
        if (valid(n)) party[n].mementos.push_back(memento);
    }
    bool hasMemento(int n, const std::string& memento) override
    {
        return valid(n) && std::count(party[n].mementos.begin(), party[n].mementos.end(), memento) > 0;
    }
    // Not random: it returns the first living member, or -1 when none lives.
    int randomCrew() override { return randomCrewIgnoringCrew(-1); }
    int leastAttr(const std::string& a) override
    {
        // mostAttr and totalAttr give 0 on an empty party, but this throws; all three include dead
        // members.
        if (party.empty()) throw std::out_of_range("empty landing party");
        int least = attribute(party[0], a);
        for (const auto& m : party) least = std::min(least, attribute(m, a));
        return least;
    }
    int mostAttr(const std::string& a) override
    {
        int most = 0;
        for (const auto& m : party) most = std::max(most, attribute(m, a));
        return most;
    }
    int totalAttr(const std::string& a) override
    {
        int total = 0;
        for (const auto& m : party) total += attribute(m, a);
        return total;
    }
    int crewWithMost(const std::string& a) override
    {
        int best = -1;
        // Only the living compete, and the strict comparison keeps the earliest on a tie: social
        // values 5, 7, 7 give 1. An all-dead party gives -1.
        for (int n = 0; n < static_cast<int>(party.size()); ++n)
            if (!party[n].dead && (best < 0 || attribute(party[n], a) > attribute(party[best], a))) best = n;
        return best;
    }
    int crewWithLeast(const std::string& a) override
    {
        int best = -1;
        for (int n = 0; n < static_cast<int>(party.size()); ++n)
            if (!party[n].dead && (best < 0 || attribute(party[n], a) < attribute(party[best], a))) best = n;
        return best;
    }
    int depCrewLeft() override
    {
        return static_cast<int>(std::count_if(party.begin(), party.end(), [](const auto& m) { return !m.dead; }));
    }
    void newCrew(const std::string& name) override { newCrewNames.push_back(name); }
    int randomCrewIgnoringCrew(int k) override
    {
        for (int n = 0; n < static_cast<int>(party.size()); ++n)
            if (n != k && !party[n].dead) return n;
        return -1;
    }
    // Counts every entry including the dead, while depCrewLeft counts only the living.
    int depCrewTotal() override { return static_cast<int>(party.size()); }
    // rosterExtra entries never die here, so a non-empty rosterExtra keeps this true even after
    // the whole party is dead.
    bool crewOnShipLeft() override { return depCrewLeft() > 0 || !rosterExtra.empty(); }
    bool crewIsAlive(int n) override { return valid(n) && !party[n].dead; }

    void flagDead(int n) override
    {
        // Unlike killCrew, an invalid n throws here and nothing is appended to kills.
        if (!valid(n)) throw std::out_of_range("no landing-party member " + std::to_string(n));
        party[n].dead = true;
    }
    void killCrew(int n, const std::string& reason, bool sound) override
    {
        if (valid(n)) party[n].dead = true;
        // Recorded even when n is invalid, giving for instance "-1:fell:silent".
        kills.push_back(std::to_string(n) + ":" + reason + ":" + (sound ? "sound" : "silent"));
    }
    void grantRank(int n, const std::string& mission) override
    {
        grants.push_back("rank " + std::to_string(n) + ":" + mission);
    }
    void grantRole(int n, CrewRole role, const std::string& mission) override
    {
        // Every role other than Leader and Medic is written as "E".
        const char* r = role == CrewRole::Leader ? "L" : role == CrewRole::Medic ? "M" : "E";
        grants.push_back("role " + std::to_string(n) + " " + r + ":" + mission);
    }
    std::vector<std::string> survivingRosterNames() override
    {
        std::vector<std::string> names;
        // Living party names come first in party order, then every rosterExtra name.
        for (const auto& m : party)
            if (!m.dead) names.push_back(m.name);
        names.insert(names.end(), rosterExtra.begin(), rosterExtra.end());
        return names;
    }
    void showRolePlatform(int n, CrewRole role) override
    {
        const char* r = role == CrewRole::Leader ? "L" : role == CrewRole::Medic ? "M" : "E";
        // Entries look like "2M": the member number, then the role letter.
        platforms.push_back(std::to_string(n) + r);
    }

private:
    // A stored index counts only if it names a living member; otherwise this returns the living
    // member with the most social, or -1.
    int role(int index)
    {
        if (index >= 0 && valid(index) && !party[index].dead) return index;
        return crewWithMost("social");
    }
};

class FakeShip : public ShipForScripts {
public:
    int health = 100, shields = 100, food = 10, fuel = 20, daysWithoutFood = -1;
    float sensors = 4.0f, engineSpeed = 0.05f;
    std::vector<std::string> log; // reasons and markers

    int getHealth() override { return health; }
    float getSensors() override { return sensors; }
    int getShields() override { return shields; }
    float getEngineSpeed() override { return engineSpeed; }
    int getFood() override { return food; }
    int getFuel() override { return fuel; }
    int getDaysWithoutFood() override { return daysWithoutFood; }
    // Food, fuel, health and shields change without any bound.
    void adjustFood(int amount) override { food += amount; }
    void adjustFuel(int amount) override { fuel += amount; }
    void adjustHealth(int amount) override { health += amount; }
    void adjustSensors(float amount, const std::string& reason) override
    {
        // Clamped to 2 to 7: 4.0 adjusted by 5.0 ends at 7.0, and the reason is still logged.
        sensors = std::clamp(sensors + amount, 2.0f, 7.0f);
        log.push_back("sensors:" + reason);
    }
    void adjustShields(int amount) override { shields += amount; }
    void adjustEngineSpeed(float amount, const std::string& reason) override
    {
        // Clamped to 0.0015 to 0.1, so 0.05 adjusted by -0.1 stops at 0.0015.
        engineSpeed = std::clamp(engineSpeed + amount, 0.0015f, 0.1f);
        log.push_back("engine:" + reason);
    }
    void addMissionMarker(const std::string& name) override { log.push_back("marker:" + name); }
};

class FakeProfile : public MissionProfile {
public:
    std::vector<std::string> planets, survivors, research;
    void addPlanet(const std::string& name) override { planets.push_back(name); }
    void addSurvivingCrew(const std::string& name) override { survivors.push_back(name); }
    void addResearch(const std::string& name) override { research.push_back(name); }
};

class FakeAchievements : public MissionAchievements {
public:
    std::vector<std::string> unlocked;
    bool UnlockAchievement(const std::string& id) override
    {
        // Always reports success and keeps duplicates, so unlocked lists every request in order.
        unlocked.push_back(id);
        return true;
    }
};

// Starts and deploys the side mission "Beacon" as the mission screen would, its lines paced at
// six words a second and kept out of the run log.
inline void deployBeacon(MissionManager& manager, Mission& mission)
{
    mission.details["Name"] = "Beacon";
    mission.details["Mission Type"] = "side";
    manager.settings.wordsPerSecond = 6;
    manager.settings.missionPrint = false;
    manager.startMission(&mission);
    manager.deploy();
}

// The texts of the lines the mission screen shows so far, in order.
inline std::vector<std::string> shownTexts(const MissionManager& manager)
{
    std::vector<std::string> texts;
    for (const RevealedLine& line : manager.transcript().visibleLines()) {
        // Lines whose shown flag is false are skipped, so the result can be shorter than
        // visibleLines.
        if (line.shown) {
            texts.push_back(line.text);
        }
    }
    return texts;
}
