// The sliders' press formulas and the knob positions a refresh gives.
#include "screens/settings/SliderMath.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

TEST(VolumeSlider, PressAlongTheTrackFollowsTheCurve)
{
    struct Case {
        float t;
        unsigned volume;
    };
    const Case cases[] = {{0.0f, 0}, {0.5f, 15}, {0.25f, 2}, {0.9f, 75}, {1.0f, 100}, {-0.2f, 0}, {1.3f, 100}};
    for (const Case& c : cases) {
        EXPECT_EQ(SliderMath::volumeAt(c.t), c.volume) << "t = " << c.t;
    }
}

TEST(TextSpeedSlider, TheWholeTrackGivesThreeToTenAtEvenSteps)
{
    struct Case {
        float t;
        int wordsPerSecond;
    };
    // One step is a seventh of the track; a press takes the nearest step.
    const Case cases[] = {{0.0f, 3},  {0.07f, 3},  {0.075f, 4}, {1.0f / 7, 4}, {0.5f, 7}, {0.7f, 8},
                          {0.85f, 9}, {0.93f, 10}, {1.0f, 10},  {-0.3f, 3},    {1.4f, 10}};
    for (const Case& c : cases) {
        EXPECT_EQ(SliderMath::wordsPerSecondAt(c.t), c.wordsPerSecond) << "t = " << c.t;
    }
}

TEST(TextSpeedSlider, TheKnobStandsWhereItsValueIsAndReadsBackAsIt)
{
    EXPECT_FLOAT_EQ(SliderMath::wordsPerSecondKnobFraction(3), 0.0f);
    EXPECT_FLOAT_EQ(SliderMath::wordsPerSecondKnobFraction(10), 1.0f) << "the fastest speed at the right end";
    EXPECT_NEAR(SliderMath::wordsPerSecondKnobFraction(6), 3.0f / 7, 1e-6f);
    // Values outside 3-10 (an older file) stand at the nearer end rather than off the track.
    EXPECT_FLOAT_EQ(SliderMath::wordsPerSecondKnobFraction(0), 0.0f);
    EXPECT_FLOAT_EQ(SliderMath::wordsPerSecondKnobFraction(200), 1.0f);
    for (int words = 3; words <= 10; ++words) {
        const float t = SliderMath::wordsPerSecondKnobFraction(static_cast<std::uint8_t>(words));
        EXPECT_EQ(SliderMath::wordsPerSecondAt(t), words);
    }
}

TEST(SliderKnobs, RefreshPlacesKnobsByTheInverseOfThePressFormulas)
{
    EXPECT_NEAR(SliderMath::volumeKnobFraction(10), 0.4276f, 1e-4f);
    EXPECT_NEAR(SliderMath::volumeKnobFraction(25), 0.5996f, 1e-4f);
    EXPECT_NEAR(SliderMath::volumeKnobFraction(50), 0.7743f, 1e-4f);
    EXPECT_FLOAT_EQ(SliderMath::volumeKnobFraction(0), 0.0f);
    EXPECT_FLOAT_EQ(SliderMath::volumeKnobFraction(100), 1.0f);

    // A knob put back by a refresh reads back as the same value when pressed there.
    for (unsigned volume = 0; volume <= 100; ++volume) {
        const float t = SliderMath::volumeKnobFraction(volume);
        const unsigned back = SliderMath::volumeAt(t + 1e-5f);
        EXPECT_TRUE(back == volume || back == volume + 1) << volume;
    }
}

TEST(SliderTrack, FractionAndKnobPositionStayOnTheTrack)
{
    EXPECT_FLOAT_EQ(SliderMath::trackFraction(350.0f, 300.0f, 400.0f), 0.5f);
    EXPECT_FLOAT_EQ(SliderMath::trackFraction(250.0f, 300.0f, 400.0f), 0.0f);
    EXPECT_FLOAT_EQ(SliderMath::trackFraction(450.0f, 300.0f, 400.0f), 1.0f);
    EXPECT_FLOAT_EQ(SliderMath::trackFraction(300.0f, 300.0f, 300.0f), 0.0f) << "a track of no width";
    EXPECT_FLOAT_EQ(SliderMath::knobX(0.3f, 320.0f, 420.0f), 350.0f);
}

} // namespace
