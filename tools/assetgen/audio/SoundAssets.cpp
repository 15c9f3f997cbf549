#include "audio/SoundAssets.h"

void generateSounds(const std::filesystem::path&) {}
