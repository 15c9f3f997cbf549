// The audio manager with real streamed tracks and decoded effects from the kit's own sound files,
// on OpenAL (run with ALSOFT_DRIVERS=null: the null device plays silently in real time).
#include "presentation/resources/AudioManager.h"
#include "presentation/resources/LumoMusic.h"

#include "platform/Folders.h"

#include <SFML/Audio/InputSoundFile.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr std::uint32_t kSeed = 4242u;

// Builds a manager that is not the singleton, over the real asset folder. Its track factory makes
// LumoMusic, which is what the device helpers below cast to.
std::unique_ptr<AudioManager> makeRealManager()
{
    return std::make_unique<AudioManager>(Qor::getAssetFolder(), [] { return std::make_unique<LumoMusic>(); }, kSeed);
}

// The gain the device really has, as a volume from 0 to 100 (not the value the track remembers).
float deviceVolume(const MusicTrack& track)
{
    // The reference dynamic_cast throws std::bad_cast for any track that is not LumoMusic. The
    // sf::Music gain runs from 0 to 100.
    return static_cast<const sf::Music&>(dynamic_cast<const LumoMusic&>(track)).getVolume();
}

bool deviceLoops(const MusicTrack& track)
{
    return static_cast<const sf::Music&>(dynamic_cast<const LumoMusic&>(track)).getLoop();
}

// An effect's length worked out from its file, independently of the manager.
sf::Time fileDuration(const std::string& path)
{
    sf::InputSoundFile file;
    if (!file.openFromFile(path) || file.getSampleRate() == 0 || file.getChannelCount() == 0) {
        return sf::Time::Zero;
    }
    return sf::seconds(static_cast<float>(file.getSampleCount()) / static_cast<float>(file.getSampleRate())
                       / static_cast<float>(file.getChannelCount()));
}

// Only the folder's own .ogg files are listed, not its subfolders. The paths are joined as
// strings, so the folder must end in a slash. They are sorted so they compare with the manager's
// playlists.
std::vector<std::string> oggFilesIn(const std::string& folder)
{
    std::vector<std::string> paths;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".ogg") {
            paths.push_back(folder + entry.path().filename().string());
        }
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}

bool contains(const std::vector<std::string>& list, const std::string& item)
{
    return std::find(list.begin(), list.end(), item) != list.end();
}

class AudioManagerOnDevice : public ::testing::Test {
protected:
    const std::string sounds = Qor::getAssetFolder() + "sounds/";
};

} // namespace

TEST_F(AudioManagerOnDevice, SingletonListsTheKitsMusicOnce)
{
    AudioManager* first = AudioManager::getInstance();
    // A second call must return the same pointer and build nothing new.
    EXPECT_EQ(AudioManager::getInstance(), first);

    std::vector<std::string> voyage = oggFilesIn(sounds + "music/");
    ASSERT_TRUE(contains(voyage, sounds + "music/MainMenu.ogg")) << "the kit's title theme is missing";
    // The voyage playlist is every music .ogg except the title theme.
    voyage.erase(std::find(voyage.begin(), voyage.end(), sounds + "music/MainMenu.ogg"));
    EXPECT_EQ(first->getPlaylist(), voyage);
    EXPECT_TRUE(contains(first->getPlaylist(), sounds + "music/PROTOSYNTHESIS.ogg"));
    EXPECT_GE(first->getPlaylist().size(), 2u);
    // The mission playlist must be every .ogg in missionMusic, in sorted order.
    EXPECT_EQ(first->getMissionPlaylist(), oggFilesIn(sounds + "missionMusic/"));
    EXPECT_FALSE(first->getMissionPlaylist().empty());
    // The singleton is deleted so later tests do not share its state.
    AudioManager::deleteInstance();
}

