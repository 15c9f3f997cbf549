#pragma once

#include <SFML/System/Vector2.hpp>

namespace Qor {

// Top-left corner of a tooltip box of `size` anchored at (x, y), in design units: centred above
// the anchor, `offsetY` above it. A box that would cross the left edge starts at the anchor
// instead; one that then crosses the right edge of the 640-unit screen ends at the anchor
// instead; one that would cross the top edge is placed at 2.
sf::Vector2f placeTooltip(float x, float y, sf::Vector2f size, float offsetY);

} // namespace Qor
