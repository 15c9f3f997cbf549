// The endless playlist: a random track when nothing plays, the cross-fade near a track's end,
// and the clean-up rules of the music stack.
#include "AudioRulesFixture.h"

TEST_F(AudioRules, PlaylistsComeFromTheMusicFoldersWithoutTheTitleTheme)
{
    // Exact vector equality, so order counts too. The title theme and cover.png are not expected
    // in the list.
    EXPECT_EQ(audio->getPlaylist(),
              (std::vector<std::string>{music("Aurora.ogg"), music("Drift.ogg"), music("PROTOSYNTHESIS.ogg")}));
    EXPECT_EQ(audio->getMissionPlaylist(),
              (std::vector<std::string>{missionMusic("Landing.ogg"), missionMusic("Ruins.ogg")}));
    // The three ship sounds are opened from the effects folder at construction.
    EXPECT_EQ(audio->thrusterTrack.getFilename(), folder + "sounds/effects/thrusters.wav");
    EXPECT_EQ(audio->jumpTrack.getFilename(), folder + "sounds/effects/thrusters_jump.wav");
    EXPECT_EQ(audio->spaceTrack.getFilename(), folder + "sounds/effects/space_1.wav");
    // The ship tracks are not started by construction; they stay stopped until a play call.
    EXPECT_EQ(audio->thrusterTrack.getStatus(), sf::SoundSource::Stopped);
}

TEST_F(AudioRules, NothingPlayingStartsASeededRandomTrackWithAFiveSecondFadeIn)
{
    // The stack starts empty, so the first update starts a track.
    audio->update(0.03f);
    ASSERT_EQ(stack().size(), 1u);
    EXPECT_EQ(track(0).getFilename(), expectedPicks(kSeed, audio->getPlaylist(), 1)[0]);
    EXPECT_EQ(track(0).getStatus(), sf::SoundSource::Playing);
    // The new track starts at 0 and rises over 5 s; it is not yet audible.
    EXPECT_FLOAT_EQ(track(0).getVolume(), 0.0f);
    EXPECT_TRUE(track(0).getFadeIn());
    EXPECT_FLOAT_EQ(track(0).getFadeTime(), 5.0f);
    updateFor(2.0f, 0.25f);
    EXPECT_EQ(stack().size(), 1u) << "nothing more starts while it plays";

    // A different seed gives the generator's own first pick.
    for (std::uint32_t seed : {1u, 7u, 99u, 123456u}) {
        SCOPED_TRACE(seed);
        // A second manager over the same folder; its pick is checked against draws from its own
        // seed.
        auto other = makeManager(folder, seed);
        other->update(0.03f);
        ASSERT_EQ(other->getMusicStack().size(), 1u);
        EXPECT_EQ(other->getMusicStack()[0]->getFilename(), expectedPicks(seed, other->getPlaylist(), 1)[0]);
    }
}

TEST_F(AudioRules, TheOnePlayingTrackCrossFadesWhenFiveSecondsOrLessAreLeft)
{
    const struct {
        float secondsLeft;
        bool crossFades;
    } cases[] = {{30.0f, false}, {6.0f, false}, {5.25f, false}, {5.0f, true}, {4.0f, true}, {0.5f, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.secondsLeft);
        audio->removeAllMusic();
        audio->playMusic(music("Aurora.ogg"), false, 0.0f, 0.0f);
        // Takes the fake track's length as 120 s; for example, 5 s left means an offset of 115 s.
        track(0).setPlayingOffset(sf::seconds(120.0f - c.secondsLeft));
        // The 0.05 s update also moves playback on, so 5.25 s left becomes 5.2 s (still above 5)
        // and 5 s becomes 4.95 s.
        audio->update(0.05f);
        if (!c.crossFades) {
            EXPECT_EQ(stack().size(), 1u);
            EXPECT_FALSE(track(0).getFadeOut());
            continue;
        }
        ASSERT_EQ(stack().size(), 2u);
        EXPECT_TRUE(track(0).getFadeOut());
        EXPECT_FLOAT_EQ(track(0).getFadeTime(), 5.0f);
        // The outgoing track is marked to be deleted once its fade has silenced it.
        EXPECT_TRUE(track(0).removeWhenStopped);
        EXPECT_TRUE(track(1).getFadeIn());
        EXPECT_FLOAT_EQ(track(1).getVolume(), 0.0f);
        EXPECT_EQ(playingCount(), 2u) << "the old one fades out while the new one rises";
    }
}

