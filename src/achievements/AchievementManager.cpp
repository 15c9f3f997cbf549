/*
 * Builds the achievement entries from the table and turns reports, unlocks and clears into profile
 * list changes and entry looks. Each statistic report goes through reportStat, which passes the
 * whole-number total to the derived SetStat before each matching entry gets the progress. Unlocks
 * and clears edit the profile's list only once setProfile has given one, but always change the
 * entries. Reports find no entries to change until setupAchievements has run.
 */
#include "achievements/AchievementManager.h"

#include "achievements/AchievementTable.h"
#include "achievements/ProfileStats.h"
#include "achievements/SharedAchievementRegistries.h"
#include "achievements/WholeNumber.h"
#include "platform/LoggerManager.h"

#include <algorithm>

AchievementManager::AchievementManager() : AchievementManager(SharedAchievementRegistries::get()) {}

AchievementManager::AchievementManager(AchievementRegistries& registries)
    : researchIds(achievementResearchIds()), characterNames(achievementCharacterNames()), registries(registries)
{
}

void AchievementManager::setProfile(ProfileStats* newProfile)
{
    profile = newProfile;
}

void AchievementManager::setupAchievements()
{
    // This guard makes a second call a no-op, so the table is never appended twice.
    if (!achievements.empty()) {
        return;
    }
    const std::vector<AchievementRow>& table = achievementTable();
    // Reserving first means the loop never reallocates, so back() is the entry just built; its
    // constructor already showed the inactive icon, so only the active one is preloaded here.
    achievements.reserve(table.size());
    for (const AchievementRow& row : table) {
        achievements.emplace_back(row.title, row.description, row.id, row.stat, row.target, registries);
        registries.preload(achievements.back().activeIconKey());
    }
}

void AchievementManager::reportStat(const std::string& name, int value, float progress,
                                    std::initializer_list<const char*> ids)
{
    SetStat(name, value);
    for (const char* id : ids) {
        forEachEntry(id, [progress](Achievement& entry) { entry.setStat(progress); });
    }
}

void AchievementManager::checkJumps(int jumps)
{
    reportStat("jump_count", jumps, static_cast<float>(jumps), {"space_jumper"});
}

void AchievementManager::checkDistance(float distance)
{
    // The statistic store takes whole parsecs.
    reportStat("distance_travelled", truncateToInt(distance), distance, {"space_traveller"});
}

void AchievementManager::checkPlanets(int planets)
{
    reportStat("planet_count", planets, static_cast<float>(planets), {"space_explorer"});
}

void AchievementManager::checkFood(int food)
{
    reportStat("food_count", food, static_cast<float>(food), {"food_glutton"});
}

void AchievementManager::checkUnlockedMementos(int mementos)
{
    reportStat("memento_count", mementos, static_cast<float>(mementos), {"memento_collector1", "memento_collector2"});
}

int AchievementManager::countMatches(const std::vector<std::string>& fixed, const std::vector<std::string>& given)
{
    int count = 0;
    for (const std::string& name : fixed) {
        // Every occurrence counts, so duplicates in `given` add up: fixed {a, b} and given {a, a,
        // c} give 2.
        count += static_cast<int>(std::count(given.begin(), given.end(), name));
    }
    return count;
}

void AchievementManager::checkUnlockedResearch(std::vector<std::string> research)
{
    const int count = countMatches(researchIds, research);
    reportStat("research_count", count, static_cast<float>(count), {"researcher1", "researcher2"});
    // Any counted research unlocks researcher1 outright, whatever its target, after setStat has
    // set its progress.
    if (count > 0) {
        UnlockAchievement("researcher1");
    }
}

void AchievementManager::checkAliveCharacters(std::vector<std::string> names)
{
    const int count = countMatches(characterNames, names);
    reportStat("crew_saved", count, static_cast<float>(count), {"crew_saviour"});
}

void AchievementManager::checkKilledCharacters(std::vector<std::string> names)
{
    const int count = countMatches(characterNames, names);
    reportStat("crew_killed", count, static_cast<float>(count), {"crew_killer"});
}

bool AchievementManager::ClearAchievement(std::string id)
{
    if (profile != nullptr) {
        std::vector<std::string>& list = profile->unlockedAchievements();
        // Only the first copy is erased; the entries are locked and the line logged even when the
        // id was not listed, and the result is always true.
        const auto found = std::find(list.begin(), list.end(), id);
        if (found != list.end()) {
            list.erase(found);
        }
    }
    forEachEntry(id, [](Achievement& entry) { entry.lockAchievement(); });
    getStarlog() << "Cleared Achievement: " << id << std::endl;
    return true;
}

int AchievementManager::GetStatTarget(std::string id)
{
    for (const Achievement& entry : achievements) {
        if (entry.id == id) {
            return entry.target;
        }
    }
    // -1 tells an unknown id apart from an event's target of 0.
    return -1;
}

bool AchievementManager::UnlockAchievement(std::string id)
{
    // Recorded and logged once: the research check asks again on every load and save of the
    // profile, and neither the saved list nor the run log may grow each time.
    bool recorded = false;
    if (profile != nullptr) {
        std::vector<std::string>& list = profile->unlockedAchievements();
        if (std::find(list.begin(), list.end(), id) == list.end()) {
            list.push_back(id);
            recorded = true;
        }
    }
    bool newlyUnlocked = false;
    forEachEntry(id, [&newlyUnlocked](Achievement& entry) {
        // This is read before unlockAchievement runs, so it is true only if some matching entry
        // was still locked.
        newlyUnlocked = newlyUnlocked || !entry.unlocked;
        entry.unlockAchievement();
    });
    if (recorded || newlyUnlocked) {
        getStarlog() << "Unlocked Achievement: " << id << std::endl;
    }
    return true;
}

bool AchievementManager::unlockAll()
{
    for (Achievement& entry : achievements) {
        if (profile != nullptr) {
            // The list is not searched first, so ids already in it are appended again.
            profile->unlockedAchievements().push_back(entry.id);
        }
        entry.unlockAchievement();
    }
    getStarlog() << "All Achievements Unlocked" << std::endl;
    return true;
}

bool AchievementManager::clearAll()
{
    if (profile != nullptr) {
        // Without a profile, only the entries are locked.
        profile->unlockedAchievements().clear();
    }
    for (Achievement& entry : achievements) {
        entry.lockAchievement();
    }
    getStarlog() << "Achievements Cleared" << std::endl;
    return true;
}
