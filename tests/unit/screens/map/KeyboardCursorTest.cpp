/*
 * Checks how KeyboardCursor turns held arrow keys into a move per step, and how it updates the
 * cursorSpeed and cursorAccelerating fields of a SectorWorld's sector. The fixture points Qor's
 * time source at a ManualTimeSource for the fixture's lifetime and clears it in the destructor.
 * Each step helper call moves the cursor first and then advances the clock 50 ms, so growth in
 * speed depends on how long keys have been held.
 */
#include "screens/map/KeyboardCursor.h"

#include "support/SectorWorld.h"

#include <gtest/gtest.h>

namespace {

class KeyboardCursorTest : public ::testing::Test {
protected:
    KeyboardCursorTest() { Qor::setTimeSource(&clock); }
    ~KeyboardCursorTest() override { Qor::setTimeSource(nullptr); }

    // One step 50 ms after the last.
    sf::Vector2f step(KeyboardCursor::HeldKeys keys)
    {
        const sf::Vector2f move = cursor.step(keys);
        clock.advanceMilliseconds(50);
        return move;
    }

    ManualTimeSource clock;
    SectorWorld world;
    // Declared after world, so world.sector already exists when the cursor is bound to it.
    KeyboardCursor cursor{world.sector};
};

KeyboardCursor::HeldKeys keys(bool up, bool down, bool left, bool right)
{
    return {.up = up, .down = down, .left = left, .right = right};
}

TEST_F(KeyboardCursorTest, AHeldKeySpeedsTheCursorUpByTheTimeSpentSteering)
{
    // The first four steps move 2, 2.25, 2.75 and 3.5. Each step's gain is 0.25 more than the one
    // before.
    const float expected[] = {2, 2.25f, 2.75f, 3.5f};
    for (float distance : expected) {
        EXPECT_EQ(step(keys(true, false, false, false)), sf::Vector2f(0, -distance));
    }
    for (int i = 0; i < 20; ++i) step(keys(true, false, false, false));
    EXPECT_GE(world.sector.cursorSpeed, 18.0f);
    // The upper bound works out to 18 + 7.5 = 25.5.
    EXPECT_LT(world.sector.cursorSpeed, 18.0f + 0.005f * 50 * 30) << "it stops growing once past the top";
    const float top = world.sector.cursorSpeed;
    step(keys(true, false, false, false));
    EXPECT_FLOAT_EQ(world.sector.cursorSpeed, top);

    EXPECT_EQ(step(keys(false, false, false, false)), sf::Vector2f(0, 0));
    EXPECT_FLOAT_EQ(world.sector.cursorSpeed, 2) << "released keys bring it back to rest";
    EXPECT_FALSE(world.sector.cursorAccelerating);
}

TEST_F(KeyboardCursorTest, OpposingKeysOfAnAxis)
{
    // From rest, opposing keys cancel. Once moving, the outcome depends on which way the cursor
    // already travels, as the next two cases show.
    EXPECT_EQ(step(keys(true, true, false, false)), sf::Vector2f(0, 0)) << "both from rest cancel";

    step(keys(false, true, false, false));
    EXPECT_GT(step(keys(true, true, false, false)).y, 0) << "moving down, Up as well keeps it going down";

    step(keys(false, false, false, false));
    step(keys(true, false, false, false));
    EXPECT_EQ(step(keys(true, true, false, false)).y, 0) << "moving up, Down as well stops it";

    const sf::Vector2f diagonal = step(keys(false, false, true, true));
    EXPECT_EQ(diagonal.x, 0) << "left and right from rest cancel too";
}

} // namespace
