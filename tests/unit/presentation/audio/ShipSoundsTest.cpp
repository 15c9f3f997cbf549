// The ship's streamed sounds: thrusters and light jump play once per start, the ambience loops.
#include "AudioRulesFixture.h"

TEST_F(AudioRules, ThrustersStartAtAQuarterAndSettleAtSixPercentOfTheEffectsVolume)
{
    audio->update(0.05f); // let the music start, so the ship's sounds are seen beside it
    audio->playThrusterSounds();
    MusicTrack& thrusters = audio->thrusterTrack;
    EXPECT_FALSE(audio->thrustersStopped);
    EXPECT_EQ(thrusters.getStatus(), sf::SoundSource::Playing);
    // A quarter of the default effects volume: 25 × 0.25 = 6.25.
    EXPECT_FLOAT_EQ(thrusters.getVolume(), 25.0f * 0.25f);
    EXPECT_FALSE(fake(thrusters).getLoop());

    float previous = thrusters.getVolume();
    // Each second the volume must not rise and must not drop below 25 × 0.06 = 1.5; the 1e-4
    // margin absorbs float rounding.
    for (int second = 1; second <= 60; ++second) {
        audio->update(1.0f);
        EXPECT_LE(thrusters.getVolume(), previous) << "second " << second;
        EXPECT_GE(thrusters.getVolume(), 25.0f * 0.06f - 1e-4f) << "second " << second;
        previous = thrusters.getVolume();
    }
    EXPECT_FLOAT_EQ(thrusters.getVolume(), 25.0f * 0.06f) << "at the latest 60 s after the start";
    // Each update closes the share t of the gap, so it falls faster than a straight line.
    updateFor(30.0f, 1.0f);
    EXPECT_FLOAT_EQ(thrusters.getVolume(), 25.0f * 0.06f) << "held there";
    EXPECT_EQ(thrusters.getStatus(), sf::SoundSource::Playing);

    // The held level follows a lower effects volume at the next update; a higher one does not
    // lift the sound above where it is.
    audio->setSoundFXVolume(10);
    EXPECT_FLOAT_EQ(thrusters.getVolume(), 1.5f) << "the ship's sounds keep their volume at once";
    audio->update(0.05f);
    EXPECT_FLOAT_EQ(thrusters.getVolume(), 10.0f * 0.06f);
    audio->setSoundFXVolume(80);
    audio->update(0.05f);
    EXPECT_FLOAT_EQ(thrusters.getVolume(), 10.0f * 0.06f);
}

TEST_F(AudioRules, ThrustersFallFasterThanAStraightLine)
{
    audio->playThrusterSounds();
    // From 6.25 toward the 1.5 floor: half the gap of 4.75 is closed, giving 3.875.
    audio->update(30.0f); // half the fade in one step: half the way from 6.25 to 1.5
    EXPECT_FLOAT_EQ(audio->thrusterTrack.getVolume(), 6.25f - 0.5f * (6.25f - 1.5f));
    audio->update(15.0f); // three quarters of the fade: three quarters of what was left
    // The share is the total time elapsed, 45 of 60 s, applied to what remained: 3.875 − 0.75 ×
    // 2.375 = 2.09375.
    EXPECT_FLOAT_EQ(audio->thrusterTrack.getVolume(), 3.875f - 0.75f * (3.875f - 1.5f));
}

TEST_F(AudioRules, StoppingTheThrustersSilencesThemWithinOneSecond)
{
    audio->playThrusterSounds();
    audio->update(2.0f);
    // A thruster start stops the jump sound; the jump is started again here so the stop call below
    // has it to stop.
    audio->playJumpSounds();
    ASSERT_EQ(audio->jumpTrack.getStatus(), sf::SoundSource::Playing);
    audio->playThrusterSounds();
    ASSERT_EQ(audio->jumpTrack.getStatus(), sf::SoundSource::Stopped) << "a start stops the other sound";
    audio->playJumpSounds();
    audio->playThrusterSounds();

    // The stop fades the thrusters out over 1 s. At 0.5 s they are still audible; at 1 s they are
    // stopped at volume 0 with the fade-out flag cleared.
    audio->stopThrusterSounds();
    EXPECT_TRUE(audio->thrustersStopped);
    EXPECT_EQ(audio->jumpTrack.getStatus(), sf::SoundSource::Stopped) << "at once";
    audio->update(0.5f);
    EXPECT_EQ(audio->thrusterTrack.getStatus(), sf::SoundSource::Playing);
    EXPECT_GT(audio->thrusterTrack.getVolume(), 0.0f);
    audio->update(0.5f);
    EXPECT_EQ(audio->thrusterTrack.getStatus(), sf::SoundSource::Stopped);
    EXPECT_FLOAT_EQ(audio->thrusterTrack.getVolume(), 0.0f);
    EXPECT_FALSE(audio->thrusterTrack.getFadeOut());
}

