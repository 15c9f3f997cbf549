#pragma once

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Rect.hpp>

// The fully transparent rectangle around the centre of a frame-shaped image (a panel border
// around a window onto what lies beneath), grown from the centre pixel one row or column at a
// time while the whole new row or column stays transparent. Empty when the centre pixel is not
// fully transparent.
sf::IntRect findClearCentre(const sf::Image& image);
