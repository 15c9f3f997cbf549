#pragma once

#include <SFML/Graphics/Rect.hpp>
#include <SFML/System/Vector2.hpp>

#include <optional>

// Where a light jump leaves the sector: the heading out of the edge the ship is beyond, and the
// turn the ship makes first when it points too far away from it.
namespace JumpCourse {

// The exit heading in degrees, from the first edge of `area` the ship is on or beyond, tested
// left (0), right (180), top (90), bottom (270); 0 inside the area.
float exitHeading(sf::Vector2f ship, const sf::FloatRect& area);

// The angular distance, 0 to 180 whole degrees, between two headings that differ by `degrees`
// (cut to whole degrees first).
int angularDistance(float degrees);

// The heading the ship turns to before it jumps, or none when its rotation is within 60 degrees
// of the exit heading: of the two headings 75 degrees either side of the exit, the nearer one.
std::optional<float> preJumpTurn(float rotation, float exitHeading);

} // namespace JumpCourse
