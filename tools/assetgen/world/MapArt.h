#pragma once

#include <filesystem>

// The sector map: space tiles, the ship's frames, markers, HUD panels, icons and buttons,
// the big ship pictures, status-light frames, asteroid cells and the fog textures.
void writeMapArt(const std::filesystem::path& assetDir);
