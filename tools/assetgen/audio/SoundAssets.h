#pragma once

#include <filesystem>

// Synthesises every sound effect and music track of the asset folder into assetDir.
// Throws std::runtime_error when a file cannot be written.
void generateSounds(const std::filesystem::path& assetDir);
