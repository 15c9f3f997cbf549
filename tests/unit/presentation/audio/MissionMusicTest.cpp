// Mission music, pausing and resuming, and the fade-out of everything.
#include "AudioRulesFixture.h"

#include <algorithm>

namespace {
bool contains(const std::vector<std::string>& list, const std::string& item)
{
    // True when item equals any element; an empty list gives false.
    return std::find(list.begin(), list.end(), item) != list.end();
}
} // namespace

// Stack layout in this test: index 0 is the paused title theme, 1 the Drift voyage track, and 2
// the mission track once it starts.
TEST_F(AudioRules, MissionMusicReplacesTheVoyageTrackWhichResumesWhereItWasAfterwards)
{
    // The paused title theme lies under the voyage track.
    audio->playMusic(music("MainMenu.ogg"), false, 0.0f, 0.0f);
    audio->pauseMusic(music("MainMenu.ogg"), false, 0.0f);
    audio->playMusic(music("Drift.ogg"), false, 0.0f, 0.0f);
    // Twenty updates of 0.5 s bring the voyage track's play time to exactly 10 s.
    updateFor(10.0f, 0.5f);
    MusicTrack& voyage = track(1);
    ASSERT_FLOAT_EQ(voyage.getPlayTime(), 10.0f);

    audio->playMissionMusic();
    EXPECT_TRUE(audio->isMissionMode());
    ASSERT_EQ(stack().size(), 3u);
    MusicTrack& mission = track(2);
    // The mission track is the first seeded draw from the mission playlist.
    EXPECT_EQ(mission.getFilename(), expectedPicks(kSeed, audio->getMissionPlaylist(), 1)[0]);
    EXPECT_TRUE(voyage.getFadeOut());
    EXPECT_TRUE(mission.getFadeIn());
    EXPECT_FLOAT_EQ(mission.getFadeTime(), 2.0f);

    // One second into the 2 s cross-fade at the default music volume of 10, both tracks sit at 5:
    // one falling from 10, the other rising from 0.
    audio->update(1.0f);
    EXPECT_FLOAT_EQ(voyage.getVolume(), 5.0f);
    EXPECT_FLOAT_EQ(mission.getVolume(), 5.0f);
    audio->update(1.0f);
    // The voyage track's fade ends in a pause, not removal, so it stays on the stack with its play
    // time of 12 s.
    EXPECT_EQ(voyage.getStatus(), sf::SoundSource::Paused);
    EXPECT_FLOAT_EQ(mission.getVolume(), 10.0f);
    EXPECT_FLOAT_EQ(voyage.getPlayTime(), 12.0f) << "it kept playing through its 2 s fade";
    updateFor(30.0f, 0.5f);
    EXPECT_FLOAT_EQ(voyage.getPlayTime(), 12.0f) << "not while paused";
    ASSERT_EQ(stack().size(), 3u);

    // Leaving the mission marks the mission track for removal and resumes the voyage track from
    // its 12 s offset with a fade-in.
    audio->stopMissionMusic();
    EXPECT_FALSE(audio->isMissionMode());
    EXPECT_TRUE(mission.getFadeOut());
    EXPECT_TRUE(mission.removeWhenStopped);
    EXPECT_EQ(voyage.getStatus(), sf::SoundSource::Playing);
    EXPECT_EQ(voyage.getPlayingOffset(), sf::seconds(12.0f));
    EXPECT_TRUE(voyage.getFadeIn());
    EXPECT_EQ(track(0).getStatus(), sf::SoundSource::Paused) << "the title theme is not a voyage track";

    // One second later the mission track has been deleted, while the voyage track is only halfway
    // up (5 of 10). It reaches full volume one second after that.
    audio->update(1.0f);
    ASSERT_EQ(stack().size(), 2u) << "the mission track went silent and was deleted";
    EXPECT_EQ(track(1).getFilename(), music("Drift.ogg"));
    EXPECT_FLOAT_EQ(track(1).getVolume(), 5.0f);
    audio->update(1.0f);
    EXPECT_FLOAT_EQ(track(1).getVolume(), 10.0f);
    EXPECT_EQ(track(0).getStatus(), sf::SoundSource::Paused);
}

TEST_F(AudioRules, DuringAMissionNewTracksComeFromTheMissionPlaylist)
{
    audio->playMissionMusic();
    audio->update(2.0f);
    ASSERT_EQ(stack().size(), 1u);
    // Cross-fade near the end draws from the mission playlist...
    for (int round = 0; round < 4; ++round) {
        // Moves the top track near its end, so the next update starts a cross-fade and pushes the
        // new track at index 1.
        audio->setMusicToEnd();
        audio->update(0.05f);
        ASSERT_EQ(stack().size(), 2u);
        EXPECT_TRUE(contains(audio->getMissionPlaylist(), track(1).getFilename())) << track(1).getFilename();
        // Five 1 s updates let the outgoing track fade out and be deleted, leaving one track for
        // the next round.
        updateFor(5.0f, 1.0f);
    }
    // ...and so does the start when nothing plays.
    audio->pauseMusic(track(0).getFilename(), false, 0.0f);
    audio->update(0.05f);
    ASSERT_EQ(stack().size(), 2u);
    EXPECT_TRUE(contains(audio->getMissionPlaylist(), track(1).getFilename()));

    // Back on the voyage the playlist is the ordinary one again.
    audio->stopMissionMusic();
    // Two seconds after the mission ends, both mission tracks are expected gone, with one voyage
    // track in their place.
    updateFor(2.0f, 0.5f);
    ASSERT_EQ(stack().size(), 1u) << "both mission tracks are gone";
    EXPECT_TRUE(contains(audio->getPlaylist(), track(0).getFilename())) << track(0).getFilename();
}

