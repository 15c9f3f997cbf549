/*
 * Tests a point against an SFML sprite, using its global bounds and its position.
 */
#include "core/ScreenMath.h"

namespace Qor {

bool isCoordsInBounds(const sf::Sprite& sprite, float x, float y)
{
    const sf::Vector2f position = sprite.getPosition();
    const sf::FloatRect bounds = sprite.getGlobalBounds();
    return y <= position.y + bounds.height && y >= bounds.top && x >= bounds.left && x <= position.x + bounds.width;
}

} // namespace Qor
