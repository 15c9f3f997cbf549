#pragma once

#include "presentation/widgets/Button.h"

#include <SFML/System/Vector2.hpp>

// The middle of a button, in design units; its box holds right and bottom edges in place of
// width and height.
inline sf::Vector2f centreOf(const Button& button)
{
    const sf::FloatRect box = button.getbBox();
    return {(box.left + box.width) / 2, (box.top + box.height) / 2};
}
