/*
 * Exercises the crew screen's selection over a CharacterManager with one living and one dead
 * member, each given a picture size and position so that cardAt can hit them. Selecting a member
 * highlights its card, fills crew.details and resets memento paging to the first page. The arrow
 * queries and showNextPage or showPrevPage then walk pages of up to 20 mementos. Only showing a
 * page clears a member's unseen flag, and clear undoes the highlight, the details and the arrows.
 */
#include "crew/CharacterManager.h"
#include "crew/Memento.h"
#include "screens/crew/CrewScreenSelection.h"
#include "support/CrewFixtures.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The mementos are default-constructed; only their number matters for paging.
Character withMementos(const std::string& name, int count)
{
    Character member = crewMember(name);
    for (int i = 0; i < count; ++i) {
        member.mementos.push_back(std::make_shared<Memento>());
    }
    return member;
}

class CrewScreenSelectionTest : public ::testing::Test {
protected:
    CrewScreenSelectionTest()
    {
        // The dead member has 21 mementos, so selecting it gives a second page to leave later.
        crew.crewRoster.add(withMementos("Ada", 4));
        crew.deadCrew.add(withMementos("Bram", 21));
        for (Character* card : {&crew.crewRoster[0], &crew.deadCrew[0]}) {
            // The size and positions make the hit areas: the living card spans x 40 to 80 and the
            // dead card x 97 to 137, both from y 57 to 105.
            card->pictureSize = {40, 48};
        }
        crew.crewRoster[0].position = {40, 57};
        crew.deadCrew[0].position = {97, 57};
    }

    struct Arrows {
        bool prev;
        bool next;
        bool operator==(const Arrows&) const = default;
    };
    Arrows arrows() const { return {selection.canShowPrevPage(), selection.canShowNextPage()}; }

    CharacterManager crew;
    // Declared after crew because it is built from it, and members are initialised in declaration
    // order.
    CrewScreenSelection selection{crew};
};

// Pages hold 20 mementos. 21 mementos make two pages with 1 card on the last, and 45 make three
// pages with 5 on the last. showNextPage returns false on the last page.
TEST_F(CrewScreenSelectionTest, ArrowsWalkThePagesAndStopAtEachEnd)
{
    const struct {
        int mementos;
        std::vector<Arrows> afterEachNext; // from the first page, then after each press of "next"
        std::size_t lastPageCards;
    } cases[] = {
        {4, {{false, false}}, 4},
        {20, {{false, false}}, 20},
        {21, {{false, true}, {true, false}}, 1},
        {45, {{false, true}, {true, true}, {true, false}}, 5},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.mementos);
        Character member = withMementos("Cleo", row.mementos);
        selection.select(member);
        EXPECT_EQ(arrows(), row.afterEachNext[0]);
        for (std::size_t i = 1; i < row.afterEachNext.size(); ++i) {
            EXPECT_TRUE(selection.showNextPage());
            EXPECT_EQ(arrows(), row.afterEachNext[i]);
        }
        EXPECT_FALSE(selection.showNextPage()); // no empty page beyond the last memento
        EXPECT_EQ(selection.mementoPages().showPage().size(), row.lastPageCards);
        // Back to the first page, where the previous arrow shuts again.
        while (selection.showPrevPage()) {
        }
        EXPECT_EQ(selection.mementoPages().currentPage(), 0);
        EXPECT_EQ(arrows(), row.afterEachNext[0]);
    }
}

// With nothing selected, paging reports no move and stays on page 0.
TEST_F(CrewScreenSelectionTest, WithoutASelectionTheArrowsDoNothing)
{
    EXPECT_EQ(arrows(), (Arrows{false, false}));
    EXPECT_FALSE(selection.showNextPage());
    EXPECT_FALSE(selection.showPrevPage());
    EXPECT_EQ(selection.mementoPages().currentPage(), 0);
}

// Selecting the living member after turning a page on the dead one resets paging to page 0. The
// highlight moves to the new card, and the details go to (307, 105) with roles hidden.
TEST_F(CrewScreenSelectionTest, SelectingShowsTheDetailsHighlightsOneCardAndStartsOnTheFirstPage)
{
    Character& dead = crew.deadCrew[0];
    ASSERT_EQ(selection.cardAt({100, 60}), &dead); // the dead are picked like the living
    selection.select(dead);
    selection.showNextPage();
    Character* living = selection.cardAt({41, 100});
    ASSERT_EQ(living, &crew.crewRoster[0]);
    selection.select(*living);
    EXPECT_TRUE(living->highlighted());
    EXPECT_FALSE(dead.highlighted());
    EXPECT_EQ(crew.details.character, living);
    EXPECT_EQ(crew.details.position, sf::Vector2f(307, 105));
    EXPECT_FALSE(crew.details.showRoles);
    EXPECT_EQ(selection.mementoPages().currentPage(), 0);
    EXPECT_EQ(selection.cardAt({300, 300}), nullptr);

    selection.clear();
    EXPECT_EQ(selection.selected(), nullptr);
    EXPECT_FALSE(living->highlighted());
    EXPECT_EQ(crew.details.character, nullptr);
    EXPECT_EQ(arrows(), (Arrows{false, false}));
}

// Selecting alone keeps the flag; showPage, which returns the first 20 of the 21 mementos, is what
// clears it.
TEST_F(CrewScreenSelectionTest, ViewingAMembersMementosClearsItsUnseenFlag)
{
    Character& member = crew.deadCrew[0];
    member.unseenMementos = true;
    selection.select(member);
    EXPECT_TRUE(member.unseenMementos); // selected, not yet drawn
    EXPECT_EQ(selection.mementoPages().showPage().size(), 20u);
    EXPECT_FALSE(member.unseenMementos);
}

} // namespace
