#pragma once

#include <string>
#include <vector>

// The fixed content of the achievements: the 21 rows in the order the screen lists them, and the
// names the counting checks look for. Plain data, so it can be read without any registry.
struct AchievementRow {
    std::string id;
    // Stored without quotes; the entry shows it between straight double quotes.
    std::string title;
    std::string description;
    // The statistic that drives the entry, empty for event achievements.
    std::string stat;
    // Progress at which the entry unlocks; 0 for events, which only an unlock request sets.
    int target = 0;
};

const std::vector<AchievementRow>& achievementTable();

// Whether a row of the table has this id (exact, case-sensitive).
bool isAchievementId(const std::string& id);

// Quest items counted for "research_count".
const std::vector<std::string>& achievementResearchIds();

// Crew names (hidden crew included) counted for "crew_saved" and "crew_killed".
const std::vector<std::string>& achievementCharacterNames();