TEST_F(AudioManagerOnDevice, PlaySoundAnswersTheEffectFilesRealDuration)
{
    auto audio = makeRealManager();
    const char* effects[] = {"button_click.wav",         "button_click_time_controls.wav", "deploy_leave_1.wav",
                             "deploy_leave_2.wav",       "character_interact_1.wav",       "character_interact_3.wav",
                             "death.wav",                "quit.wav"};
    for (const char* name : effects) {
        SCOPED_TRACE(name);
        const sf::Time expected = fileDuration(sounds + "effects/" + name);
        ASSERT_GT(expected, sf::milliseconds(10)) << "the kit's effect is missing or empty";
        // playSound returns the effect's length, which must match the file's length to within 0.1
        // ms.
        EXPECT_NEAR(audio->playSound(name).asSeconds(), expected.asSeconds(), 1e-4);
    }
    // No update has run yet, so each of the 8 plays is still a live voice.
    EXPECT_EQ(audio->getLiveSoundCount(), std::size(effects));

    // Two voices of one effect, and a long one beside them; stopping the first kind removes
    // both of its voices at the next update and leaves the other one sounding.
    audio->update(0.0f);
    audio->playSound("death.wav");
    audio->playSound("death.wav");
    audio->playSound("space_1.wav");
    const std::size_t before = audio->getLiveSoundCount();
    // Stopping by name takes effect at the next update. quit.wav is stopped too, so the count may
    // fall by more than two, hence the upper bound rather than an equality.
    audio->stopSound("death.wav");
    audio->stopSound("quit.wav");
    audio->update(0.0f);
    EXPECT_LE(audio->getLiveSoundCount(), before - 2);
    EXPECT_GE(audio->getLiveSoundCount(), 1u) << "the ambience voice keeps playing";
}

TEST_F(AudioManagerOnDevice, FadesSetTheDevicesVolume)
{
    auto audio = makeRealManager();
    // The fade-in lasts 2 s at volume 40, so the device starts at 0. Each 0.5 s update adds 40 ×
    // 0.5 / 2 = 10.
    audio->setMusicVolume(40);
    audio->playMusic(sounds + "music/MainMenu.ogg", true, 2.0f, 0.0f);
    ASSERT_EQ(audio->getMusicStack().size(), 1u);
    const MusicTrack& theme = *audio->getMusicStack()[0];
    EXPECT_EQ(theme.getStatus(), sf::SoundSource::Playing);
    EXPECT_NEAR(deviceVolume(theme), 0.0f, 1e-3);

    const float rising[] = {10.0f, 20.0f, 30.0f, 40.0f};
    for (float expected : rising) {
        audio->update(0.5f);
        EXPECT_NEAR(deviceVolume(theme), expected, 1e-3);
    }
    // The fade-out lasts 1 s. After 0.25 s the volume is 40 − 40 × 0.25 = 30; after the remaining
    // 0.75 s it is 0, and the track pauses and stays on the stack rather than being removed.
    audio->FadeoutAllMusic(1.0f);
    audio->update(0.25f);
    EXPECT_NEAR(deviceVolume(theme), 30.0f, 1e-3);
    audio->update(0.75f);
    EXPECT_NEAR(deviceVolume(theme), 0.0f, 1e-3);
    EXPECT_EQ(theme.getStatus(), sf::SoundSource::Paused);
    EXPECT_EQ(audio->getMusicStack().size(), 1u);
}

TEST_F(AudioManagerOnDevice, ThePlaylistMovesOnToAnotherTrackNearTheEnd)
{
    auto audio = makeRealManager();
    audio->playMusic(sounds + "music/MainMenu.ogg", false, 0.0f, 0.0f);
    ASSERT_EQ(audio->getMusicStack().size(), 1u);
    const MusicTrack& theme = *audio->getMusicStack()[0];
    // The theme must be over 10 s long, so that a 0.05 s update from its start is far from the
    // end.
    ASSERT_GT(theme.getDuration(), sf::seconds(10.0f));
    audio->update(0.05f);
    ASSERT_EQ(audio->getMusicStack().size(), 1u) << "far from the end nothing else starts";

    // setMusicToEnd leaves about 5 s to play, and that is near enough for the next update to start
    // another track.
    audio->setMusicToEnd();
    const float left = theme.getDuration().asSeconds() - theme.getPlayingOffset().asSeconds();
    EXPECT_NEAR(left, 5.0f, 0.1f);
    audio->update(0.05f);
    ASSERT_EQ(audio->getMusicStack().size(), 2u);
    const MusicTrack& next = *audio->getMusicStack()[1];
    EXPECT_NE(next.getFilename(), theme.getFilename());
    EXPECT_TRUE(contains(audio->getPlaylist(), next.getFilename())) << next.getFilename();
    EXPECT_EQ(next.getStatus(), sf::SoundSource::Playing);
    EXPECT_LT(next.getPlayingOffset(), sf::seconds(1.0f)) << "from its start";
    EXPECT_TRUE(theme.getFadeOut());

    // The cross-fade lasts 5 s: after 2.5 s the old track has fallen from 10 to 5 and the new one
    // has risen from 0 to 5. After the other 2.5 s the old track is removed and the new one is at
    // 10.
    audio->update(2.5f);
    EXPECT_NEAR(deviceVolume(theme), 5.0f, 1e-3);
    EXPECT_NEAR(deviceVolume(next), 5.0f, 1e-3);
    audio->update(2.5f);
    ASSERT_EQ(audio->getMusicStack().size(), 1u) << "the old track is gone";
    EXPECT_EQ(audio->getMusicStack()[0]->getFilename(), next.getFilename());
    EXPECT_NEAR(deviceVolume(*audio->getMusicStack()[0]), 10.0f, 1e-3);
}

