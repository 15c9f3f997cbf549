#pragma once

#include <SFML/Graphics/Color.hpp>

// The colours of the details panel's texts. The name keeps the character's own colour; the
// history follows the text mode the player chose: amber in "Amber" mode, green in "Green" and
// "Inverted" alike (the panel has its own dark background in every mode); traits and role titles
// are plain white.
namespace DetailsTextColours {

sf::Color history(int textMode);
sf::Color plain();
// The chosen text mode (0 "Green", 1 "Amber", 2 "Inverted"); 0 before the settings are read,
// and for a negative value.
int activeTextMode();

} // namespace DetailsTextColours