TEST_F(AudioRules, CrossFadeHandsOverInFiveSecondsAndStartsNothingElseMeanwhile)
{
    audio->playMusic(music("MainMenu.ogg"), false, 0.0f, 0.0f);
    // Seeks 5 s before the 120 s end, which is exactly the cross-fade threshold.
    audio->setMusicToEnd();
    EXPECT_EQ(track(0).getPlayingOffset(), sf::seconds(115.0f));
    audio->update(0.05f);
    ASSERT_EQ(stack().size(), 2u);
    // The title theme is never drawn at random, so the next track is another file.
    EXPECT_EQ(track(1).getFilename(), expectedPicks(kSeed, audio->getPlaylist(), 1)[0]);

    // Over the 5 s cross-fade at volume 10, the old track loses 2 per second and the new one gains
    // 2.
    const std::vector<float> oldVolumes = {8.0f, 6.0f, 4.0f, 2.0f};
    const std::vector<float> newVolumes = {2.0f, 4.0f, 6.0f, 8.0f};
    for (std::size_t i = 0; i < oldVolumes.size(); ++i) {
        audio->update(1.0f);
        ASSERT_EQ(stack().size(), 2u) << "second " << i + 1;
        EXPECT_FLOAT_EQ(track(0).getVolume(), oldVolumes[i]);
        EXPECT_FLOAT_EQ(track(1).getVolume(), newVolumes[i]);
    }
    // The 5 s fades meet: the old track falls silent and is deleted in that same update.
    audio->update(1.0f);
    ASSERT_EQ(stack().size(), 1u);
    EXPECT_EQ(track(0).getFilename(), expectedPicks(kSeed, audio->getPlaylist(), 1)[0]);
    EXPECT_FLOAT_EQ(track(0).getVolume(), 10.0f);
    EXPECT_FALSE(track(0).getFadeIn());
    // device.stopped lists stopped files in order, so its last entry is the track just deleted.
    EXPECT_EQ(device.stopped.back(), music("MainMenu.ogg"));
}

TEST_F(AudioRules, ThePlaylistMovesOnTrackAfterTrackInTheGeneratorsOrder)
{
    audio->update(0.05f); // nothing plays: the first pick starts
    std::vector<std::string> played;
    for (int round = 0; round < 6; ++round) {
        ASSERT_EQ(stack().size(), 1u) << "round " << round;
        played.push_back(track(0).getFilename());
        audio->setMusicToEnd();
        audio->update(0.05f); // cross-fade: the next pick starts
        // Five 1 s updates finish the 5 s cross-fade, leaving a single track for the next round.
        updateFor(5.0f, 1.0f); // the old one fades away
    }
    // Six starts must match the first six seeded draws, so each start takes exactly one draw.
    EXPECT_EQ(played, expectedPicks(kSeed, audio->getPlaylist(), 6));
}

TEST_F(AudioRules, SetMusicToEndNeverSeeksBeforeTheStart)
{
    // A 3 s track offers no point 5 s before its end. The seek target of 3 − 5 = −2 s must clamp
    // to zero.
    device.durations[music("Aurora.ogg")] = sf::seconds(3.0f);
    audio->playMusic(music("Aurora.ogg"), false, 0.0f, 0.0f);
    track(0).setPlayingOffset(sf::seconds(1.0f));
    audio->setMusicToEnd();
    EXPECT_EQ(track(0).getPlayingOffset(), sf::Time::Zero);
}

