#include "crew/CrewExperience.h"

#include "crew/Character.h"
#include "crew/Memento.h"

#include <algorithm>
#include <cstdint>

namespace {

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

// One more level of an experience: the memento's description gains the mission as one more line
// of the list under its heading (the record keeps every mission, not just the last), the counter
// rises (capped at the highest level), and the memento's picture, name and origin follow it.
// A member without the experience mementos still gains the level.
void raiseExperience(Character& holder, std::size_t slot, std::uint32_t& counter, const std::string& picture,
                     const std::string& levelPrefix, const std::string& levelSuffix, const std::string& missionName)
{
    Memento* memento = slot < holder.mementos.size() ? holder.mementos[slot].get() : nullptr;
    if (memento != nullptr && missionName != "null") {
        memento->updateDescription(memento->description + "\n - " + missionName);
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

void CrewExperience::grantRank(Character& member, const std::string& missionName)
{
    raiseExperience(member, 0, member.timesDeployed, "rank", "Rank ", "", missionName);
}

void CrewExperience::grantRole(Character& member, CrewRole role, const std::string& missionName)
{
    std::uint32_t* counter = &member.timesLeader;
    std::uint32_t* bonus = &member.bonusLeader;
    if (role == CrewRole::Medic) {
        counter = &member.timesMedic;
        bonus = &member.bonusMedic;
    } else if (role == CrewRole::Engineer) {
        counter = &member.timesEngineer;
        bonus = &member.bonusEngineer;
    }
    *bonus = std::min(*bonus + 1, kHighestLevel);
    const RoleNames names = namesOf(role);
    raiseExperience(member, names.memento, *counter, names.stem, "Level ", std::string(" ") + names.word, missionName);
}

std::string CrewExperience::rolePlatformTexture(CrewRole role)
{
    return std::string("general/character_related/character_baseplatform_") + namesOf(role).stem + "_online.png";
}
