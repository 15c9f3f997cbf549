/*
 * Checks SectorClock's stepping: at rest it advances on the first step and then every eighth,
 * adding 0.01 day each time; a speed-up shortens the period and grows the increment; the two light
 * indices cycle; and text() joins the jump count and days to one decimal.
 */
#include "voyage/SectorClock.h"

#include <gtest/gtest.h>

namespace {

TEST(SectorClockTest, FirstStepAdvancesAtOnceThenEveryEighthStep)
{
    SectorClock clock;
    float days = 0;
    std::vector<int> advancedAt;
    for (int step = 1; step <= 25; ++step) {
        if (clock.step(days)) advancedAt.push_back(step);
    }
    EXPECT_EQ(advancedAt, (std::vector<int>{1, 9, 17, 25}));
    EXPECT_FLOAT_EQ(days, 0.04f);
}

TEST(SectorClockTest, EightHundredStepsAtRestMakeOneDay)
{
    SectorClock clock;
    float days = 0;
    for (int step = 0; step < 800; ++step) clock.step(days);
    // 800 steps advance at steps 1, 9, up to 793, which is 100 advances of 0.01, one day.
    EXPECT_NEAR(days, 1.0f, 1e-4f);
    EXPECT_EQ(SectorClock::text(3, days), "3-1.0");
}

TEST(SectorClockTest, JumpSpeedUpShortensThePeriodAndGrowsTheIncrement)
{
    struct Case {
        int speedUp;
        double increment;
    };
    for (const Case& c : {Case{1, 0.02}, Case{3, 0.10}, Case{7, 0.50}}) {
        SectorClock clock;
        clock.clockSpeedUp = c.speedUp;
        float days = 0;
        int advances = 0;
        // Ten whole periods always hold ten advances, because the first step advances; speed-up 3
        // gives a period of 5 and 50 steps.
        const int period = 8 - c.speedUp;
        for (int step = 0; step < period * 10; ++step) advances += clock.step(days) ? 1 : 0;
        EXPECT_EQ(advances, 10) << c.speedUp;
        EXPECT_NEAR(days, 10 * c.increment, 1e-4) << c.speedUp;
    }
}

TEST(SectorClockTest, LightsCycleSixteenFramesAndTheSlowOneFollowsTheFast)
{
    SectorClock clock;
    float days = 0;
    auto advanceTimes = [&](int n) {
        while (n > 0) {
            if (clock.step(days)) --n;
        }
    };
    advanceTimes(16);
    EXPECT_EQ(clock.flashIndexFast, 0);
    EXPECT_EQ(clock.flashIndexSlow, 1);
    // Both indices are back at zero after 256 advances, the slow one moving once per 16-advance
    // fast cycle: 16 times 16.
    advanceTimes(256 - 16);
    EXPECT_EQ(clock.flashIndexFast, 0);
    EXPECT_EQ(clock.flashIndexSlow, 0);
}

TEST(SectorClockTest, TextShowsTheJumpCountAndOneDecimal)
{
    EXPECT_EQ(SectorClock::text(3, 12.43f), "3-12.4");
    EXPECT_EQ(SectorClock::text(0, 0.0f), "0-0.0");
    // 0.06 is rounded up to one decimal, giving 0.1.
    EXPECT_EQ(SectorClock::text(12, 0.06f), "12-0.1");
    // The largest 32-bit unsigned count is printed in full.
    EXPECT_EQ(SectorClock::text(4294967295u, 100.0f), "4294967295-100.0");
}

} // namespace
