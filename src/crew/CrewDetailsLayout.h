#pragma once

#include <SFML/Graphics/Font.hpp>
#include <SFML/System/Vector2.hpp>

// Where the parts of the details panel sit, from the place of the character's name: the panel's
// picture, the history below the name, and the two rows of traits at the panel's foot. Every
// screen that shows the panel places its picture from here, so the trait rows, measured against
// the panel's bottom frame with the font in use, stay inside it whichever font the player chose.
namespace CrewDetailsLayout {

// The size of the panel's texts (and of the names on the plates) in pixels.
unsigned textSize(float pixelsPerUnit);

// The panel picture's top left corner for a name at `name`, and the name's place in a panel
// picture at `panel`.
sf::Vector2f panelPlace(sf::Vector2f name);
sf::Vector2f namePlace(sf::Vector2f panel);

// The lowest a text of the panel may reach: the row above the panel's bottom frame.
float textBottom(float nameY);

// The top of the history's first line.
float historyTop(float nameY);

// The top of trait row `row` (0 the upper, 1 the lower), in whole design units as the panel's
// texts are placed: the lower row's deepest descender ends above the panel's bottom frame, and
// the upper row stands one line of the font above it.
float traitRowTop(float nameY, int row, const sf::Font& font, float pixelsPerUnit);

} // namespace CrewDetailsLayout
