#pragma once

#include <SFML/Graphics/Color.hpp>

// The colours of the mission screen in each text mode (0 "Green", 1 "Amber", 2 "Inverted";
// any other value is shown as Green).
namespace MissionPalette {

enum class OptionState { Open, Locked, Highlighted };

sf::Color text(int textMode);
sf::Color option(int textMode, OptionState state);
// An option not chosen once its set is answered: its colour halved.
sf::Color dimmed(sf::Color colour);
// The outline that keeps a coloured run readable on the background, or transparent for none.
sf::Color runOutline(int textMode, sf::Color run);

} // namespace MissionPalette
