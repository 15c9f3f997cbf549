#pragma once

#include <filesystem>

// The interface and crew effects of sounds/effects/: clicks, whooshes, blips, the death sting
// and the quit sound. Short mono files, except the death sting, which needs its stereo reverb.
void writeEffectSounds(const std::filesystem::path& assetDir);
