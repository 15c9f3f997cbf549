#pragma once

#include "achievements/AchievementManager.h"

// The backend that needs no platform service, and the only one the game has: it keeps no
// statistics of its own, so progress comes only from the totals the profile reports, and the
// profile's list of unlocked ids is the one record of what the player has earned. An unlock
// therefore goes into that list (saved with the profile) and shows at once; at start the entries
// the list names show as unlocked again. The table, the checks and the bulk operations are the
// base's.
class VoidAchievementManager final : public AchievementManager {
public:
    VoidAchievementManager() = default;
    explicit VoidAchievementManager(AchievementRegistries& registries) : AchievementManager(registries) {}

    bool SetStat(std::string name, int value) override;
    // Nothing is stored: answers false and leaves *value alone.
    bool GetStat(std::string name, int* value) override;
    // Unlocks every entry whose id the profile lists; the list is not changed.
    bool LoadRemoteAchievements() override;
    bool IsAchievementRemotelyUnlocked(std::string id) override;
    sf::Vector2u GetAchievementProgress(std::string id) override;
    // An id no entry has is refused (logged, false, the list untouched): nothing could ever show
    // it, and the saved list would carry it forever. Any other id is recorded as the base does.
    bool UnlockAchievement(std::string id) override;
};
