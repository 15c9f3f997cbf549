#pragma once

#include <SFML/Graphics/Sprite.hpp>

// The small arithmetic of the screens: whether a point hits a sprite, and clamping and
// blending values.
namespace Qor {

// Whether (x, y) lies on the sprite, edges included. The left and top edges are the global
// bounds' own; the right and bottom edges are measured from the sprite's position.
bool isCoordsInBounds(const sf::Sprite& sprite, float x, float y);

// low when value < low, else value when value < high, else high.
template <typename T>
inline T clamp(T value, T low, T high)
{
    if (value < low) {
        return low;
    }
    if (value < high) {
        return value;
    }
    return high;
}

template <typename T, typename U>
inline T lerp(const T& a, const T& b, const U& t)
{
    return a + t * (b - a);
}

} // namespace Qor
