#pragma once

#include <SFML/Graphics/Sprite.hpp>
#include <SFML/System/Vector2.hpp>

namespace Qor {

// The software cursor: its sprite (textured and drawn by Game) and its position in logical
// units (0-639 x 0-359), where clicks are tested. Main thread only.
extern sf::Sprite cursor;
extern sf::Vector2<float> cursorLoc;

} // namespace Qor
