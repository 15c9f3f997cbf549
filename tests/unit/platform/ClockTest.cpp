/*
 * Checks that a GameClock counts microseconds of whatever source setTimeSource installs, and that
 * restart returns the elapsed time and starts again from zero.
 */
#include "platform/Clock.h"

#include <gtest/gtest.h>

TEST(GameClock, MeasuresTheInstalledTimeSource)
{
    ManualTimeSource fake;
    Qor::setTimeSource(&fake);
    GameClock clock;
    fake.advanceMilliseconds(250);
    EXPECT_EQ(clock.elapsedMicroseconds(), 250000);
    EXPECT_EQ(clock.restart(), 250000);
    EXPECT_EQ(clock.elapsedMicroseconds(), 0);
    fake.advance(-5); // time never runs backwards
    EXPECT_EQ(clock.elapsedMicroseconds(), 0);
    // Clears the source so later tests do not read this fake after it goes out of scope.
    Qor::setTimeSource(nullptr);
}
