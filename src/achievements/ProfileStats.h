#pragma once

#include <string>
#include <vector>

// What the achievements need of the player profile: its list of unlocked achievement ids, in the
// order they were recorded (the last one is the most recent). The profile saves the list; the
// backend appends to it, removes from it and restores entries from it; the achievements screen
// reads its last id. Main thread only: reports from other threads reach the backend through
// AchievementReporter.
class ProfileStats {
public:
    virtual ~ProfileStats() = default;

    virtual std::vector<std::string>& unlockedAchievements() = 0;
};
