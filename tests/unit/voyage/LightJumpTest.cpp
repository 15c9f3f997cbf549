// The light jump without a map screen: the turn toward the sector's edge, the pause after it,
// the five-second fallback when the turn never ends, the thrusters silenced, and a jump called
// off whose timers never complete a later one.
#include "support/LogCapture.h"
#include "support/SectorWorld.h"
#include "support/VoyageFakes.h"

#include "core/TimerManager.h"
#include "voyage/LightJump.h"
#include "voyage/Player.h"

#include <gtest/gtest.h>

namespace {

class LightJumpTest : public ::testing::Test {
protected:
    LightJumpTest()
    {
        TimerManager::deleteInstance();
        player.ship.setSurroundings(&sounds);
        // At the left edge, nose pointing right: the ship must turn before it jumps.
        player.ship.setPosition({20, 150});
        player.ship.rotateShip(180);
    }
    ~LightJumpTest() override { TimerManager::deleteInstance(); }

    // Runs the map's share of the jump for `ms` milliseconds of game time, in 10 ms steps.
    void run(int ms)
    {
        for (int elapsed = 0; elapsed < ms; elapsed += 10) {
            world.clock.advanceMilliseconds(10);
            TimerManager::getInstance()->updateTimers();
            jump.step();
        }
    }

    void press()
    {
        world.sector.jumping = true;
        jump.step();
    }

    // Before the world, so that they outlive the ship that points at them.
    FakeShipSurroundings sounds;
    SectorWorld world;
    Player& player = world.player;
    int arrivals = 0;
    LightJump jump{world.sector, player, [this] { ++arrivals; }};
};

TEST_F(LightJumpTest, TheJumpArrivesTheSectorsDelayAfterTheTurnEnds)
{
    sounds.thrusterPlaying = true;
    const int jumps = player.totalJumpsMade;
    press();
    ASSERT_TRUE(player.ship.turning) << "pointing away from the edge, the ship turns first";
    EXPECT_EQ(sounds.thrusterStops, 1) << "the thrusters fall silent as the jump starts";
    EXPECT_TRUE(player.ship.jumping);

    run(2000);
    EXPECT_EQ(arrivals, 0) << "no arrival while the ship is still turning";
    player.ship.turning = false; // the turn ends
    run(world.sector.jumpDelayMs - 20);
    EXPECT_EQ(arrivals, 0);
    run(40);
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(player.totalJumpsMade, jumps + 1) << "the jump counts in the profile";
    EXPECT_FALSE(world.sector.jumping);
    EXPECT_FALSE(player.ship.jumping);

    run(LightJump::fallbackMs);
    EXPECT_EQ(arrivals, 1) << "the fallback timer of a jump that arrived does nothing";
}

TEST_F(LightJumpTest, ATurnThatNeverEndsArrivesFiveSecondsAfterTheStart)
{
    LogCapture log;
    press();
    ASSERT_TRUE(player.ship.turning);
    run(LightJump::fallbackMs - 20);
    EXPECT_EQ(arrivals, 0);
    run(40);
    EXPECT_EQ(arrivals, 1);
    EXPECT_TRUE(log.contains("Jump turning failed. Skipping to next sector."));
    EXPECT_FALSE(player.ship.turning);
}

TEST_F(LightJumpTest, AJumpCalledOffNeverArrivesAndItsTimersLeaveTheNextJumpAlone)
{
    press();
    run(1000);
    jump.cancel();
    EXPECT_FALSE(world.sector.jumping);
    EXPECT_FALSE(player.ship.jumping);
    run(LightJump::fallbackMs + 1000);
    EXPECT_EQ(arrivals, 0);

    // A second jump: the first one's fallback would have fired 4 s into it.
    press();
    run(LightJump::fallbackMs - 20);
    EXPECT_EQ(arrivals, 0);
    run(40);
    EXPECT_EQ(arrivals, 1);
}

} // namespace
