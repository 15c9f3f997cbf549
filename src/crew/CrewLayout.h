#pragma once

#include <SFML/System/Vector2.hpp>

#include <vector>

class Character;
class CharacterManager;

// Where the crew cards stand on each screen (design units). Plain positions only: the card
// drawer places platform, badge, name tag and name around a card's cell (see cellElements).
namespace CrewLayout {

// Cell steps of the grids and of the mission column.
constexpr float kColumnStep = 57.0f;
constexpr float kRowStep = 53.0f;
constexpr float kMissionStep = 57.0f;
// Where a card's platform waits while the card is off the shown page.
const sf::Vector2f kParked(-50.0f, -50.0f);

// The roster from startIndex in a grid of perRow columns starting at (x0, y0): each card's home
// becomes its cell, and a card that is not seated (or every card, with resetSeated, which also
// clears the seated flags) stands on it. Rows from perRow on lie below the page.
void setPosition(CharacterManager& crew, int x0, int y0, int perRow, float startIndex, bool resetSeated);
// The same grid over the roster followed by the dead (the crew screen); every card stands on its
// cell.
void setPositionInCrew(CharacterManager& crew, int x0, int y0, int perRow, float startIndex, bool resetSeated);
// The landing party in pairs from (x, y), 57 apart both ways; the picture one unit left of the
// cell.
void setPositionInMission(CharacterManager& crew, int x, int y);
// Every roster card back on its home.
void resetAllPositions(CharacterManager& crew);
// True when a grid card at this page position is on the shown page (its row is below perRow).
bool isOnPage(int countFromStart, int perRow);

// The hit-test order: indices into `cards` by their truncated y, lower on the screen first, and
// in list order within one row (the deployment pick-up and the mission hover read it this way).
std::vector<int> depthOrder(const std::vector<const Character*>& cards);

// The mission screen's hover: the landing-party member under the point (the card lower on the
// screen first), or -1.
int hoveredMember(const CharacterManager& crew, sf::Vector2f point);

// Where the mission screen's hover panel goes for a pointer at `point`: the details' name, the
// panel background and the role background. The whole panel moves up just enough to keep the
// role background's lower edge on the screen (y 360).
struct HoverPanel {
    sf::Vector2f details;
    sf::Vector2f infoPanel;
    sf::Vector2f experiencePanel;
};
HoverPanel hoverPanel(sf::Vector2f point, float experiencePanelHeight);

} // namespace CrewLayout
