#include "missions/CrewForMissions.h"

#include "crew/Character.h"
#include "crew/CharacterManager.h"
#include "crew/Memento.h"

#include <algorithm>
#include <stdexcept>

namespace {

// The experience a member gains, in the order of the experience mementos every run member
// carries first (rank, leader, medic, engineer).
constexpr std::uint32_t kHighestLevel = 4;

// What names each role: its experience memento's place, the word of the memento's name, and
// the stem of its memento pictures and of its platform.
struct RoleNames {
    std::size_t memento;
    const char* word;
    const char* stem;
};

RoleNames namesOf(CrewRole role)
{
    switch (role) {
    case CrewRole::Medic:
        return {2, "Medic", "medic"};
    case CrewRole::Engineer:
        return {3, "Engineer", "engineer"};
    case CrewRole::Leader:
        break;
    }
    return {1, "Leader", "leader"};
}

// One more level of an experience: the memento's description gains the mission, the counter
// rises (capped at the highest level), and the memento's picture, name and origin follow it.
// A member without the experience mementos still gains the level.
void raiseExperience(Character& holder, std::size_t slot, std::uint32_t& counter, const std::string& picture,
                     const std::string& levelPrefix, const std::string& levelSuffix, const std::string& missionName)
{
    Memento* memento = slot < holder.mementos.size() ? holder.mementos[slot].get() : nullptr;
    if (memento != nullptr && missionName != "null") {
        memento->updateDescription("\n - " + missionName);
    }
    ++counter;
    if (memento != nullptr && counter <= kHighestLevel) {
        memento->updateMementoTexture(picture + std::to_string(counter) + ".png");
    }
    counter = std::min(counter, kHighestLevel);
    if (memento != nullptr) {
        memento->updateName(levelPrefix + std::to_string(counter) + levelSuffix);
        memento->processDescription(holder, -1, "");
    }
}

} // namespace

CrewForMissions::CrewForMissions(CharacterManager& crew) : crew(crew) {}

Character& CrewForMissions::member(int n) const
{
    if (n < 0 || n >= static_cast<int>(crew.deployChars.size()) || crew.deployChars[static_cast<std::size_t>(n)] == nullptr) {
        throw std::out_of_range("no landing-party member " + std::to_string(n));
    }
    return *crew.deployChars[static_cast<std::size_t>(n)];
}

std::string CrewForMissions::getCharDetail(int n, const std::string& key) { return crew.getCharDetail(n, key); }
int CrewForMissions::getCharAttr(int n, const std::string& attribute) { return crew.getCharAttr(n, attribute); }
std::string CrewForMissions::getCharName(int n) { return crew.getCharName(n); }
std::string CrewForMissions::getCharColoredName(int n) { return crew.getCharColoredName(n); }
int CrewForMissions::getRandomCrewByPronoun(const std::string& pronoun) { return crew.getRandomCrewByPronoun(pronoun); }
std::string CrewForMissions::getNominativePronoun(int n) { return crew.getNominativePronoun(n); }
std::string CrewForMissions::getObliquePronoun(int n) { return crew.getObliquePronoun(n); }
std::string CrewForMissions::getPossesivePronoun(int n) { return crew.getPossesivePronoun(n); }
std::string CrewForMissions::getGender(int n) { return crew.getGender(n); }
int CrewForMissions::getEng() { return crew.getEng(); }
int CrewForMissions::getMed() { return crew.getMed(); }
int CrewForMissions::getLead() { return crew.getLead(); }
int CrewForMissions::getCrewByName(const std::string& name) { return crew.getCrewByName(name); }
int CrewForMissions::getCrewTraits(const std::string& trait) { return crew.getCrewTraits(trait); }
bool CrewForMissions::getCharTrait(int n, const std::string& trait) { return crew.getCharTrait(n, trait); }
void CrewForMissions::giveMemento(int n, const std::string& memento) { crew.giveMemento(n, memento); }
bool CrewForMissions::hasMemento(int n, const std::string& memento) { return crew.hasMemento(n, memento); }
int CrewForMissions::randomCrew() { return crew.randomCrew(); }
int CrewForMissions::leastAttr(const std::string& attribute) { return crew.leastAttr(attribute); }
int CrewForMissions::mostAttr(const std::string& attribute) { return crew.mostAttr(attribute); }
int CrewForMissions::totalAttr(const std::string& attribute) { return crew.totalAttr(attribute); }
int CrewForMissions::crewWithMost(const std::string& attribute) { return crew.crewWithMost(attribute); }
int CrewForMissions::crewWithLeast(const std::string& attribute) { return crew.crewWithLeast(attribute); }
int CrewForMissions::depCrewLeft() { return crew.depCrewLeft(); }
void CrewForMissions::newCrew(const std::string& name) { crew.newCrew(name); }
int CrewForMissions::randomCrewIgnoringCrew(int k) { return crew.randomCrewIgnoringCrew(k); }
int CrewForMissions::depCrewTotal() { return crew.depCrewTotal(); }
bool CrewForMissions::crewOnShipLeft() { return crew.crewOnShipLeft(); }
bool CrewForMissions::crewIsAlive(int n) { return crew.crewIsAlive(n); }

void CrewForMissions::flagDead(int n)
{
    member(n).dead = true;
}

void CrewForMissions::killCrew(int n, const std::string& reason, bool playSound)
{
    crew.killCrew(n, reason, playSound);
}

void CrewForMissions::grantRank(int n, const std::string& missionName)
{
    Character& holder = member(n);
    raiseExperience(holder, 0, holder.timesDeployed, "rank", "Rank ", "", missionName);
}

void CrewForMissions::grantRole(int n, CrewRole role, const std::string& missionName)
{
    Character& holder = member(n);
    std::uint32_t* counter = &holder.timesLeader;
    std::uint32_t* bonus = &holder.bonusLeader;
    if (role == CrewRole::Medic) {
        counter = &holder.timesMedic;
        bonus = &holder.bonusMedic;
    } else if (role == CrewRole::Engineer) {
        counter = &holder.timesEngineer;
        bonus = &holder.bonusEngineer;
    }
    *bonus = std::min(*bonus + 1, kHighestLevel);
    const RoleNames names = namesOf(role);
    raiseExperience(holder, names.memento, *counter, names.stem, "Level ", std::string(" ") + names.word, missionName);
}

std::vector<std::string> CrewForMissions::survivingRosterNames()
{
    std::vector<std::string> names;
    for (const Character& candidate : crew.crewRoster) {
        if (candidate.dead) {
            continue;
        }
        const bool diedInParty = std::any_of(crew.deployChars.begin(), crew.deployChars.end(), [&](const Character* m) {
            return m != nullptr && m->dead && *m == candidate;
        });
        if (!diedInParty) {
            names.push_back(candidate.name());
        }
    }
    return names;
}

void CrewForMissions::showRolePlatform(int n, CrewRole role)
{
    platforms[&member(n)] = std::string("general/character_related/character_baseplatform_") + namesOf(role).stem + "_online.png";
}

std::string CrewForMissions::rolePlatform(const Character& card) const
{
    const auto found = platforms.find(&card);
    return found != platforms.end() ? found->second : std::string();
}

void CrewForMissions::clearRolePlatforms()
{
    platforms.clear();
}
