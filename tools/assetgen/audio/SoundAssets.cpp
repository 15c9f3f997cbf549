/*
 * Writes every effect, ship sound and music track, timing effects, music rendering and encoding
 * separately, then prints one summary line. The total also covers plan building and loop overhead,
 * so it can exceed the sum of the three.
 */
#include "audio/SoundAssets.h"

#include "audio/EffectSounds.h"
#include "audio/MusicComposer.h"
#include "audio/MusicTracks.h"
#include "audio/ShipSounds.h"
#include "audio/SoundFileOutput.h"

#include <chrono>
#include <cstdio>

namespace {
// Elapsed seconds since start, read from a monotonic clock.
double secondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}
} // namespace

void generateSounds(const std::filesystem::path& assetDir)
{
    const auto start = std::chrono::steady_clock::now();
    writeEffectSounds(assetDir);
    writeShipSounds(assetDir);
    const double effectsTime = secondsSince(start);

    double renderTime = 0.0;
    double encodeTime = 0.0;
    for (const TrackPlan& plan : musicTrackPlans()) {
        const auto renderStart = std::chrono::steady_clock::now();
        // A fresh composer per plan, so no rendering state carries from one track to the next.
        const StereoSignal track = MusicComposer(plan).render();
        renderTime += secondsSince(renderStart);
        const auto encodeStart = std::chrono::steady_clock::now();
        writeSound(track, true, assetDir, plan.file);
        encodeTime += secondsSince(encodeStart);
    }
    std::printf("assetgen: sounds in %.1f s (effects %.1f s, music rendering %.1f s, Ogg encoding %.1f s)\n",
                secondsSince(start), effectsTime, renderTime, encodeTime);
}
