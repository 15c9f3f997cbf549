/*
 * The cursor sprite and its position, which starts at the origin.
 */
#include "core/SoftwareCursor.h"

namespace Qor {

sf::Sprite cursor;
sf::Vector2<float> cursorLoc(0.0f, 0.0f);

} // namespace Qor
