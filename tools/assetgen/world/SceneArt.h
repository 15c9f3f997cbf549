#pragma once

#include <filesystem>

// The painted full-screen pictures: title and settings backgrounds, splash screens, the credits
// starfield, the end screens and the random encounters' pictures.
void writeScenes(const std::filesystem::path& assetDir);
