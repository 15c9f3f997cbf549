// The end screen's grey levels over time: fade in from black, fade out to black, never outside
// 0..255 however late the clock is read.
#include "screens/end/EndFade.h"

#include <gtest/gtest.h>

namespace {

struct GreyCase {
    double seconds;
    int grey;
};

TEST(EndFade, FadeInBrightensAt170PerSecondThenShowsThePicture)
{
    const GreyCase cases[] = {
        {0.0, 0},   {0.01, 1},   {0.5, 85},  {0.8, 136}, {1.0, 170},
        {1.49, 253}, {1.4999, 254}, {1.5, 255}, {2.0, 255}, {600.0, 255},
    };
    for (const GreyCase& c : cases) {
        EXPECT_EQ(EndFade::fadeInGrey(c.seconds), c.grey) << "at " << c.seconds << " s";
    }
}

TEST(EndFade, FadeOutDarkensAt170PerSecondAndStopsAtBlack)
{
    const GreyCase cases[] = {
        {0.0, 255}, {0.1, 238}, {0.5, 170}, {1.0, 85}, {1.49, 1},
        // Read after the loop's last test: held at black, never wrapped to a bright grey.
        {1.5, 0},   {1.51, 0},  {1.6, 0},   {3.0, 0},
    };
    for (const GreyCase& c : cases) {
        EXPECT_EQ(EndFade::fadeOutGrey(c.seconds), c.grey) << "at " << c.seconds << " s";
    }
}

} // namespace
