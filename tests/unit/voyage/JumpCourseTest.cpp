/*
 * Checks JumpCourse, the geometry of a light jump: which way the ship leaves the jump area,
 * whether it must turn aside first, and how far apart two angles are on the circle.
 */
#include "voyage/JumpCourse.h"

#include <gtest/gtest.h>

namespace {

// Edges at x 45 and 595 and at y 45 and 315.
const sf::FloatRect kJumpArea(45, 45, 550, 270);

TEST(JumpCourse, TheExitHeadingComesFromTheFirstEdgeTheShipIsBeyond)
{
    struct Case {
        sf::Vector2f ship;
        float heading;
        const char* where;
    };
    // The corner cases show that left is tested before top and right before bottom. A ship inside
    // the area falls back to heading 0.
    const Case cases[] = {
        {{45, 160}, 0, "on the left edge"},
        {{595, 160}, 180, "on the right edge"},
        {{300, 45}, 90, "on the top edge"},
        {{300, 315}, 270, "on the bottom edge"},
        {{20, 20}, 0, "a corner beyond left and top takes the left"},
        {{620, 340}, 180, "a corner beyond right and bottom takes the right"},
        {{300, 160}, 0, "inside the area"},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(JumpCourse::exitHeading(c.ship, kJumpArea), c.heading) << c.where;
    }
}

TEST(JumpCourse, TheShipTurnsAsideOnlyWhenItPointsMoreThanSixtyDegreesAway)
{
    struct Case {
        float rotation;
        float heading;
        bool turns;
        float target;
    };
    // The target is the heading plus or minus 75, whichever is nearer the rotation, with ties
    // going to plus. For rotation 300 and heading 180, 255 is 45 away and 105 is 165 away.
    const Case cases[] = {
        {0, 0, false, 0},      // pointing out already
        {60.9f, 0, false, 0},  // cut to 60 whole degrees
        {61, 0, true, 75},     // nearer to +75
        {180, 0, true, 75},    // both sides 105 away: +75
        {10, 90, true, 15},    // top edge: 15 is 5 away, 165 is 155 away
        {-100, 0, true, -75},  // nearer to -75, which keeps its sign
        {300, 180, true, 255}, // right edge from below
        {-30, 270, false, 0},  // -30 and 270 are 60 apart
    };
    for (const Case& c : cases) {
        const auto turn = JumpCourse::preJumpTurn(c.rotation, c.heading);
        ASSERT_EQ(turn.has_value(), c.turns) << "rotation " << c.rotation << " heading " << c.heading;
        if (c.turns) {
            EXPECT_FLOAT_EQ(*turn, c.target) << "rotation " << c.rotation << " heading " << c.heading;
        }
    }
}

TEST(JumpCourse, AngularDistanceWrapsAroundTheCircle)
{
    // The result is the shorter way round, so 350 and -350 both give 10.
    EXPECT_EQ(JumpCourse::angularDistance(350), 10);
    EXPECT_EQ(JumpCourse::angularDistance(-350), 10);
    EXPECT_EQ(JumpCourse::angularDistance(180), 180);
    EXPECT_EQ(JumpCourse::angularDistance(370), 10) << "a whole turn more";
    EXPECT_EQ(JumpCourse::angularDistance(60.9f), 60) << "cut to whole degrees first";
}

} // namespace