TEST_F(AudioManagerOnDevice, TheVoyageTrackResumesAtItsPlayTimeAfterAMission)
{
    auto audio = makeRealManager();
    const std::string voyage = audio->getPlaylist().at(0);
    // The fourth argument starts the voyage track 30 s in.
    audio->playMusic(voyage, false, 0.0f, 30.0f);
    audio->update(1.0f);
    audio->playMissionMusic();
    ASSERT_EQ(audio->getMusicStack().size(), 2u);
    EXPECT_TRUE(contains(audio->getMissionPlaylist(), audio->getMusicStack()[1]->getFilename()));
    audio->update(2.0f);
    const MusicTrack& paused = *audio->getMusicStack()[0];
    ASSERT_EQ(paused.getStatus(), sf::SoundSource::Paused);
    // 30 + 1 + 2 = 33: the play time also counts the 2 s update during which the mission track
    // took over.
    ASSERT_FLOAT_EQ(paused.getPlayTime(), 33.0f);

    // Stopping the mission music resumes the voyage track at its play time, within 0.25 s, and
    // fades the mission track out.
    audio->stopMissionMusic();
    EXPECT_EQ(paused.getStatus(), sf::SoundSource::Playing);
    EXPECT_NEAR(paused.getPlayingOffset().asSeconds(), 33.0f, 0.25f);
    audio->update(1.0f);
    ASSERT_EQ(audio->getMusicStack().size(), 1u) << "the mission track faded out and was deleted";
    EXPECT_NEAR(deviceVolume(paused), 5.0f, 1e-3);
}

TEST_F(AudioManagerOnDevice, ShipSoundsPlayAtTheirShareOfTheEffectsVolume)
{
    auto audio = makeRealManager();
    // At an effects volume of 40, the thrusters play at 10, a quarter of it and without looping;
    // the space ambience plays at 20, half of it and looping.
    audio->setSoundFXVolume(40);
    audio->playThrusterSounds();
    EXPECT_EQ(audio->thrusterTrack.getStatus(), sf::SoundSource::Playing);
    EXPECT_NEAR(deviceVolume(audio->thrusterTrack), 10.0f, 1e-3);
    EXPECT_FALSE(deviceLoops(audio->thrusterTrack));

    audio->playSpaceSounds();
    EXPECT_EQ(audio->spaceTrack.getStatus(), sf::SoundSource::Playing);
    EXPECT_NEAR(deviceVolume(audio->spaceTrack), 20.0f, 1e-3);
    EXPECT_TRUE(deviceLoops(audio->spaceTrack));
    // Stopping the ambience pauses it rather than stopping it.
    audio->stopSpaceSounds();
    EXPECT_EQ(audio->spaceTrack.getStatus(), sf::SoundSource::Paused);

    // The thruster stop takes an update to finish; then the track is Stopped and thrustersStopped
    // is set.
    audio->stopThrusterSounds();
    audio->update(1.0f);
    EXPECT_EQ(audio->thrusterTrack.getStatus(), sf::SoundSource::Stopped);
    EXPECT_TRUE(audio->thrustersStopped);
}

TEST_F(AudioManagerOnDevice, AMissingMusicFileIsNotPushed)
{
    auto audio = makeRealManager();
    // A file that cannot be opened is not pushed. With the stack empty, the next update starts a
    // track of its own.
    audio->playMusic(sounds + "music/no_such_track.ogg", true, 1.0f, 0.0f);
    EXPECT_TRUE(audio->getMusicStack().empty());
    audio->update(0.05f);
    ASSERT_EQ(audio->getMusicStack().size(), 1u) << "a playable track takes its place";
    EXPECT_EQ(audio->getMusicStack()[0]->getStatus(), sf::SoundSource::Playing);
}
