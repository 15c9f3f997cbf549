/*
 * Interprets pointer positions on the sector map: a hit test against the ship's picture, a heading
 * toward a point, and the move and stop orders that follow.
 */
#include "voyage/MapPointer.h"

#include "voyage/Ship.h"

#include <cmath>
#include <cstdlib>

namespace MapPointer {

bool isOverShip(sf::Vector2f ship, sf::Vector2f size, sf::Vector2f point)
{
    const int dy = static_cast<int>(ship.y - point.y);
    const int dx = static_cast<int>(ship.x - point.x);
    // The test is strict. With a 45-unit ship, a whole-unit difference of 22 hits, while 23
    // misses.
    return static_cast<float>(std::abs(dy)) < size.y / 2 && static_cast<float>(std::abs(dx)) < size.x / 2;
}

float headingTowards(sf::Vector2f ship, sf::Vector2f target)
{
    const auto a = static_cast<float>(std::atan2(static_cast<double>(ship.y - target.y), static_cast<double>(ship.x - target.x)));
    // A target straight left of the ship gives atan2(0, positive) = 0, and one straight right
    // gives about 180.1.
    const float degrees = a * 57.32484f;
    return static_cast<float>(std::fmod(static_cast<double>(degrees), 360.0));
}

void sendShip(Ship& ship, sf::Vector2f target)
{
    ship.turning = true;
    // The turn-hold state is cleared, so each order begins its turn afresh.
    ship.turnHeld = false;
    ship.turnHoldUsed = false;
    ship.targetAngle = headingTowards(ship.getPosition(), target);
    ship.turnTime = 0;
    ship.moveShip(target);
}

void stopShip(Ship& ship)
{
    ship.setPosition(ship.getPosition());
    ship.destinationMarker.setPosition(-50.0f, -50.0f);
}

} // namespace MapPointer
