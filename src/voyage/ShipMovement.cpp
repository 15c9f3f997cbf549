/*
 * Advances the ship each frame. Elapsed time becomes whole milliseconds and a step of ms × engine
 * speed / 2 map units. The ship then either turns toward the destination while flying along its
 * heading, or flies straight at it. position keeps the exact float location and the sprite shows
 * it truncated. animate then chooses the sprite's texture key and the marker's frame.
 */
#include "voyage/Ship.h"

#include "voyage/ShipRules.h"
#include "voyage/ShipStatistics.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double kPi = 3.14159265358979323846;
// The map's heading factor is 180 / 3.14, not 180 / pi: clicks and the opening fly-by use it too.
constexpr double headingFactor = 180.0 / 3.14;

sf::Vector2f truncated(sf::Vector2f point) { return {std::trunc(point.x), std::trunc(point.y)}; }
} // namespace

void Ship::update(int elapsedMicroseconds)
{
    // Sub-millisecond remainders are dropped: 16667 µs is 16 ms, a step of 0.4 units at speed
    // 0.05.
    const int ms = elapsedMicroseconds / 1000;
    const float step = static_cast<float>(ms) * getEngineSpeed() / 2.0f;
    if (turning) {
        stepTurn(ms, step);
    } else {
        stepStraight(step);
    }
    animate(elapsedMicroseconds);
}

void Ship::advanceAlongHeading(float step)
{
    // The ship travels opposite its sprite's rotation: at rotation 0 it moves toward negative x.
    const double heading = (static_cast<double>(sprite.getRotation()) + 180.0) * kPi / 180.0;
    position += sf::Vector2f(static_cast<float>(std::cos(heading)), static_cast<float>(std::sin(heading))) * step;
    if (statistics) {
        statistics->addDistance(step / 400.0f);
    }
    sprite.setPosition(truncated(position));
}

void Ship::stepTurn(int ms, float step)
{
    if (moving) {
        // The turn is re-aimed at the destination, and held while the destination lies inside
        // the ship's turning room (once per turn).
        const double radius = ((360.0 / maxTurnRate) * getEngineSpeed() / (2.0 * kPi)) / 2.0;
        const sf::Vector2f at = sprite.getPosition();
        targetAngle = static_cast<float>(
            std::fmod(std::atan2(at.y - destination.y, at.x - destination.x) * headingFactor, 360.0));
        const double distance = getDistanceToDest();
        const int gap = ShipRules::angleGap(sprite.getRotation(), targetAngle);
        // A hold flies straight without turning to gain room; once a hold ends, turnHoldUsed keeps
        // it from being taken again.
        if (4.0 * radius > distance && !turnHoldUsed && gap > 30) {
            turnHeld = true;
        } else {
            if (turnHeld) {
                turnHoldUsed = true;
            }
            turnHeld = false;
        }
    }

    // A turning ship keeps flying, moving or not and whatever its fuel.
    advanceAlongHeading(step);

    if (turnHeld) {
        return;
    }
    turnTime += static_cast<float>(ms);
    const int gap = ShipRules::angleGap(sprite.getRotation(), targetAngle);
    // The rate is worked out in double: the turn of 30 degrees must take its eight steps, which
    // a float rate, a hair too large, would make seven.
    double rate;
    // Gaps up to 45 degrees turn at a third of the top rate. Larger gaps ease in and out over
    // turnPeriod and peak at turnTime 400.5, and gaps under 90 never go slower than a third.
    if (gap <= 45) {
        rate = maxTurnRate / 3.0;
    } else {
        rate = maxTurnRate * 0.5 * (1.0 + std::sin(kPi * (turnTime - 0.5) / turnPeriod));
        if (gap < 90) {
            rate = std::max(rate, maxTurnRate / 3.0);
        }
    }
    turnRate = static_cast<float>(rate);
    const double turn = rate * ms;
    const double rotation = sprite.getRotation();
    // Snaps to the target when this step would reach it; otherwise turns whichever way shrinks the
    // gap.
    if (turn >= gap) {
        sprite.setRotation(targetAngle);
        turning = false;
        turnTime = 0.0f;
    } else if (ShipRules::angleGap(static_cast<float>(rotation + turn), targetAngle) < gap) {
        sprite.setRotation(static_cast<float>(rotation + turn));
    } else {
        sprite.setRotation(static_cast<float>(rotation - turn));
    }
}

void Ship::stepStraight(float step)
{
    // Running out of fuel stops the ship mid-flight just as arriving does.
    if (truncated(destination) == truncated(position) || fuel <= 0) {
        moving = false;
        turning = false;
        shownTexture = idleTexture;
        return;
    }
    if (!moving) {
        return;
    }
    const sf::Vector2f toGo = destination - position;
    const float length = std::sqrt(toGo.x * toGo.x + toGo.y * toGo.y);
    position += toGo / length * step;
    if (statistics) {
        statistics->addDistance(step / 400.0f);
    }
    // Snaps when the truncated offset measured before this step sums under 3 units; for example
    // (2.6, 0.4) gives 2.
    if (std::fabs(std::trunc(toGo.x)) + std::fabs(std::trunc(toGo.y)) < 3.0f) {
        position = destination;
    }
    sprite.setPosition(truncated(position));
}

void Ship::animate(int elapsedMicroseconds)
{
    frameTimer += elapsedMicroseconds;
    const bool underWay = jumping || moving || turning;
    // Idle frames last three times as long (249900 µs), and resetting the timer drops any excess
    // time.
    const std::int32_t threshold = underWay ? frameTime : 3 * frameTime;
    if (frameTimer >= threshold) {
        frameTimer = 0;
        frameIndex = (frameIndex + 1) % 3;
    }
    shownTexture = underWay ? movingFrames[frameIndex] : idleFrames[frameIndex];

    markerFrameTimer += elapsedMicroseconds;
    if (markerFrameTimer >= markerFrameTime) {
        markerFrameTimer = 0;
        markerFrameIndex = (markerFrameIndex + 1) % static_cast<std::int32_t>(markerFrames.size());
    }
}
