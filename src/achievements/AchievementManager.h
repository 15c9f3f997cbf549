#pragma once

#include "achievements/Achievement.h"

#include <SFML/System/Vector2.hpp>

#include <initializer_list>
#include <string>
#include <vector>

class AchievementRegistries;
class ProfileStats;

// The achievement backend: the table of 21 achievements, the statistic checks that turn the
// profile's lifetime totals into progress, and unlocking and clearing one achievement or all.
// A platform backend derives from it and supplies the statistic store and the source of
// unlocks (the pure operations); the game carries one, VoidAchievementManager.
//
// Everything here runs on the main thread: the entries' looks use the texture and text
// registries. Callers on the script thread go through AchievementReporter, which hands the call
// over. No operation fails or throws.
class AchievementManager {
public:
    // The game's backend: entries use the shared texture and text registries.
    AchievementManager();
    // Entries use `registries`, which must outlive the backend.
    explicit AchievementManager(AchievementRegistries& registries);
    virtual ~AchievementManager() = default;
    AchievementManager(const AchievementManager&) = delete;
    AchievementManager& operator=(const AchievementManager&) = delete;

    // The profile whose unlocked list the backend keeps; not owned. Until it is set, the
    // operations that record or restore ids leave the list alone.
    void setProfile(ProfileStats* profile);
    ProfileStats* getProfile() const { return profile; }

    // Appends the 21 entries of the table (once; later calls change nothing) and loads both
    // icons of each, so that later look changes only look textures up.
    virtual void setupAchievements();

    // Statistic reports: each passes the total on through SetStat and gives it to its entries.
    virtual void checkJumps(int jumps);
    virtual void checkDistance(float distance);
    virtual void checkPlanets(int planets);
    virtual void checkFood(int food);
    virtual void checkUnlockedMementos(int mementos);
    // Counting reports: the total is how many elements of the list equal a fixed name.
    virtual void checkUnlockedResearch(std::vector<std::string> research);
    virtual void checkAliveCharacters(std::vector<std::string> names);
    virtual void checkKilledCharacters(std::vector<std::string> names);

    // Removes the first copy of `id` from the profile's list and locks its entries.
    virtual bool ClearAchievement(std::string id);
    virtual bool SetStat(std::string name, int value) = 0;
    virtual bool GetStat(std::string name, int* value) = 0;
    // The target of the first entry with this id (0 for events), -1 when no entry has it.
    virtual int GetStatTarget(std::string id);
    virtual bool LoadRemoteAchievements() = 0;
    virtual bool IsAchievementRemotelyUnlocked(std::string id) = 0;
    virtual sf::Vector2u GetAchievementProgress(std::string id) = 0;
    // Records `id` in the profile's list (once: an id already there is not added again) and
    // unlocks its entries.
    virtual bool UnlockAchievement(std::string id);
    // Appends every entry's id to the profile's list, as it stands, and unlocks every entry.
    virtual bool unlockAll();
    // Empties the profile's list and locks every entry.
    virtual bool clearAll();

    // The number of mementos that exist.
    int totalMementos = 51;
    std::vector<std::string> researchIds;
    std::vector<std::string> characterNames;
    // The entries in table order; empty until setupAchievements.
    std::vector<Achievement> achievements;

protected:
    // Every entry whose id equals `id` (in table order).
    template <typename Action>
    void forEachEntry(const std::string& id, Action action)
    {
        for (Achievement& entry : achievements) {
            if (entry.id == id) {
                action(entry);
            }
        }
    }

private:
    // SetStat(name, value), then setStat(progress) on the listed entries.
    void reportStat(const std::string& name, int value, float progress, std::initializer_list<const char*> ids);
    static int countMatches(const std::vector<std::string>& fixed, const std::vector<std::string>& given);

    AchievementRegistries& registries;
    ProfileStats* profile = nullptr;
};
