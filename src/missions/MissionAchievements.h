#pragma once

#include <string>

// The achievement backend as missions and scripts reach it.
class MissionAchievements {
public:
    virtual ~MissionAchievements() = default;

    // Requests an achievement; the answer is not used by the missions.
    virtual bool UnlockAchievement(const std::string& id) = 0;
};