TEST_F(AudioRules, RestartingTheThrustersDuringTheirStopStartsThemAfresh)
{
    audio->playThrusterSounds();
    // A non-zero offset, so the test can see the restart go back to 0.
    audio->thrusterTrack.setPlayingOffset(sf::seconds(4.0f));
    audio->stopThrusterSounds();
    audio->update(0.5f);
    // The restart comes halfway through the 1 s stop. It clears the stop flag, rewinds the track
    // and restores 6.25. The following 0.5 s update, which would have ended the old stop, leaves
    // them playing.
    audio->playThrusterSounds();
    EXPECT_FALSE(audio->thrustersStopped);
    EXPECT_EQ(audio->thrusterTrack.getStatus(), sf::SoundSource::Playing);
    EXPECT_EQ(audio->thrusterTrack.getPlayingOffset(), sf::Time::Zero) << "from its start";
    EXPECT_FLOAT_EQ(audio->thrusterTrack.getVolume(), 6.25f);
    audio->update(0.5f);
    EXPECT_EQ(audio->thrusterTrack.getStatus(), sf::SoundSource::Playing) << "the old stop does not apply";
}

TEST_F(AudioRules, SilentEffectsStopTheThrustersAtTheFirstUpdate)
{
    // With effects at 0 the thrusters' target is 0, so the first update stops them.
    audio->setSoundFXVolume(0);
    audio->playThrusterSounds();
    EXPECT_EQ(audio->thrusterTrack.getStatus(), sf::SoundSource::Playing);
    audio->update(0.05f);
    EXPECT_EQ(audio->thrusterTrack.getStatus(), sf::SoundSource::Stopped);
}

TEST_F(AudioRules, JumpAndAmbienceKeepTheVolumeTheyStartedWith)
{
    audio->playJumpSounds();
    audio->playSpaceSounds();
    // A quarter and a half of the effects volume 25: 6.25 and 12.5.
    EXPECT_FLOAT_EQ(audio->jumpTrack.getVolume(), 25.0f * 0.25f);
    EXPECT_FLOAT_EQ(audio->spaceTrack.getVolume(), 25.0f * 0.5f);
    EXPECT_FALSE(fake(audio->jumpTrack).getLoop());
    EXPECT_TRUE(fake(audio->spaceTrack).getLoop()) << "only the ambience loops";
    // Raising the effects volume does not change the jump sound or the ambience while they play.
    audio->setSoundFXVolume(60);
    updateFor(10.0f, 1.0f);
    EXPECT_FLOAT_EQ(audio->jumpTrack.getVolume(), 25.0f * 0.25f);
    EXPECT_FLOAT_EQ(audio->spaceTrack.getVolume(), 25.0f * 0.5f);

    audio->spaceTrack.setPlayingOffset(sf::seconds(3.0f));
    // The ambience is paused rather than stopped, keeping its 3 s offset. The next play continues
    // from there, with volume taken from the present effects level: 60 × 0.5 = 30.
    audio->stopSpaceSounds();
    EXPECT_EQ(audio->spaceTrack.getStatus(), sf::SoundSource::Paused);
    EXPECT_EQ(audio->spaceTrack.getPlayingOffset(), sf::seconds(3.0f)) << "paused, not stopped";
    audio->playSpaceSounds();
    EXPECT_EQ(audio->spaceTrack.getStatus(), sf::SoundSource::Playing);
    EXPECT_FLOAT_EQ(audio->spaceTrack.getVolume(), 60.0f * 0.5f) << "a new start takes the present effects volume";
}
