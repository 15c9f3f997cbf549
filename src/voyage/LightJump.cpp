/*
 * Carries a light jump through start, turn and timed arrival, coordinated through Sector flags.
 * jumping asks for the jump, jumpTurnStarted marks start as done, and jumpTimerStarted marks the
 * arrival timer as scheduled. step must run each map step to move the stages on. Both timers
 * capture their jump's serial, and complete ignores stale ones, so each jump reaches arrive at
 * most once.
 */
#include "voyage/LightJump.h"

#include "core/TimerManager.h"
#include "platform/LoggerManager.h"
#include "voyage/JumpCourse.h"
#include "voyage/Player.h"
#include "voyage/Sector.h"

#include <SFML/System/Time.hpp>

LightJump::LightJump(Sector& sector, Player& player, std::function<void()> arrive)
    : sector(sector), player(player), arrive(std::move(arrive))
{
}

LightJump::~LightJump()
{
    // The timers capture this, so they are cleared before the object goes away.
    TimerManager::getInstance()->clearTimersOf(this);
}

void LightJump::step()
{
    if (sector.jumping && !sector.jumpTurnStarted) {
        start();
    }
    // Scheduled only once the ship's turn is over, and only once per jump.
    if (sector.jumping && sector.jumpTurnStarted && !player.ship.turning && !sector.jumpTimerStarted) {
        sector.jumpTimerStarted = true;
        const std::uint64_t jump = serial;
        TimerManager::getInstance()->createTimer([this, jump] { complete(jump); },
                                                 sf::milliseconds(sector.jumpDelayMs), this);
    }
}

void LightJump::start()
{
    ++serial;
    Ship& ship = player.ship;
    sector.jumpTurnStarted = true;
    // The ship halts where it is, and its destination marker moves off the map to (-50, -50).
    ship.setPosition(ship.getPosition());
    ship.destinationMarker.setPosition(-50, -50);
    ship.jumpSpeed = ship.jumpStartSpeed;
    ship.jumping = true;

    const std::uint64_t jump = serial;
    TimerManager::getInstance()->createTimer(
        [this, jump] {
            // Gives way if the jump was cancelled or restarted, has already arrived, or its
            // regular arrival timer is already set.
            if (jump != serial || !sector.jumping || sector.jumpTimerStarted) {
                return;
            }
            getStarlog() << "Jump turning failed. Skipping to next sector." << std::endl;
            complete(jump);
        },
        sf::milliseconds(fallbackMs), this);

    const float heading = JumpCourse::exitHeading(ship.getPosition(), sector.jumpArea);
    // No turn is set when the ship already points within 60 degrees of the exit, so the next step
    // schedules the arrival at once.
    if (const auto turn = JumpCourse::preJumpTurn(ship.getRotation(), heading)) {
        ship.turning = true;
        ship.turnTime = 0;
        ship.targetAngle = *turn;
    }
    stopThrusters();
}

void LightJump::complete(std::uint64_t jump)
{
    // A timer of a jump that was called off, or the other timer of a jump that already arrived.
    if (jump != serial || !sector.jumping) {
        return;
    }
    // The flags are reset before arrive runs, so the new sector starts with no jump under way.
    player.addJumps(1);
    resetFlags();
    stopThrusters();
    arrive();
}

void LightJump::cancel()
{
    TimerManager::getInstance()->clearTimersOf(this);
    // Bumping the serial makes any callback still carrying the old number do nothing.
    ++serial;
    resetFlags();
}

void LightJump::resetFlags()
{
    sector.jumpTurnStarted = false;
    sector.jumpTimerStarted = false;
    sector.jumping = false;
    player.ship.jumping = false;
    player.ship.turning = false;
}

void LightJump::stopThrusters()
{
    // A ship with no sounds attached is simply left silent.
    if (ShipSounds* sounds = player.ship.sounds()) {
        sounds->silenceThrusters();
    }
}
