#pragma once

#include "achievements/AchievementReporter.h"
#include "missions/MissionAchievements.h"

// The missions' unlock requests, made on the script thread or the main thread, reach the
// backend on the main thread through the reporter.
class ReportedMissionAchievements : public MissionAchievements {
public:
    explicit ReportedMissionAchievements(AchievementReporter& reporter) : reporter(reporter) {}

    bool UnlockAchievement(const std::string& id) override
    {
        reporter.unlockAchievement(id);
        return true;
    }

private:
    AchievementReporter& reporter;
};
