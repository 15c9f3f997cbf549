/*
 * Builds an audio manager over fake tracks. It first writes a small tree of music, mission-music
 * and non-music files into a temporary folder, then creates the manager with a fixed seed and a
 * factory whose tracks all share one fake device. The device records which files were stopped and
 * how many tracks are live. Helpers build full paths into the two music folders, expose the
 * manager's music stack, count its playing tracks and move time forward in fixed steps.
 * expectedPicks replays the same seeded draws, so tests can name in advance which file the manager
 * should choose.
 */
#pragma once

#include "support/FakeMusicTrack.h"

#include "presentation/resources/AudioManager.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

// An audio manager over fake tracks and a small asset tree of empty music files (no effects, so
// nothing here needs an audio device). Time passes only through update(seconds).
class AudioRules : public ::testing::Test {
protected:
    // A fixed seed makes every run draw the same tracks; tests pass the same value to
    // expectedPicks to predict those draws.
    static constexpr std::uint32_t kSeed = 20240611u;

    AudioRules()
    {
        // The playlist test expects only the .ogg files other than the title theme. The .png and
        // .txt entries therefore check that other files are left out.
        for (const char* name : {"sounds/music/Aurora.ogg", "sounds/music/Drift.ogg", "sounds/music/MainMenu.ogg",
                                 "sounds/music/PROTOSYNTHESIS.ogg", "sounds/music/cover.png",
                                 "sounds/missionMusic/Landing.ogg", "sounds/missionMusic/Ruins.ogg",
                                 "sounds/effects/readme.txt"}) {
            assets.write(name);
        }
        // The trailing slash matters because paths are built by plain concatenation, as in music()
        // below.
        folder = assets.path().string() + "/";
        // The manager is created only after the files are written, so they exist when it is built.
        audio = makeManager(folder, kSeed);
    }

    std::unique_ptr<AudioManager> makeManager(const std::string& assetFolder, std::uint32_t seed)
    {
        // Every music track the manager creates is a FakeMusicTrack bound to the fixture's one
        // device, which tests read for stopped files and live-track counts.
        return std::make_unique<AudioManager>(
            assetFolder, [this] { return std::make_unique<FakeMusicTrack>(device); }, seed);
    }

    std::string music(const std::string& name) const { return folder + "sounds/music/" + name; }
    std::string missionMusic(const std::string& name) const { return folder + "sounds/missionMusic/" + name; }

    const std::vector<std::unique_ptr<MusicTrack>>& stack() const { return audio->getMusicStack(); }
    // at() throws on a bad index, so a stack of the wrong size fails the test instead of reading
    // past the end.
    MusicTrack& track(std::size_t index) const { return *stack().at(index); }
    // Unchecked downcast: valid only for tracks that really are FakeMusicTrack objects.
    FakeMusicTrack& fake(MusicTrack& any) const { return static_cast<FakeMusicTrack&>(any); }

    std::size_t playingCount() const
    {
        std::size_t count = 0;
        for (const auto& each : stack()) {
            // Paused and stopped tracks count as zero; only the Playing status adds one.
            count += each->getStatus() == sf::SoundSource::Playing ? 1u : 0u;
        }
        return count;
    }

    void updateFor(float seconds, float step)
    {
        // Whole steps are taken while done < seconds. For example, 10 s in 0.5 s steps is exactly
        // 20 updates. A step that does not divide the span evenly, or rounding in done, can add
        // one more update.
        for (float done = 0.0f; done < seconds; done += step) {
            audio->update(step);
        }
    }

    // The picks the manager's generator makes, from a generator with the same seed.
    static std::vector<std::string> expectedPicks(std::uint32_t seed, const std::vector<std::string>& list, int count)
    {
        std::mt19937 generator(seed);
        std::vector<std::string> picks;
        for (int i = 0; i < count; ++i) {
            // Each pick is the next raw 32-bit output modulo the list size. With three entries, an
            // output of 7 picks index 1.
            picks.push_back(list[generator() % list.size()]);
        }
        return picks;
    }

    // Holds the asset tree on disk for the fixture's whole life.
    TempFolder assets;
    std::string folder;
    FakeAudioDevice device;
    // Declared last so it is destroyed first, while the device its tracks were made with and the
    // asset folder still exist.
    std::unique_ptr<AudioManager> audio;
};
