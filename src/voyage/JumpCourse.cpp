/*
 * Works out a light jump's exit heading from the edge the ship has reached and, from that heading,
 * an optional turn before the jump. Angles are compared in whole degrees.
 */
#include "voyage/JumpCourse.h"

#include <cmath>
#include <cstdlib>

namespace JumpCourse {

namespace {
constexpr int kNoTurnWithin = 60;
constexpr float kTurnAside = 75;
} // namespace

float exitHeading(sf::Vector2f ship, const sf::FloatRect& area)
{
    if (ship.x <= area.left) {
        return 0;
    }
    if (ship.x >= area.left + area.width) {
        return 180;
    }
    if (ship.y <= area.top) {
        return 90;
    }
    if (ship.y >= area.top + area.height) {
        return 270;
    }
    // Inside the area, the heading falls back to the left edge's 0.
    return 0;
}

int angularDistance(float degrees)
{
    const int whole = static_cast<int>(degrees);
    // Folds a whole-degree difference into 0 to 180. For example, 350 gives |180 - |350 - 180|| =
    // 10, and -200 gives 160.
    return std::abs(180 - std::abs(std::abs(whole) - 180));
}

std::optional<float> preJumpTurn(float rotation, float heading)
{
    if (angularDistance(rotation - heading) <= kNoTurnWithin) {
        return std::nullopt;
    }
    const int towardsAbove = angularDistance(rotation - (heading + kTurnAside));
    const int towardsBelow = angularDistance(rotation - (heading - kTurnAside));
    // A tie goes to heading + 75. For example, rotation 180 with heading 0 is 105 from both
    // candidates, so the target is 75.
    const float target = towardsAbove > towardsBelow ? heading - kTurnAside : heading + kTurnAside;
    // fmod keeps the sign, so heading 0 turning below gives -75, not 285.
    return static_cast<float>(std::fmod(static_cast<double>(target), 360.0));
}

} // namespace JumpCourse
