/*
 * Reads the two achievement start-up flags and applies at most one, checking the clear flag first
 * so it wins over unlock.
 */
#include "achievements/AchievementFlags.h"

#include "achievements/AchievementManager.h"
#include "platform/CommandLine.h"
#include "platform/LoggerManager.h"

AchievementFlag applyAchievementFlags(AchievementManager& backend)
{
    if (Qor::containsArgFlag("--achievements-clear")) {
        getStarlog() << "Locking all acheivements" << std::endl;
        backend.clearAll();
        return AchievementFlag::Clear;
    }
    if (Qor::containsArgFlag("--achievements-unlock")) {
        getStarlog() << "Unlocking all acheivements" << std::endl;
        backend.unlockAll();
        return AchievementFlag::Unlock;
    }
    // Neither flag was given, so the backend is left untouched.
    return AchievementFlag::None;
}
