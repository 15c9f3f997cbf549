/*
 * Turns the held keys into a cursor move for each step. Direction, speed and the accelerating flag
 * live in the sector, so they persist between steps.
 */
#include "screens/map/KeyboardCursor.h"

#include "voyage/Sector.h"

namespace {

constexpr float kRestingSpeed = 2;
constexpr float kSpeedUpPerMs = 0.005f;

// One axis: a key that reverses the motion stops it, else it steers; answers whether it steered.
bool steer(float& velocity, bool towardsLess, bool towardsMore)
{
    // Moving at +1 with only the less key held stops for one step, then turns to -1 on the next;
    // both keys held from rest leave 0 but still count as steering.
    bool steered = false;
    if (towardsLess) {
        if (velocity > 0) {
            velocity = 0;
        } else {
            velocity = -1;
            steered = true;
        }
    }
    if (towardsMore) {
        if (velocity < 0) {
            velocity = 0;
        } else {
            velocity = 1;
            steered = true;
        }
    }
    if (!steered) {
        velocity = 0;
    }
    return steered;
}

} // namespace

sf::Vector2f KeyboardCursor::step(const HeldKeys& keys)
{
    sf::Vector2f& direction = sector.cursorDirection;
    const bool vertical = steer(direction.y, keys.up, keys.down);
    const bool horizontal = steer(direction.x, keys.left, keys.right);
    if (!vertical && !horizontal) {
        sector.cursorSpeed = kRestingSpeed;
        sector.cursorAccelerating = false;
    }
    if (direction.x == 0 && direction.y == 0) {
        return {0, 0};
    }
    if (!sector.cursorAccelerating) {
        sector.cursorAccelerating = true;
        steeringClock.restart();
    }
    if (sector.cursorSpeed < sector.cursorMaxSpeed) {
        // Each step adds 0.005 per whole millisecond since steering began, so at 100 ms it adds
        // 0.5 at once; the cap is checked before adding, so the last addition may pass
        // cursorMaxSpeed.
        sector.cursorSpeed += kSpeedUpPerMs * static_cast<float>(steeringClock.elapsedMicroseconds() / 1000);
    }
    return direction * sector.cursorSpeed;
}
