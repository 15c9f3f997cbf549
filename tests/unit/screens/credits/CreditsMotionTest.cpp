// The credits roll's per-step motion: one unit up until the end, then back to the start; the
// star layers drift and wrap by 512 once above the wrap line.
#include "screens/credits/CreditsMotion.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(CreditsMotion, RollRunsUpToItsEndThenStartsAgain)
{
    const int rollEnd = 5;
    int scrollPos = 0;
    std::vector<int> positions;
    int total = 0;
    for (int step = 0; step < 13; ++step) {
        const int move = CreditsMotion::rollStep(scrollPos, rollEnd);
        scrollPos += move;
        total += move;
        positions.push_back(scrollPos);
    }
    // The step that finds the end moves back and does not advance.
    const std::vector<int> expected = {1, 2, 3, 4, 5, 0, 1, 2, 3, 4, 5, 0, 1};
    EXPECT_EQ(positions, expected);
    // Moves add up to where the roll is: the views come back exactly to their start.
    EXPECT_EQ(total, scrollPos);
}

TEST(CreditsMotion, RollMovesByTheWholeDistanceWhenFoundAtOrPastItsEnd)
{
    EXPECT_EQ(CreditsMotion::rollStep(0, 0), 0);
    EXPECT_EQ(CreditsMotion::rollStep(0, 1), 1);
    EXPECT_EQ(CreditsMotion::rollStep(700, 700), -700);
    EXPECT_EQ(CreditsMotion::rollStep(701, 700), -701);
}

TEST(CreditsMotion, StarCentresRiseByOneAndWrapBelow180)
{
    struct Case {
        float before;
        float after;
    };
    const Case cases[] = {
        {446.0f, 445.0f}, {181.0f, 180.0f}, {180.0f, 179.0f},
        {179.0f, 690.0f}, {179.5f, 690.5f}, {-400.0f, 111.0f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(CreditsMotion::starCentreAfterMove(c.before), c.after) << "from " << c.before;
    }
}

TEST(CreditsMotion, StarCentreSettlesBetween179And690)
{
    float centre = 180.0f;
    for (int step = 0; step < 2000; ++step) {
        centre = CreditsMotion::starCentreAfterMove(centre);
        ASSERT_GE(centre, 179.0f);
        ASSERT_LE(centre, 690.0f);
    }
}

} // namespace
