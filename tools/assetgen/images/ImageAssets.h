#pragma once

#include <filesystem>

// Draws every image of the asset folder (and the contact sheet) into assetDir.
// Throws std::runtime_error when a file cannot be written.
void generateImages(const std::filesystem::path& assetDir);
