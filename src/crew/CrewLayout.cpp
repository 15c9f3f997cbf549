/*
 * Places crew cards in design units and answers hit-tests against them. setPosition and
 * setPositionInCrew collect card pointers and share placeGrid, which fills a grid row by row and
 * records each cell as the card's home. The two differ in which lists they include and whether
 * seated cards are moved. setPositionInMission lays out the landing party in pairs. depthOrder and
 * hoveredMember test lower cards first so they win overlaps. hoverPanel shifts the mission panel
 * up to keep it above y 360.
 */
#include "crew/CrewLayout.h"

#include "crew/CharacterManager.h"

#include <algorithm>
#include <cmath>

namespace {

void placeGrid(const std::vector<Character*>& cards, int x0, int y0, int perRow, float startIndex, bool resetSeated,
               bool alwaysPlace)
{
    // A fractional start is truncated, e.g. 2.7 becomes 2; a negative start is raised to 0 in the
    // loop.
    const int start = static_cast<int>(startIndex);
    int row = 0;
    int column = 0;
    // n counts only placed cards, so the first card shown takes cell (x0, y0); cards before the
    // start are left untouched.
    for (int n = 0, i = std::max(start, 0); i < static_cast<int>(cards.size()); ++i, ++n) {
        // With perRow 3, n = 0, 1, 2 fill row 0 and n = 3 starts row 1 at column 0.
        if (n != 0 && n % perRow == 0) {
            ++row;
            column = 0;
        }
        Character& card = *cards[static_cast<std::size_t>(i)];
        if (resetSeated) {
            card.seated = false;
        }
        // With x0 10, y0 20, column 1 and row 2, the cell is (67, 126).
        const sf::Vector2f cell(static_cast<float>(x0) + CrewLayout::kColumnStep * static_cast<float>(column),
                                static_cast<float>(y0) + CrewLayout::kRowStep * static_cast<float>(row));
        // A seated card keeps its current position, but its home is still updated below so
        // resetAllPositions can send it back.
        if (alwaysPlace || resetSeated || !card.seated) {
            card.position = cell;
        }
        card.homePosition = cell;
        ++column;
    }
}

} // namespace

namespace CrewLayout {

void setPosition(CharacterManager& crew, int x0, int y0, int perRow, float startIndex, bool resetSeated)
{
    std::vector<Character*> cards;
    for (Character& card : crew.crewRoster) {
        cards.push_back(&card);
    }
    // Passing false leaves seated roster cards where they stand.
    placeGrid(cards, x0, y0, perRow, startIndex, resetSeated, false);
}

void setPositionInCrew(CharacterManager& crew, int x0, int y0, int perRow, float startIndex, bool resetSeated)
{
    std::vector<Character*> cards;
    for (Character& card : crew.crewRoster) {
        cards.push_back(&card);
    }
    // The dead follow the living, so they take the cells after the last roster card.
    for (Character& card : crew.deadCrew) {
        cards.push_back(&card);
    }
    placeGrid(cards, x0, y0, perRow, startIndex, resetSeated, true);
}

void setPositionInMission(CharacterManager& crew, int x, int y)
{
    int row = 0;
    int column = 0;
    // Members go two per row: indices 0 and 1 on row 0, 2 and 3 on row 1, and so on.
    for (std::size_t i = 0; i < crew.deployChars.size(); ++i) {
        if (i != 0 && i % 2 == 0) {
            ++row;
            column = 0;
        }
        Character& card = *crew.deployChars[i];
        // With x 100 and y 50, member 3 sits at column 1, row 1, giving (156, 107).
        card.position = sf::Vector2f(static_cast<float>(x) + kMissionStep * static_cast<float>(column) - 1.0f,
                                     static_cast<float>(y) + kMissionStep * static_cast<float>(row));
        card.homePosition = card.position;
        ++column;
    }
}

void resetAllPositions(CharacterManager& crew)
{
    // Only the roster is reset; members in deadCrew keep their positions.
    for (Character& card : crew.crewRoster) {
        card.position = card.homePosition;
    }
}

bool isOnPage(int countFromStart, int perRow)
{
    // The quotient is the row. With perRow 4, counts 0 to 15 are on the page and 16 is not. The
    // perRow test runs first, so zero or a negative value answers false without dividing.
    return perRow > 0 && countFromStart / perRow < perRow;
}

std::vector<int> depthOrder(const std::vector<const Character*>& cards)
{
    std::vector<int> order;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        order.push_back(static_cast<int>(i));
    }
    // The comparator puts larger y first, and the stable sort keeps list order among cards whose
    // truncated y is equal.
    std::stable_sort(order.begin(), order.end(), [&cards](int a, int b) {
        // Truncation makes y values of 100.2 and 100.9 tie.
        return static_cast<int>(cards[static_cast<std::size_t>(a)]->position.y) >
               static_cast<int>(cards[static_cast<std::size_t>(b)]->position.y);
    });
    return order;
}

int hoveredMember(const CharacterManager& crew, sf::Vector2f point)
{
    // The indices depthOrder returns are deployChars indices, which are the crew numbers scripts
    // use.
    const std::vector<const Character*> cards(crew.deployChars.begin(), crew.deployChars.end());
    for (int index : depthOrder(cards)) {
        if (cards[static_cast<std::size_t>(index)]->isClicked(point.x, point.y)) {
            return index;
        }
    }
    // Also returned for an empty landing party.
    return -1;
}

HoverPanel hoverPanel(sf::Vector2f point, float experiencePanelHeight)
{
    const float px = std::trunc(point.x);
    const float py = std::trunc(point.y);
    // bottom is the lower edge of the role background. With point y 200 and height 40, bottom is
    // 425, so the shift is 65. The role background then starts at y 320 and ends at 360.
    const float bottom = py + 185 + experiencePanelHeight;
    const float shift = bottom >= 360 ? std::trunc(bottom - 360) : 0.0f;
    return {{px - 100, py + 33 - shift}, {px - 110, py + 19 - shift}, {px - 110, py + 185 - shift}};
}

} // namespace CrewLayout
