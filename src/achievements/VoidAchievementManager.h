#pragma once

#include "achievements/AchievementManager.h"

// The backend that needs no platform service: it keeps no statistics and drops every single
// unlock or clear request. Progress comes only from the totals the profile reports, and at start
// it shows as unlocked the entries whose ids the profile lists. The table, the checks and the
// two bulk operations are the base's.
class VoidAchievementManager final : public AchievementManager {
public:
    VoidAchievementManager() = default;
    explicit VoidAchievementManager(AchievementRegistries& registries) : AchievementManager(registries) {}

    // Accepted and dropped: the profile's list and the entries stay as they are.
    bool ClearAchievement(std::string id) override;
    bool SetStat(std::string name, int value) override;
    // Nothing is stored: answers false and leaves *value alone.
    bool GetStat(std::string name, int* value) override;
    // Unlocks every entry whose id the profile lists; the list is not changed.
    bool LoadRemoteAchievements() override;
    bool IsAchievementRemotelyUnlocked(std::string id) override;
    sf::Vector2u GetAchievementProgress(std::string id) override;
    // Accepted and dropped: the profile's list and the entries stay as they are.
    bool UnlockAchievement(std::string id) override;
};
