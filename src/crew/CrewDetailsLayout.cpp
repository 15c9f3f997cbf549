#include "crew/CrewDetailsLayout.h"

#include "crew/FontLineMetrics.h"

#include <cmath>

namespace {

// The name stands 11 units right of the panel picture's left edge and 13 below its top, clear of
// the frame's top band.
const sf::Vector2f kNameInPanel(11, 13);
// The panel picture's frame line runs along its row 159; texts end on the row above at the latest.
constexpr float kLowestTextRow = 158;
constexpr float kHistoryBelowName = 16;

} // namespace

namespace CrewDetailsLayout {

unsigned textSize(float pixelsPerUnit)
{
    return static_cast<unsigned>(std::lround(7.5f * pixelsPerUnit));
}

sf::Vector2f panelPlace(sf::Vector2f name)
{
    return name - kNameInPanel;
}

sf::Vector2f namePlace(sf::Vector2f panel)
{
    return panel + kNameInPanel;
}

float textBottom(float nameY)
{
    return panelPlace({0, nameY}).y + kLowestTextRow;
}

float historyTop(float nameY)
{
    return nameY + kHistoryBelowName;
}

float traitRowTop(float nameY, int row, const sf::Font& font, float pixelsPerUnit)
{
    const FontLineMetrics metrics = FontLineMetrics::of(font, textSize(pixelsPerUnit));
    const float lowerRow = std::floor(textBottom(nameY) - metrics.lowest / pixelsPerUnit);
    return row >= 1 ? lowerRow : std::floor(lowerRow - metrics.lineSpacing / pixelsPerUnit);
}

} // namespace CrewDetailsLayout
