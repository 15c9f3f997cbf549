/*
 * Answers the backend's platform hooks without any service. Statistics are neither stored nor
 * read, and remote queries always report nothing. Loading restores unlocks from the profile's id
 * list, and unlock requests are checked against the table before the base records them.
 */
#include "achievements/VoidAchievementManager.h"

#include "achievements/AchievementTable.h"
#include "achievements/ProfileStats.h"
#include "platform/LoggerManager.h"
#include "platform/LogText.h"

#include <utility>

bool VoidAchievementManager::SetStat(std::string, int)
{
    return true;
}

bool VoidAchievementManager::GetStat(std::string, int*)
{
    return false;
}

bool VoidAchievementManager::LoadRemoteAchievements()
{
    // With no profile there is nothing to restore, yet loading still reports success.
    if (getProfile() == nullptr) {
        return true;
    }
    const std::vector<std::string>& listed = getProfile()->unlockedAchievements();
    // Every entry is compared with every listed id. A listed id that no entry has is skipped, and
    // an id listed twice unlocks its entry twice.
    for (Achievement& entry : achievements) {
        for (const std::string& id : listed) {
            if (id == entry.id) {
                entry.unlockAchievement();
            }
        }
    }
    return true;
}

bool VoidAchievementManager::IsAchievementRemotelyUnlocked(std::string)
{
    return false;
}

sf::Vector2u VoidAchievementManager::GetAchievementProgress(std::string)
{
    return sf::Vector2u(0, 0);
}

bool VoidAchievementManager::UnlockAchievement(std::string id)
{
    if (!isAchievementId(id)) {
        getStarlog() << "Unknown achievement refused: \"" << Qor::logSafe(id) << "\"" << std::endl;
        return false;
    }
    // A known id goes to the base's recording; it is moved because it is not needed here again.
    return AchievementManager::UnlockAchievement(std::move(id));
}
