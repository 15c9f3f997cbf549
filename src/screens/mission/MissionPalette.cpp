/*
 * Maps the mission text mode to colours for the text, the option lines and the outlines. Mode 2
 * counts as inverted, dark ink for the light background; unlisted modes fall back to the default
 * palette.
 */
#include "screens/mission/MissionPalette.h"

namespace MissionPalette {

namespace {

bool inverted(int textMode) { return textMode == 2; }

} // namespace

sf::Color text(int textMode)
{
    switch (textMode) {
    case 1:
        return sf::Color(185, 128, 0);
    case 2:
        return sf::Color(12, 12, 12);
    default:
        return sf::Color(0, 255, 0);
    }
}

sf::Color option(int textMode, OptionState state)
{
    if (inverted(textMode)) {
        switch (state) {
        case OptionState::Open:
            return sf::Color(0, 0, 255);
        case OptionState::Locked:
            return sf::Color(0, 0, 127);
        case OptionState::Highlighted:
            return sf::Color(92, 92, 255);
        }
    }
    // In the default palette, Highlighted falls through to white.
    switch (state) {
    case OptionState::Open:
        return sf::Color(16, 101, 192);
    case OptionState::Locked:
        return sf::Color(8, 50, 96);
    case OptionState::Highlighted:
        break;
    }
    return sf::Color(255, 255, 255);
}

sf::Color dimmed(sf::Color colour)
{
    // Each channel is halved and truncated, so 255 becomes 127, and alpha is forced to opaque.
    return sf::Color(static_cast<sf::Uint8>(colour.r * 0.5), static_cast<sf::Uint8>(colour.g * 0.5),
                     static_cast<sf::Uint8>(colour.b * 0.5), 255);
}

sf::Color runOutline(int textMode, sf::Color run)
{
    // Green weighs 3, red 2 and blue 1. White gives 255, which is above 205 and gets a dark
    // outline in mode 2; black gives 0, which gets a light grey one elsewhere.
    const int luminance = (2 * run.r + 3 * run.g + run.b) / 6;
    if (inverted(textMode)) {
        return luminance > 205 ? sf::Color(12, 12, 12) : sf::Color::Transparent;
    }
    return luminance < 50 ? sf::Color(200, 200, 200) : sf::Color::Transparent;
}

} // namespace MissionPalette
