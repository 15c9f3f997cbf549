#pragma once

#include <SFML/Graphics/Color.hpp>

namespace Qor {
// Gives the registered text `textId` the outline that keeps a text of fill `fill` readable
// (the rule of Qor::luminanceOutline: dark fills get a light grey outline). A missing id is
// logged by the text registry and changes nothing that any text shows.
void setLuminanceOutline(int textId, sf::Color fill);
} // namespace Qor
