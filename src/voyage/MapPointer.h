#pragma once

#include <SFML/System/Vector2.hpp>

class Ship;

// What a click or a movement of the pointer means on the sector map, away from the buttons and
// panels of the status overlay: over the ship, or a place to fly to.
namespace MapPointer {

// The point is over a ship whose picture, centred on `ship`, is `size` large: each difference is
// cut to whole units before it is compared, so 22.9 units beside a 45-unit ship still counts.
bool isOverShip(sf::Vector2f ship, sf::Vector2f size, sf::Vector2f point);

// The rotation that points a ship at `target`: atan2 in degrees by the factor 180 / 3.14 the
// ship's own turns use, kept within (-360, 360) with the sign of the angle.
float headingTowards(sf::Vector2f ship, sf::Vector2f target);

// A move order: the ship turns toward the point and flies there.
void sendShip(Ship& ship, sf::Vector2f target);
// A click on the ship: it stops where it is and its destination marker leaves the map.
void stopShip(Ship& ship);

} // namespace MapPointer
