// Checks the generated sounds and music as the game will hear them: decoded from the asset folder
// of the build, never from the generator's memory.
#include <SFML/Audio/InputSoundFile.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

const double minusOneDbfs = 32768.0 * std::pow(10.0, -1.0 / 20.0);

struct DecodedSound {
    unsigned channels = 0;
    unsigned sampleRate = 0;
    std::vector<sf::Int16> samples; // interleaved

    std::size_t frames() const { return channels == 0 ? 0 : samples.size() / channels; }
    double seconds() const { return sampleRate == 0 ? 0.0 : static_cast<double>(frames()) / sampleRate; }
    sf::Int16 at(std::size_t frame, unsigned channel) const { return samples[frame * channels + channel]; }
};

DecodedSound decode(const std::string& path)
{
    DecodedSound sound;
    sf::InputSoundFile file;
    if (!file.openFromFile(path)) {
        ADD_FAILURE() << "cannot open " << path;
        return sound;
    }
    sound.channels = file.getChannelCount();
    sound.sampleRate = file.getSampleRate();
    sound.samples.resize(static_cast<std::size_t>(file.getSampleCount()));
    sound.samples.resize(static_cast<std::size_t>(file.read(sound.samples.data(), sound.samples.size())));
    return sound;
}

int peakOf(const DecodedSound& sound)
{
    int peak = 0;
    for (sf::Int16 s : sound.samples) {
        peak = std::max(peak, std::abs(static_cast<int>(s)));
    }
    return peak;
}

double rmsDbfs(const DecodedSound& sound, std::size_t fromFrame, std::size_t toFrame)
{
    double sum = 0.0;
    std::size_t count = 0;
    for (std::size_t i = fromFrame * sound.channels; i < toFrame * sound.channels && i < sound.samples.size(); ++i) {
        const double s = sound.samples[i] / 32768.0;
        sum += s * s;
        ++count;
    }
    return count == 0 ? -200.0 : 10.0 * std::log10(sum / static_cast<double>(count) + 1e-20);
}

double rmsDbfs(const DecodedSound& sound) { return rmsDbfs(sound, 0, sound.frames()); }

std::vector<std::string> oggFilesIn(const std::string& folder)
{
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename().string().find(".ogg") != std::string::npos) {
            files.push_back(entry.path().string());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

double durationOf(const std::string& path)
{
    sf::InputSoundFile file;
    return file.openFromFile(path) ? file.getDuration().asSeconds() : 0.0;
}

} // namespace

