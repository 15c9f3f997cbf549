// Fade curves of the music tracks: straight lines in time toward or away from the music volume.
#include "AudioRulesFixture.h"

namespace {

// One table row: the music volume, fade length and update step, plus the volume and fade-in flag
// expected after each update.
struct FadeInCase {
    const char* name;
    unsigned musicVolume;
    float fadeSeconds;
    float step;
    std::vector<float> volumesAfterEachUpdate;
    std::vector<bool> fadingAfterEachUpdate;
};

} // namespace

TEST_F(AudioRules, FadeInRisesInAStraightLineAndEndsExactlyAtTheMusicVolume)
{
    // Worked rows: 5 s at volume 10 in 1.25 s steps adds 10 × 1.25 / 5 = 2.5 per update, and the
    // flag clears on the update that reaches 10. Volume 40 over 2 s in 0.5 s steps adds 10 per
    // update. A zero fade time reaches full volume on the first update. Silent music stays at 0
    // and ends its fade at once.
    const std::vector<FadeInCase> cases = {
        {"5 s at the default volume", 10, 5.0f, 1.25f, {2.5f, 5.0f, 7.5f, 10.0f, 10.0f}, {true, true, true, false, false}},
        {"2 s at volume 40", 40, 2.0f, 0.5f, {10.0f, 20.0f, 30.0f, 40.0f}, {true, true, true, false}},
        {"no fade time reaches the volume at once", 10, 0.0f, 0.25f, {10.0f}, {false}},
        {"silent music", 0, 5.0f, 1.0f, {0.0f}, {false}},
    };
    for (const FadeInCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the stack between cases, so track(0) is always the track just started.
        audio->removeAllMusic();
        audio->setMusicVolume(c.musicVolume);
        audio->playMusic(music("Aurora.ogg"), true, c.fadeSeconds, 0.0f);
        ASSERT_EQ(stack().size(), 1u);
        EXPECT_FLOAT_EQ(track(0).getVolume(), 0.0f) << "before its first update";
        EXPECT_TRUE(track(0).getFadeIn());
        for (std::size_t i = 0; i < c.volumesAfterEachUpdate.size(); ++i) {
            audio->update(c.step);
            EXPECT_FLOAT_EQ(track(0).getVolume(), c.volumesAfterEachUpdate[i]) << "update " << i + 1;
            EXPECT_EQ(track(0).getFadeIn(), c.fadingAfterEachUpdate[i]) << "update " << i + 1;
        }
    }
}

TEST_F(AudioRules, PlayWithoutFadeStartsAtTheMusicVolumeAndAnOffsetSetsThePlayTime)
{
    audio->setMusicVolume(30);
    // With fading off, the 10 s fade time has no effect. The 70 s offset sets both the playing
    // offset and the play time.
    audio->playMusic(music("PROTOSYNTHESIS.ogg"), false, 10.0f, 70.0f);
    ASSERT_EQ(stack().size(), 1u);
    EXPECT_FLOAT_EQ(track(0).getVolume(), 30.0f);
    EXPECT_FALSE(track(0).getFadeIn());
    EXPECT_EQ(track(0).getStatus(), sf::SoundSource::Playing);
    EXPECT_EQ(track(0).getPlayingOffset(), sf::seconds(70.0f));
    EXPECT_FLOAT_EQ(track(0).getPlayTime(), 70.0f);
    EXPECT_EQ(track(0).getFilename(), music("PROTOSYNTHESIS.ogg"));
}

