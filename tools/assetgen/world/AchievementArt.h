#pragma once

#include <filesystem>

// The achievement icons (achievements_screen/achievement_images/): "<id>.png" and "<id>_inactive.png".
void writeAchievementIcons(const std::filesystem::path& assetDir);