TEST_F(AudioRules, TwoTracksAtFullStrengthEmptyTheStackThenOneRandomTrackFollows)
{
    audio->playMusic(music("MainMenu.ogg"), false, 0.0f, 0.0f);
    audio->pauseMusic(music("MainMenu.ogg"), false, 0.0f);
    audio->playMissionMusic();
    audio->update(2.0f); // the mission track is at full strength
    // Aurora and Drift start at once, at full volume, above the paused title theme and the
    // full-strength mission track, giving four tracks.
    audio->playMusic(music("Aurora.ogg"), false, 0.0f, 0.0f);
    audio->playMusic(music("Drift.ogg"), false, 0.0f, 0.0f);
    ASSERT_EQ(stack().size(), 4u);

    // The next update is expected to clear the whole stack, paused title theme included, and to
    // leave mission mode.
    audio->update(0.05f);
    EXPECT_TRUE(stack().empty()) << "paused tracks go as well";
    EXPECT_FALSE(audio->isMissionMode());
    EXPECT_EQ(device.liveTracks, 3) << "only the three ship tracks remain";

    // With the stack empty, the following update starts a fresh playlist track with a fade-in.
    audio->update(0.05f);
    ASSERT_EQ(stack().size(), 1u);
    const std::vector<std::string>& playlist = audio->getPlaylist();
    EXPECT_NE(std::find(playlist.begin(), playlist.end(), track(0).getFilename()), playlist.end());
    EXPECT_TRUE(track(0).getFadeIn());
}

TEST_F(AudioRules, APausedTrackNearItsEndIsLeftAlone)
{
    // The voyage track is paused 3 s before its end when a mission starts.
    audio->playMusic(music("Aurora.ogg"), false, 0.0f, 0.0f);
    track(0).setPlayingOffset(sf::seconds(110.0f));
    // An offset of 110 s plus 1 s leaves 9 s, so no cross-fade happens before the pause.
    audio->update(1.0f);
    audio->pauseMusic(music("Aurora.ogg"), false, 0.0f);
    // Now only 3 s remain, inside the 5 s rule, but the track is paused, and no cross-fade out of
    // it is expected.
    track(0).setPlayingOffset(sf::seconds(117.0f));
    audio->playMissionMusic();
    updateFor(10.0f, 0.5f);
    ASSERT_EQ(stack().size(), 2u) << "no cross-fade out of the paused track";
    EXPECT_EQ(track(0).getStatus(), sf::SoundSource::Paused);
    EXPECT_FALSE(track(0).removeWhenStopped);
    EXPECT_EQ(track(1).getStatus(), sf::SoundSource::Playing);
    EXPECT_TRUE(audio->isMissionMode());
}

TEST_F(AudioRules, PopRemovesTheTopTrackAndRemoveAllEmptiesTheStack)
{
    audio->popMusic(); // an empty stack is fine
    audio->playMusic(music("MainMenu.ogg"), false, 0.0f, 0.0f);
    audio->pauseMusic(music("MainMenu.ogg"), true, 1.0f);
    audio->playMusic(music("Aurora.ogg"), true, 2.0f, 0.0f);
    // Pop removes the top track, Aurora, and stops it even though it is mid-fade.
    audio->popMusic();
    ASSERT_EQ(stack().size(), 1u);
    EXPECT_EQ(track(0).getFilename(), music("MainMenu.ogg"));
    EXPECT_EQ(device.stopped.back(), music("Aurora.ogg"));

    audio->playMissionMusic();
    ASSERT_TRUE(audio->isMissionMode());
    // Removing everything also leaves mission mode. The last file stopped is the title theme at
    // the bottom, so the stack is stopped from the top down.
    audio->removeAllMusic();
    EXPECT_TRUE(stack().empty());
    EXPECT_FALSE(audio->isMissionMode());
    EXPECT_EQ(device.liveTracks, 3);
    EXPECT_EQ(device.stopped.back(), music("MainMenu.ogg")) << "stopped from the top down";
}
