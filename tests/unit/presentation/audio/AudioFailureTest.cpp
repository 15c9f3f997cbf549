// What the manager does when things are missing or broken: no crash, no retry every frame, one
// log line per problem.
#include "AudioRulesFixture.h"

TEST_F(AudioRules, MissingSoundFoldersLeaveTheGameSilentAndLogOnce)
{
    LogCapture log;
    // The folder does not exist, so both playlists come up empty.
    const std::string nowhere = folder + "no-such-folder/";
    auto silent = makeManager(nowhere, kSeed);
    EXPECT_TRUE(silent->getPlaylist().empty());
    EXPECT_TRUE(silent->getMissionPlaylist().empty());
    // Opens made while building the manager are set aside, so only later ones count.
    const int attemptsAfterConstruction = static_cast<int>(device.openAttempts.size());
    for (int frame = 0; frame < 300; ++frame) {
        silent->update(1.0f / 30.0f);
    }
    EXPECT_TRUE(silent->getMusicStack().empty());
    EXPECT_EQ(static_cast<int>(device.openAttempts.size()), attemptsAfterConstruction) << "nothing to try";
    // Three hundred updates still log the missing music only once.
    EXPECT_EQ(log.count("Warning: AudioManager, no playable music in " + nowhere + "sounds/music"), 1);

    // A mission still switches modes and fades the others; it just has nothing to add.
    silent->playMusic(music("MainMenu.ogg"), false, 0.0f, 0.0f);
    silent->playMissionMusic();
    EXPECT_TRUE(silent->isMissionMode());
    EXPECT_EQ(silent->getMusicStack().size(), 1u);
    EXPECT_TRUE(silent->getMusicStack()[0]->getFadeOut());
    for (int frame = 0; frame < 300; ++frame) {
        silent->update(1.0f / 30.0f);
    }
    // Ten seconds later the fading track is still the only entry.
    EXPECT_EQ(silent->getMusicStack().size(), 1u);
    EXPECT_EQ(log.count("Warning: AudioManager, no playable music in " + nowhere + "sounds/missionMusic"), 1);
    // Effects also answer with a zero duration.
    EXPECT_EQ(silent->playSound("button_click.wav"), sf::Time::Zero);
}

TEST_F(AudioRules, AnUnknownEffectAnswersZeroStartsNothingAndIsLoggedOnce)
{
    const std::string line = "Warning: AudioManager::playSound, no sound effect named no_such_effect.wav";
    LogCapture log;
    EXPECT_EQ(audio->playSound("no_such_effect.wav"), sf::Time::Zero);
    EXPECT_EQ(audio->playSound("no_such_effect.wav"), sf::Time::Zero);
    // Stopping an unknown effect changes nothing and logs nothing more.
    audio->stopSound("no_such_effect.wav");
    EXPECT_EQ(audio->getLiveSoundCount(), 0u);
    EXPECT_EQ(log.count(line), 1);
}

TEST_F(AudioRules, AMusicFileThatCannotBeOpenedIsLoggedOnceAndSkipped)
{
    LogCapture log;
    device.unopenable = {music("Aurora.ogg"), music("PROTOSYNTHESIS.ogg")};
    // Asked for by name: not pushed, one line however often it is asked for.
    audio->playMusic(music("Aurora.ogg"), true, 5.0f, 0.0f);
    audio->playMusic(music("Aurora.ogg"), true, 5.0f, 0.0f);
    EXPECT_TRUE(stack().empty());
    EXPECT_EQ(log.count("Warning: AudioManager::playMusic, couldn't open the music file " + music("Aurora.ogg")), 1);

    // Drawn at random: only the playable file is ever started.
    for (int round = 0; round < 12; ++round) {
        audio->update(0.05f);
        ASSERT_EQ(stack().size(), 1u) << "round " << round;
        EXPECT_EQ(track(0).getFilename(), music("Drift.ogg"));
        audio->popMusic();
    }
    // A file that failed is opened at most once, however often it is drawn.
    EXPECT_LE(std::count(device.openAttempts.begin(), device.openAttempts.end(), music("PROTOSYNTHESIS.ogg")), 1);
}

TEST_F(AudioRules, WithNoPlayableTrackNothingIsAttemptedEveryFrame)
{
    LogCapture log;
    for (const std::string& path : audio->getPlaylist()) {
        device.unopenable.insert(path);
    }
    // Twenty seconds of updates at 30 per second.
    for (int frame = 0; frame < 600; ++frame) {
        audio->update(1.0f / 30.0f);
    }
    EXPECT_TRUE(stack().empty());
    // Three ship sounds at construction, then each playlist file once.
    EXPECT_EQ(device.openAttempts.size(), 3u + audio->getPlaylist().size());
    for (const std::string& path : audio->getPlaylist()) {
        EXPECT_EQ(log.count("Warning: AudioManager::playMusic, couldn't open the music file " + path), 1) << path;
    }
    EXPECT_EQ(log.count("Warning: AudioManager, no playable music in " + folder + "sounds/music"), 1);
}

TEST_F(AudioRules, TracksThatNeverStartPlayingDoNotPileUp)
{
    LogCapture log;
    // From here on, files open but never start playing.
    device.dead = true;
    std::size_t largestStack = 0;
    for (int frame = 0; frame < 30 * 20; ++frame) {
        audio->update(1.0f / 30.0f);
        largestStack = std::max(largestStack, stack().size());
    }
    // Only one silent track waits at a time, and each one is dropped after its chance.
    EXPECT_EQ(largestStack, 1u);
    EXPECT_TRUE(stack().empty()) << "every file was given its second and dropped";
    EXPECT_EQ(device.openAttempts.size(), 3u + audio->getPlaylist().size()) << "each file tried once";
    for (const std::string& path : audio->getPlaylist()) {
        EXPECT_EQ(log.count("Warning: AudioManager::update, the music track " + path
                           + " did not start playing and is skipped"),
                  1)
            << path;
    }
}

TEST_F(AudioRules, ATrackThatStartsLateWithinASecondIsKept)
{
    device.dead = true;
    // 0.6 seconds pass in all while the track has not started.
    audio->update(0.1f);
    ASSERT_EQ(stack().size(), 1u);
    const std::string first = track(0).getFilename();
    audio->update(0.5f);
    ASSERT_EQ(stack().size(), 1u) << "nothing more is started while it is given its chance";
    // The track starts before a second has passed and is then kept through 5 more seconds.
    device.dead = false;
    track(0).play();
    updateFor(5.0f, 0.5f);
    ASSERT_EQ(stack().size(), 1u);
    EXPECT_EQ(track(0).getFilename(), first);
    EXPECT_EQ(track(0).getStatus(), sf::SoundSource::Playing);
}

TEST_F(AudioRules, AShipSoundThatCannotBeOpenedStaysSilent)
{
    device.unopenable = {folder + "sounds/effects/thrusters.wav"};
    LogCapture log;
    // Building the manager opens the ship sounds, so the warning is logged here.
    auto ship = makeManager(folder, kSeed);
    EXPECT_EQ(log.count("Warning: AudioManager, couldn't open the ship sound " + folder + "sounds/effects/thrusters.wav"), 1);
    ship->playThrusterSounds();
    EXPECT_EQ(ship->thrusterTrack.getStatus(), sf::SoundSource::Stopped);
    // The space sound still plays: one failed ship sound does not silence the other.
    ship->playSpaceSounds();
    EXPECT_EQ(ship->spaceTrack.getStatus(), sf::SoundSource::Playing);
}
