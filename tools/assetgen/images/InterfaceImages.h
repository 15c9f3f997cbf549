#pragma once

#include <filesystem>

// Draws the interface art (menus, panels, buttons, icons, logos) into assetDir.
// Throws std::runtime_error when a file cannot be written or a font cannot be opened.
void generateInterfaceImages(const std::filesystem::path& assetDir);
