/*
 * Keeps the crew palette in a function-local static, created on first use, which both functions
 * read and replace.
 */
#include "core/CrewPalette.h"

#include <utility>

namespace {
std::vector<sf::Color>& storedPalette()
{
    static std::vector<sf::Color> palette;
    return palette;
}
} // namespace

namespace Qor {
const std::vector<sf::Color>& crewPalette()
{
    return storedPalette();
}

void setCrewPalette(std::vector<sf::Color> colours)
{
    storedPalette() = std::move(colours);
}
} // namespace Qor
