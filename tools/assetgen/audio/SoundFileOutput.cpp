/*
 * Converts a float signal to interleaved 16-bit PCM and writes it in one call through SFML. Stereo
 * alternates left and right samples per frame, while mono reads only left.
 */
#include "audio/SoundFileOutput.h"

#include <SFML/Audio/OutputSoundFile.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace {
sf::Int16 toPcm(float sample)
{
    // Clamping keeps peaks from wrapping in the integer cast: 1.0 gives 32767 and -1.0 gives
    // -32767.
    const float clamped = std::clamp(sample, -1.0f, 1.0f);
    return static_cast<sf::Int16>(std::lround(clamped * 32767.0f));
}
} // namespace

void writeSound(const StereoSignal& signal, bool stereo, const std::filesystem::path& assetDir,
                const std::string& relativePath)
{
    const std::filesystem::path target = assetDir / relativePath;
    std::filesystem::create_directories(target.parent_path());
    const unsigned channels = stereo ? 2u : 1u;
    std::vector<sf::Int16> pcm;
    // With stereo, right needs at least frames() samples, because frames() counts only left.
    pcm.reserve(signal.frames() * channels);
    for (std::size_t i = 0; i < signal.frames(); ++i) {
        pcm.push_back(toPcm(signal.left[i]));
        if (stereo) {
            pcm.push_back(toPcm(signal.right[i]));
        }
    }
    sf::OutputSoundFile file;
    if (!file.openFromFile(target.string(), 44100, channels)) {
        throw std::runtime_error("cannot write the sound " + target.string());
    }
    file.write(pcm.data(), pcm.size());
}
