// The "Characters" section of the running game's save: {"Alive": [...], "Dead": [...]}, each
// member in the save form of the character file.
#include "crew/CharacterManager.h"

#include "platform/LoggerManager.h"

#include <stdexcept>

namespace {

// Reads one saved member into `list`; a failure raises std::runtime_error carrying the key.
void readMember(const Json::Value& entry, CrewList& list, bool dead, bool& anyUnseen)
{
    // An absent or null key reads as 0. A value that cannot convert to unsigned, such as -1 or the
    // text "3", raises an error carrying the key. So does a boolean, even though the library would
    // convert it.
    const auto counter = [&entry](const char* key) {
        const Json::Value& value = entry.get(key, 0u);
        if (!value.isConvertibleTo(Json::uintValue) || value.isBool()) {
            throw std::runtime_error(key);
        }
        return value.asUInt();
    };
    // All four counters are checked before the member is added.
    const std::uint32_t deployedCount = counter("TimesDeployed");
    const std::uint32_t leaderCount = counter("TimesLeader");
    const std::uint32_t medicCount = counter("TimesMedic");
    const std::uint32_t engineerCount = counter("TimesEngineer");

    // If fromJson raises, the partly read member stays in the local list, and that list is
    // discarded by the caller.
    Character& member = list.add(Character());
    member.fromJson(entry);
    // The list being read decides whether the member is dead, whatever the entry held.
    member.dead = dead;
    member.timesDeployed = deployedCount;
    member.timesLeader = leaderCount;
    member.timesMedic = medicCount;
    member.timesEngineer = engineerCount;
    const Json::Value& mementos = entry["mementos"];
    // An absent key keeps whatever fromJson produced. A present key must be an array, and it
    // replaces the mementos.
    if (!mementos.isNull()) {
        if (!mementos.isArray()) {
            throw std::runtime_error("mementos");
        }
        member.mementos.clear();
        for (const Json::Value& saved : mementos) {
            auto memento = std::make_shared<Memento>();
            try {
                memento->fromJson(saved);
            } catch (const std::exception&) {
                throw std::runtime_error("mementos");
            }
            member.mementos.push_back(memento);
        }
    }
    // This collects the flag across every member read.
    anyUnseen = anyUnseen || member.unseenMementos;
}

} // namespace

Json::Value CharacterManager::toJson() const
{
    Json::Value section;
    for (const Character& member : crewRoster) {
        // Roster members marked dead go to "Dead" ahead of deadCrew. With no members at all, the
        // section stays null, which fromJson accepts.
        section[member.dead ? "Dead" : "Alive"].append(member.toJson(true));
    }
    for (const Character& member : deadCrew) {
        section["Dead"].append(member.toJson(true));
    }
    return section;
}

bool CharacterManager::fromJson(const Json::Value& section)
{
    // Reading into local lists means a failure leaves the current crew untouched.
    CrewList roster;
    CrewList dead;
    bool anyUnseen = false;
    std::string currentName;
    const char* failedAt = nullptr;
    std::string failure;
    try {
        // A null section reads as an empty crew.
        if (!section.isObject() && !section.isNull()) {
            throw std::runtime_error("Characters");
        }
        const std::pair<const char*, CrewList*> parts[] = {{"Alive", &roster}, {"Dead", &dead}};
        for (const auto& [key, list] : parts) {
            const Json::Value& entries = section[key];
            if (!entries.isNull() && !entries.isArray()) {
                throw std::runtime_error(key);
            }
            for (const Json::Value& entry : entries) {
                // The name is recorded before reading, only for the failure log. A non-object
                // entry then fails in readMember, where the library raises a logic error, and is
                // logged under "generation".
                currentName = entry.isObject() ? entry.get("name", "").asString() : std::string();
                readMember(entry, *list, list == &dead, anyUnseen);
            }
        }
    } catch (const std::runtime_error& error) {
        failure = error.what();
        failedAt = "key";
    } catch (const std::exception&) {
        failure = "generation";
        failedAt = "conversion";
    }
    if (failedAt != nullptr) {
        getStarlog() << "Failed to load character file: " << currentName << " at: " << failure << std::endl;
        return false;
    }
    // The members are swapped in only after every entry has been read.
    crewRoster.swap(roster);
    deadCrew.swap(dead);
    // The swapped-out members now sit in the local lists and are destroyed on return, so
    // clearDeploy runs while they still exist.
    clearDeploy();
    // The OR keeps a flag that was already set.
    anyUnseenMementos = anyUnseenMementos || anyUnseen;
    return true;
}
