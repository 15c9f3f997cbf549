/*
 * Checks where CrewLayout puts crew cards and hover panels, and how MementoPages splits a
 * character's mementos into pages. It covers roster, dead and deployed cards, which card a pointer
 * hits, and how the hover panel moves on screen. Two helpers build the inputs. One gives a roster
 * of numbered cards with nobody deployed. The other gives a character holding a given number of
 * empty mementos.
 */
#include "crew/CharacterManager.h"
#include "crew/CrewLayout.h"
#include "crew/MementoPages.h"
#include "support/CrewFixtures.h"

#include <gtest/gtest.h>

namespace {

void fillLayoutRoster(CharacterManager& crew, int count)
{
    crew.crewRoster.clear();
    crew.clearDeploy();
    for (int i = 0; i < count; ++i) {
        crew.crewRoster.add(crewMember("Card " + std::to_string(i)));
    }
}

Character withMementos(int count)
{
    Character character = crewMember("Holder");
    for (int i = 0; i < count; ++i) {
        character.mementos.push_back(std::make_shared<Memento>());
    }
    return character;
}

} // namespace

TEST(CrewLayout, GridCellsAndSeatedCards)
{
    CrewWorld world;
    CharacterManager crew;
    fillLayoutRoster(crew, 6);
    crew.crewRoster[5].seated = true;
    crew.crewRoster[5].position = {473, 54};
    // With 4 and then 1 as the last numbers, card i lands in cell i-1 of a four-wide grid. Card 1
    // sits at the origin, card 4 in column 3, and card 5 wraps to row 1 at x 41, so columns step
    // 57 and rows 53.
    CrewLayout::setPosition(crew, 41, 67, 4, 1, false);
    EXPECT_EQ(crew.crewRoster[1].homePosition, sf::Vector2f(41, 67));
    EXPECT_EQ(crew.crewRoster[4].position, sf::Vector2f(41 + 3 * 57, 67));
    EXPECT_EQ(crew.crewRoster[5].homePosition, sf::Vector2f(41, 67 + 53));
    EXPECT_EQ(crew.crewRoster[5].position, sf::Vector2f(473, 54)); // a seated card keeps its seat
    // With 0 and true, card 5 is unseated and takes cell 5, which is row 1, column 1.
    CrewLayout::setPosition(crew, 41, 67, 4, 0, true);
    EXPECT_FALSE(crew.crewRoster[5].seated);
    EXPECT_EQ(crew.crewRoster[5].position, sf::Vector2f(41 + 57, 67 + 53));
    // With 4 as the second argument, index 15 still counts as on the page and index 16 does not.
    EXPECT_TRUE(CrewLayout::isOnPage(15, 4));
    EXPECT_FALSE(CrewLayout::isOnPage(16, 4));
}

TEST(CrewLayout, CrewScreenPutsTheDeadAfterTheRoster)
{
    CrewWorld world;
    CharacterManager crew;
    fillLayoutRoster(crew, 3);
    crew.deadCrew.add(crewMember("Gone")).dead = true;
    // The dead card follows the three roster cards, so it takes cell 3 of the first row.
    CrewLayout::setPositionInCrew(crew, 40, 57, 4, 0, true);
    EXPECT_EQ(crew.deadCrew[0].position, sf::Vector2f(40 + 3 * 57, 57));
}

TEST(CrewLayout, MissionPairsAndDepthOrder)
{
    CrewWorld world;
    CharacterManager crew;
    fillLayoutRoster(crew, 5);
    for (int i = 0; i < 5; ++i) {
        crew.setDeploy(i);
    }
    // Deployed cards sit two to a row, starting one pixel left of the given x (535 for 536) and
    // stepping 57 across and down. Card 4 opens the third row.
    CrewLayout::setPositionInMission(crew, 536, 15);
    EXPECT_EQ(crew.deployChars[0]->position, sf::Vector2f(535, 15));
    EXPECT_EQ(crew.deployChars[1]->position, sf::Vector2f(592, 15));
    EXPECT_EQ(crew.deployChars[4]->position, sf::Vector2f(535, 15 + 2 * 57));
    std::vector<const Character*> cards(crew.deployChars.begin(), crew.deployChars.end());
    // The expected order lists the bottom row first, and within each row left before right: 4,
    // then 2 and 3, then 0 and 1.
    EXPECT_EQ(CrewLayout::depthOrder(cards), (std::vector<int>{4, 2, 3, 0, 1}));
}