TEST_F(AudioRules, PausingAtOnceOrWithAFadeKeepsTheTrackAndItsPlayTime)
{
    audio->playMusic(music("Aurora.ogg"), false, 0.0f, 0.0f);
    // The title theme is paused before its fade-in gets any update, so its play time stays 0 while
    // Aurora's advances.
    audio->playMusic(music("MainMenu.ogg"), true, 0.0f, 0.0f);
    audio->pauseMusic(music("MainMenu.ogg"), false, 0.0f);
    EXPECT_EQ(track(1).getStatus(), sf::SoundSource::Paused) << "at once";
    audio->update(2.0f);
    EXPECT_FLOAT_EQ(track(0).getPlayTime(), 2.0f);
    EXPECT_FLOAT_EQ(track(1).getPlayTime(), 0.0f);

    // A 1 s fade-out from volume 10: 5 at 0.5 s, then paused at 1 s with play time 2 + 1 = 3 s.
    audio->pauseMusic(music("Aurora.ogg"), true, 1.0f);
    audio->update(0.5f);
    EXPECT_EQ(track(0).getStatus(), sf::SoundSource::Playing);
    EXPECT_FLOAT_EQ(track(0).getVolume(), 5.0f);
    audio->update(0.5f);
    EXPECT_EQ(track(0).getStatus(), sf::SoundSource::Paused);
    EXPECT_FLOAT_EQ(track(0).getPlayTime(), 3.0f);
    ASSERT_EQ(stack().size(), 2u);

    // Only tracks of the voyage playlist resume, each from its own play time.
    audio->resumeMusic(true, 2.0f);
    EXPECT_EQ(track(0).getStatus(), sf::SoundSource::Playing);
    EXPECT_EQ(track(0).getPlayingOffset(), sf::seconds(3.0f));
    EXPECT_EQ(track(1).getStatus(), sf::SoundSource::Paused);
    audio->update(1.0f);
    EXPECT_FLOAT_EQ(track(0).getVolume(), 5.0f);
}

TEST_F(AudioRules, PauseAllFadesEveryTrackToAPause)
{
    audio->playMusic(music("Aurora.ogg"), false, 0.0f, 0.0f);
    audio->pauseMusic(music("Aurora.ogg"), true, 0.5f);
    audio->playMusic(music("Drift.ogg"), true, 0.5f, 0.0f);
    audio->update(0.5f);
    // Both tracks are still fading (Aurora out, Drift in). After the 1 s fade both are paused, and
    // neither keeps its fade-out flag.
    audio->pauseAllMusic(true, 1.0f);
    audio->update(1.0f);
    ASSERT_EQ(stack().size(), 2u);
    for (const auto& each : stack()) {
        EXPECT_EQ(each->getStatus(), sf::SoundSource::Paused) << each->getFilename();
        EXPECT_FALSE(each->getFadeOut());
    }
}

TEST_F(AudioRules, FadeoutAllMusicLeavesEveryTrackPausedOnTheStack)
{
    audio->playMusic(music("MainMenu.ogg"), false, 0.0f, 0.0f);
    audio->pauseMusic(music("MainMenu.ogg"), false, 0.0f);
    // Puts a mission track above the paused title theme and enters mission mode.
    audio->playMissionMusic();
    audio->update(2.0f);
    ASSERT_TRUE(audio->isMissionMode());

    // Mission mode is cleared at once, before the fade has run.
    audio->FadeoutAllMusic(1.0f);
    EXPECT_FALSE(audio->isMissionMode());
    // Halfway through, only the mission track is still playing; the title theme was already
    // paused.
    audio->update(0.5f);
    EXPECT_EQ(playingCount(), 1u);
    audio->update(0.5f);
    // Unlike a cross-fade, this fade pauses without marking tracks for removal, so both stay on
    // the stack.
    ASSERT_EQ(stack().size(), 2u);
    EXPECT_EQ(playingCount(), 0u);
    for (const auto& each : stack()) {
        EXPECT_EQ(each->getStatus(), sf::SoundSource::Paused);
        EXPECT_FALSE(each->removeWhenStopped);
    }
    // The next update finds nothing playing and starts a voyage track.
    audio->update(0.05f);
    ASSERT_EQ(stack().size(), 3u);
    EXPECT_TRUE(contains(audio->getPlaylist(), track(2).getFilename()));
}