TEST_F(AudioRules, FadeOutFallsToSilenceThenPausesTheTrackWhichKeepsItsPlace)
{
    audio->playMusic(music("Drift.ogg"), false, 0.0f, 0.0f);
    audio->update(3.0f);
    // From 10 over 2 s, each 0.5 s update removes 10 × 0.5 / 2 = 2.5, giving 7.5, 5, 2.5, 0.
    audio->FadeoutAllMusic(2.0f);
    const std::vector<float> expected = {7.5f, 5.0f, 2.5f, 0.0f};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        audio->update(0.5f);
        ASSERT_EQ(stack().size(), 1u);
        EXPECT_FLOAT_EQ(track(0).getVolume(), expected[i]) << "update " << i + 1;
    }
    EXPECT_EQ(track(0).getStatus(), sf::SoundSource::Paused);
    EXPECT_FALSE(track(0).getFadeOut());
    // The track is paused, not marked for removal, so it keeps its place on the stack.
    EXPECT_FALSE(track(0).removeWhenStopped);
    // It played through the fade (3 s + 2 s) and no further while paused.
    EXPECT_FLOAT_EQ(track(0).getPlayTime(), 5.0f);
    audio->update(0.5f);
    EXPECT_FLOAT_EQ(track(0).getPlayTime(), 5.0f);
}

TEST_F(AudioRules, VolumeChangesApplyAtOnceAndFadesCarryOnTowardTheNewVolume)
{
    // A fade-in under way heads for the new music volume.
    audio->playMusic(music("Aurora.ogg"), true, 5.0f, 0.0f);
    audio->update(1.25f);
    EXPECT_FLOAT_EQ(track(0).getVolume(), 2.5f);
    // The new volume overwrites the fading track's volume at once. The next update recomputes it
    // from the fade's progress: 2.5 s of 5 s gives half of 40.
    audio->setMusicVolume(40);
    EXPECT_FLOAT_EQ(track(0).getVolume(), 40.0f) << "set at once";
    audio->update(1.25f);
    EXPECT_FLOAT_EQ(track(0).getVolume(), 20.0f) << "half of 40 at half of the fade";

    // A fade-out keeps its starting volume but never rises above the new music volume.
    audio->removeAllMusic();
    audio->setMusicVolume(10);
    audio->playMusic(music("Aurora.ogg"), false, 0.0f, 0.0f);
    // The fade-out still follows its line from 10 (7.5, 5, 2.5, 0), but each value is capped at
    // the new volume of 4, giving 4, 4, 2.5, 0.
    audio->FadeoutAllMusic(2.0f);
    audio->setMusicVolume(4);
    EXPECT_FLOAT_EQ(track(0).getVolume(), 4.0f);
    const std::vector<float> expected = {4.0f, 4.0f, 2.5f, 0.0f};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        audio->update(0.5f);
        EXPECT_FLOAT_EQ(track(0).getVolume(), expected[i]) << "update " << i + 1;
    }

    // Paused tracks get the new volume too.
    ASSERT_EQ(track(0).getStatus(), sf::SoundSource::Paused);
    // Paused tracks take the new volume at once as well.
    audio->setMusicVolume(25);
    EXPECT_FLOAT_EQ(track(0).getVolume(), 25.0f);
}

TEST_F(AudioRules, VolumesAboveTheScaleAreTakenAsFull)
{
    const struct {
        unsigned asked;
        unsigned kept;
    } cases[] = {{0, 0}, {55, 55}, {100, 100}, {101, 100}, {1000, 100}, {4294967295u, 100}};
    audio->playMusic(music("Aurora.ogg"), false, 0.0f, 0.0f);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asked);
        audio->setMusicVolume(c.asked);
        audio->setSoundFXVolume(c.asked);
        EXPECT_EQ(audio->getMusicVolume(), c.kept);
        EXPECT_EQ(audio->getSoundFXVolume(), c.kept);
        // The playing track's volume follows the music volume as soon as it is set.
        EXPECT_FLOAT_EQ(track(0).getVolume(), static_cast<float>(c.kept));
    }
}

TEST_F(AudioRules, StartsWithTheDefaultVolumes)
{
    // These defaults, 10 for music and 25 for effects, are the bases for the expected volumes
    // across these tests.
    EXPECT_EQ(audio->getMusicVolume(), 10u);
    EXPECT_EQ(audio->getSoundFXVolume(), 25u);
    EXPECT_FALSE(audio->isMissionMode());
    EXPECT_TRUE(stack().empty());
}
