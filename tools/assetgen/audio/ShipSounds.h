#pragma once

#include <filesystem>

// The ship's streamed sounds in sounds/effects/: the thruster rumble (restarted while the ship
// flies, so it follows itself), the light-jump rise and the looping space ambience.
void writeShipSounds(const std::filesystem::path& assetDir);
