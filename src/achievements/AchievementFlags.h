#pragma once

class AchievementManager;

// The two start-up flags: "--achievements-clear" empties the profile's list of unlocked
// achievements and locks every entry; otherwise "--achievements-unlock" lists all 21 and unlocks
// every entry. Clearing wins when both are given. Each logs its line before it acts. Run once
// at start, after the table is set up and the backend knows the profile, before the profile is
// loaded (the loader reads the same flags: under the unlock flag it raises the lifetime totals to
// the targets, so the statistic entries stay unlocked when the profile is checked again).
enum class AchievementFlag { None, Clear, Unlock };

// Answers which flag acted.
AchievementFlag applyAchievementFlags(AchievementManager& backend);
