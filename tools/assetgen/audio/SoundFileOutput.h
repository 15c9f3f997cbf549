#pragma once

#include "audio/StereoSignal.h"

#include <filesystem>
#include <string>

// Writes a signal as 16-bit, 44.1 kHz audio through sf::OutputSoundFile; the extension chooses the
// format (".wav" or ".ogg"). Folders are created. Throws std::runtime_error naming the file when
// it cannot be written.
void writeSound(const StereoSignal& signal, bool stereo, const std::filesystem::path& assetDir,
                const std::string& relativePath);