TEST(CrewLayout, MissionHover)
{
    CrewWorld world;
    CharacterManager crew;
    fillLayoutRoster(crew, 3);
    for (int i = 0; i < 3; ++i) {
        crew.setDeploy(i);
        crew.crewRoster[static_cast<std::size_t>(i)].pictureSize = {40, 48};
    }
    CrewLayout::setPositionInMission(crew, 536, 15);
    // Each card is hit over its 40 by 48 picture from its top-left corner. Card 1 covers x 592 to
    // 632 and y 15 to 63, and card 2's row starts at y 72. A point clear of all three gives -1.
    EXPECT_EQ(CrewLayout::hoveredMember(crew, {535, 15}), 0);
    EXPECT_EQ(CrewLayout::hoveredMember(crew, {600, 40}), 1);
    EXPECT_EQ(CrewLayout::hoveredMember(crew, {540, 15 + 57 + 1}), 2);
    EXPECT_EQ(CrewLayout::hoveredMember(crew, {500, 300}), -1);

    // The fractional pointer is truncated: 560.7 minus 100 gives x 460, and 40.2 plus 33 gives y
    // 73. The info panel sits 10 left of and 14 above the details, and the experience panel 166
    // below the info panel.
    const CrewLayout::HoverPanel high = CrewLayout::hoverPanel({560.7f, 40.2f}, 40);
    EXPECT_EQ(high.details, sf::Vector2f(460, 73));
    EXPECT_EQ(high.infoPanel, sf::Vector2f(450, 59));
    EXPECT_EQ(high.experiencePanel, sf::Vector2f(450, 225));
    // Low on the screen the panel moves up until the role background ends at 360.
    const CrewLayout::HoverPanel low = CrewLayout::hoverPanel({560, 200}, 40);
    // Unshifted, the experience panel would start at 200+33-14+166 = 385 and end at 425, which is
    // 65 past 360. So the details move up by the same 65.
    EXPECT_EQ(low.experiencePanel.y + 40, 360);
    EXPECT_EQ(low.details, sf::Vector2f(460, 200 + 33 - 65));
}

TEST(MementoPagesTest, GridAndPaging)
{
    const struct {
        int count;
        std::vector<int> pagesReachable; // pages visited by pressing "next" repeatedly
        bool nextFromFirst;
    } cases[] = {{0, {0}, false}, {7, {0}, false}, {20, {0}, false}, {21, {0, 1}, true}, {45, {0, 1, 2}, true}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.count);
        Character holder = withMementos(row.count);
        holder.unseenMementos = true;
        MementoPages pages;
        pages.select(&holder);
        EXPECT_EQ(pages.hasNextPage(), row.nextFromFirst);
        std::vector<int> visited = {pages.currentPage()};
        // Four presses are more than any row needs, so extra presses must leave the last page in
        // place rather than wrap.
        for (int i = 0; i < 4; ++i) {
            pages.nextPage();
            if (pages.currentPage() != visited.back()) {
                visited.push_back(pages.currentPage());
            }
        }
        EXPECT_EQ(visited, row.pagesReachable);
        EXPECT_FALSE(pages.showPage().empty() && row.count > 0);
        // Selecting the holder clears its unseen flag.
        EXPECT_FALSE(holder.unseenMementos);
        for (int i = 0; i < 4; ++i) {
            pages.prevPage();
        }
        EXPECT_EQ(pages.currentPage(), 0);
    }
}

TEST(MementoPagesTest, PositionsAndHover)
{
    Character holder = withMementos(21);
    MementoPages pages;
    EXPECT_TRUE(pages.showPage().empty()); // nothing selected
    pages.select(&holder);
    const auto cards = pages.showPage();
    ASSERT_EQ(cards.size(), 20u);
    // Cards run four to a row at x 459, 500, 541 and 582, with rows 45 apart from y 64, so card 4
    // opens the second row.
    EXPECT_EQ(cards[3].position, sf::Vector2f(582, 64));
    EXPECT_EQ(cards[4].position, sf::Vector2f(459, 109));
    // The far corner of card 5's 32-pixel box, (532, 141), still counts as inside it.
    pages.pointerMoved({500 + 32, 109 + 32}, {32, 32});
    EXPECT_EQ(pages.hovered(), 5);
    EXPECT_TRUE(pages.showPage()[5].hovered);
    pages.nextPage();
    ASSERT_EQ(pages.showPage().size(), 1u);
    EXPECT_EQ(pages.showPage()[0].position, sf::Vector2f(459, 64));
    // Changing page drops the hover. The single card left, number 20, takes the first cell.
    EXPECT_EQ(pages.hovered(), -1);

    // A shorter list chosen next never shows a stale hover.
    Character fewer = withMementos(2);
    pages.pointerMoved({459, 64}, {32, 32});
    // Hover indices count across pages, so the first cell of page 1 answers 20.
    EXPECT_EQ(pages.hovered(), 20);
    pages.select(&fewer);
    EXPECT_EQ(pages.hovered(), -1);
}
