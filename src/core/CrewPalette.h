#pragma once

#include <SFML/Graphics/Color.hpp>

#include <vector>

namespace Qor {
// The colours crew names are drawn in (read by the crew code from its palette file). Empty
// until set. Main thread only: the answer refers to the stored list, which setCrewPalette
// replaces.
const std::vector<sf::Color>& crewPalette();
void setCrewPalette(std::vector<sf::Color> colours);
} // namespace Qor