// Every effect the game plays by name, with the longest it may last: button sounds hold a
// button down for their duration, so they stay well under a second.
TEST(SoundEffects, ExistPeakBelowMinusOneDbfsAndAreAudible)
{
    struct Case {
        const char* name;
        double maxSeconds;
    };
    const Case cases[] = {
        {"button_click.wav", 0.3},
        {"button_click_time_controls.wav", 0.3},
        {"deploy_leave_1.wav", 0.8},
        {"deploy_leave_2.wav", 0.8},
        {"character_interact_1.wav", 0.5},
        {"character_interact_3.wav", 0.5},
        {"death.wav", 5.0},
        {"quit.wav", 1.0},
        {"thrusters.wav", 10.0},
        {"thrusters_jump.wav", 10.0},
        {"space_1.wav", 60.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DecodedSound sound = decode(std::string("assets/sounds/effects/") + c.name);
        ASSERT_GT(sound.frames(), 0u);
        EXPECT_EQ(sound.sampleRate, 44100u);
        EXPECT_LE(peakOf(sound), minusOneDbfs);
        EXPECT_GT(rmsDbfs(sound), -40.0) << "too quiet to hear";
        EXPECT_LE(sound.seconds(), c.maxSeconds);
        // A sound that starts or stops mid-wave clicks: the first and last samples are near zero,
        // except for the ambience, which loops and is checked below.
        if (std::string(c.name) != "space_1.wav") {
            for (unsigned ch = 0; ch < sound.channels; ++ch) {
                EXPECT_LE(std::abs(sound.at(0, ch)), 300);
                EXPECT_LE(std::abs(sound.at(sound.frames() - 1, ch)), 300);
            }
        }
    }
}

// The ambience loops for as long as the map is shown: the step from its last sample back to its
// first must be no larger than the steps the sound takes anyway.
TEST(SoundEffects, SpaceAmbienceLoopsWithoutAClick)
{
    const DecodedSound sound = decode("assets/sounds/effects/space_1.wav");
    ASSERT_GT(sound.frames(), 44100u);
    for (unsigned ch = 0; ch < sound.channels; ++ch) {
        std::vector<int> steps;
        for (std::size_t i = 1; i < sound.frames(); ++i) {
            steps.push_back(std::abs(sound.at(i, ch) - sound.at(i - 1, ch)));
        }
        std::sort(steps.begin(), steps.end());
        const int ordinaryStep = steps[steps.size() * 999 / 1000];
        const int loopStep = std::abs(sound.at(0, ch) - sound.at(sound.frames() - 1, ch));
        EXPECT_LE(loopStep, ordinaryStep) << "channel " << ch;
    }
}

// Music: no track clips, none is silent, all sit within one 6 dB loudness band so the playlist
// does not jump in volume, and every track ends in silence so any track can follow it.
TEST(Music, TracksPeakBelowMinusOneDbfsShareOneLoudnessAndEndInSilence)
{
    std::vector<std::string> tracks = oggFilesIn("assets/sounds/music");
    const std::vector<std::string> missionTracks = oggFilesIn("assets/sounds/missionMusic");
    tracks.insert(tracks.end(), missionTracks.begin(), missionTracks.end());
    ASSERT_GE(tracks.size(), 7u);

    double quietest = 0.0;
    double loudest = -200.0;
    for (const std::string& path : tracks) {
        SCOPED_TRACE(path);
        const DecodedSound track = decode(path);
        ASSERT_GT(track.frames(), 0u);
        EXPECT_EQ(track.channels, 2u);
        EXPECT_EQ(track.sampleRate, 44100u);
        EXPECT_LE(peakOf(track), minusOneDbfs);
        const double loudness = rmsDbfs(track);
        EXPECT_GT(loudness, -35.0) << "silent track";
        quietest = std::min(quietest, loudness);
        loudest = std::max(loudest, loudness);
        const std::size_t lastHalfSecond = track.frames() - track.sampleRate / 2;
        EXPECT_LT(rmsDbfs(track, lastHalfSecond, track.frames()), -45.0) << "does not fade out";
    }
    EXPECT_LE(loudest - quietest, 6.0);
}

// The lengths the game relies on: the credits start their track 70 s in, and both playlists need
// tracks long enough to cross-fade without repeating at once.
TEST(Music, PlaylistsHoldTheTracksAndLengthsTheGameNeeds)
{
    EXPECT_GT(durationOf("assets/sounds/music/MainMenu.ogg"), 30.0);
    EXPECT_GT(durationOf("assets/sounds/music/PROTOSYNTHESIS.ogg"), 100.0);

    int longVoyageTracks = 0;
    for (const std::string& path : oggFilesIn("assets/sounds/music")) {
        const std::string name = std::filesystem::path(path).filename().string();
        if (name != "MainMenu.ogg" && name != "PROTOSYNTHESIS.ogg" && durationOf(path) >= 90.0) {
            ++longVoyageTracks;
        }
    }
    EXPECT_GE(longVoyageTracks, 3);

    int longMissionTracks = 0;
    for (const std::string& path : oggFilesIn("assets/sounds/missionMusic")) {
        longMissionTracks += durationOf(path) >= 90.0 ? 1 : 0;
    }
    EXPECT_GE(longMissionTracks, 2);
}
