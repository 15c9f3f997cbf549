/*
 * Checks that a screen table starts with every game state unassigned, that giving a state a screen
 * or a screenless reason removes it from the gaps, that lookups of numbers outside the table
 * return null, and that the later of the two kinds of assignment for a state wins.
 */
#include "app/ScreenTable.h"

#include "screens/StateScreen.h"

#include <gtest/gtest.h>

namespace {
// A screen that ignores every event and draws nothing, enough to be registered and compared by
// address.
class BlankScreen : public StateScreen {
public:
    EventOutcome handleEvent(const sf::Event&, sf::Vector2f) override { return EventOutcome::Continue; }
    void draw(sf::RenderTarget&) override {}
};
} // namespace

TEST(ScreenTable, EveryStateStartsUnassignedAndEachAssignmentClosesOneGap)
{
    ScreenTable table;
    EXPECT_EQ(table.unassignedStates(), ScreenTable::allStates());

    BlankScreen title;
    table.setScreen(Qor::MAIN_MENU, title);
    table.setScreenless(Qor::QUIT, "the loop ends");
    const std::vector<Qor::GameState> gaps = table.unassignedStates();
    // Two assignments close exactly two gaps.
    EXPECT_EQ(gaps.size(), ScreenTable::allStates().size() - 2);
    EXPECT_EQ(std::count(gaps.begin(), gaps.end(), Qor::MAIN_MENU), 0);
    EXPECT_EQ(std::count(gaps.begin(), gaps.end(), Qor::QUIT), 0);

    EXPECT_EQ(table.screenFor(Qor::MAIN_MENU), &title);
    EXPECT_EQ(table.screenFor(Qor::QUIT), nullptr);
    EXPECT_EQ(table.screenlessReason(Qor::QUIT), "the loop ends");
    EXPECT_EQ(table.screenFor(8), nullptr) << "the unused number has no screen";
    // Numbers below and above the range also return null rather than failing.
    EXPECT_EQ(table.screenFor(-1), nullptr);
    EXPECT_EQ(table.screenFor(99), nullptr);
}

TEST(ScreenTable, AScreenReplacesAnEarlierScreenlessMarkAndTheOtherWayRound)
{
    ScreenTable table;
    BlankScreen map;
    table.setScreenless(Qor::SECTOR, "not part of the game yet");
    table.setScreen(Qor::SECTOR, map);
    EXPECT_EQ(table.screenFor(Qor::SECTOR), &map);
    // Once a screen is set, the state has no screenless reason left.
    EXPECT_TRUE(table.screenlessReason(Qor::SECTOR).empty());
    table.setScreenless(Qor::SECTOR, "");
    EXPECT_EQ(table.screenFor(Qor::SECTOR), nullptr);
    EXPECT_FALSE(table.screenlessReason(Qor::SECTOR).empty()) << "an empty reason still marks the state";
}
