// What the achievements screen shows, without drawing: pages and arrows, where the entries of a
// page go, the unlocked count, and the entries of the "Most recent" and "Upcoming" slots.
#include "support/AchievementFakes.h"

#include "achievements/VoidAchievementManager.h"
#include "screens/achievements/AchievementBoard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The fixture's backend holds 21 achievements, as the page and count checks show. profile.ids is
// the id list the board reads for its most recent slot.
class AchievementBoardTest : public AchievementBackendFixture<VoidAchievementManager> {
protected:
    // The ids are passed by pointer, so changing profile.ids between refreshes changes what the
    // next refresh sees.
    void refresh() { board.refresh(backend.achievements, &profile.ids); }
    std::size_t count() const { return backend.achievements.size(); }
    // A linear search that returns -1 when the id is absent, the same value the board uses for an
    // empty slot.
    int indexOf(const std::string& id) const
    {
        for (std::size_t i = 0; i < backend.achievements.size(); ++i) {
            if (backend.achievements[i].id == id) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

    AchievementBoard board;
};

// A page holds six entries in two columns of three. The columns are at x 37 and 327, and the rows
// at y 33, 102 and 171, which are 69 apart.
TEST_F(AchievementBoardTest, FirstPageFillsTwoColumnsOfThree)
{
    refresh();
    EXPECT_EQ(board.pageStart, 0u);
    EXPECT_FALSE(board.previousAvailable);
    EXPECT_TRUE(board.nextAvailable);
    const std::vector<std::vector<int>> expected = {{0, 37, 33},  {1, 37, 102},  {2, 37, 171},
                                                    {3, 327, 33}, {4, 327, 102}, {5, 327, 171}};
    ASSERT_EQ(board.placements().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const AchievementBoard::Placement& place = board.placements()[i];
        EXPECT_EQ((std::vector<int>{static_cast<int>(place.index), place.x, place.y}), expected[i]);
    }
}

// With 21 entries, pages start at 0, 6, 12 and 18. Arrows are only recomputed by refresh. At the
// last page, turnToNextPage returns false and leaves pageStart at 18. That page holds entries 18
// to 20 in its left column only.
TEST_F(AchievementBoardTest, NextPageStopsOnTheLastPageWithItsLeftColumn)
{
    refresh();
    const unsigned int starts[] = {6, 12, 18};
    for (unsigned int start : starts) {
        EXPECT_TRUE(board.turnToNextPage(count()));
        refresh();
        EXPECT_EQ(board.pageStart, start);
        EXPECT_TRUE(board.previousAvailable);
    }
    EXPECT_FALSE(board.nextAvailable);
    EXPECT_FALSE(board.turnToNextPage(count()));
    EXPECT_EQ(board.pageStart, 18u);
    ASSERT_EQ(board.placements().size(), 3u);
    EXPECT_EQ(board.placements()[2].index, 20u);
    EXPECT_EQ(board.placements()[2].x, 37);
    EXPECT_EQ(board.placements()[2].y, 171);
}

// turnToPreviousPage steps back by six and stays at 0 when already on the first page.
TEST_F(AchievementBoardTest, PreviousPageGoesBackOneOrStaysOnTheFirst)
{
    const std::vector<std::pair<unsigned int, unsigned int>> cases = {{6, 0}, {18, 12}, {12, 6}, {0, 0}};
    for (const auto& [from, to] : cases) {
        board.pageStart = from;
        board.turnToPreviousPage();
        EXPECT_EQ(board.pageStart, to) << "from " << from;
    }
}

// seekPageOf rounds the index down to a multiple of six; for example, 11 gives 6 and 20 gives 18.
// Indices outside 0 to count-1 return false and leave the page as it was.
TEST_F(AchievementBoardTest, SeekOpensThePageHoldingTheEntry)
{
    const std::vector<std::pair<int, unsigned int>> cases = {{3, 0}, {4, 0}, {5, 0}, {6, 6}, {11, 6}, {20, 18}};
    for (const auto& [index, start] : cases) {
        board.pageStart = 12;
        EXPECT_TRUE(board.seekPageOf(index, count()));
        EXPECT_EQ(board.pageStart, start) << "entry " << index;
    }
    for (int outside : {-1, 21, 1000}) {
        board.pageStart = 12;
        EXPECT_FALSE(board.seekPageOf(outside, count())) << outside;
        EXPECT_EQ(board.pageStart, 12u);
    }
}

// Before any refresh the text has no spaces ("0/0"); after a refresh it reads "n / total". The 50
// recorded jumps unlock a third entry.
TEST_F(AchievementBoardTest, CountTextBeforeAndAfterTheFirstRefresh)
{
    EXPECT_EQ(board.countText(), "Unlocked: 0/0");
    refresh();
    EXPECT_EQ(board.countText(), "Unlocked: 0 / 21");
    entry("add_alien").unlockAchievement();
    entry("eat_crew").unlockAchievement();
    backend.checkJumps(50);
    refresh();
    EXPECT_EQ(board.countText(), "Unlocked: 3 / 21");
}

// Upcoming is the locked entry with the highest share of its target. For example, 49 jumps (98 %)
// beats food (83 %), and 10 jumps lose to 12 planets (92 %).
TEST_F(AchievementBoardTest, UpcomingIsTheLockedEntryClosestToItsTarget)
{
    refresh();
    EXPECT_EQ(board.upcomingIndex, indexOf("space_jumper")) << "nothing started: the first entry with a target";

    backend.checkFood(500); // 83 %
    backend.checkJumps(49); // 98 %
    refresh();
    EXPECT_EQ(board.upcomingIndex, indexOf("space_jumper"));

    backend.checkJumps(10);
    backend.checkPlanets(12); // 92 %
    refresh();
    EXPECT_EQ(board.upcomingIndex, indexOf("space_explorer")) << "a later entry wins with a higher share";

    backend.checkPlanets(0);
    backend.checkFood(0);
    backend.checkJumps(25);                       // 50 %
    backend.checkDistance(250.0f);                // 50 %
    backend.checkAliveCharacters({"Rorov Udori"}); // 8 %
    refresh();
    EXPECT_EQ(board.upcomingIndex, indexOf("space_jumper")) << "equal shares: the lower index";
}

// When no locked entry has a target left, the first locked entry is chosen. Once all are unlocked,
// the slot becomes -1.
TEST_F(AchievementBoardTest, UpcomingFallsBackToTheFirstLockedEntryThenToNone)
{
    for (Achievement& each : backend.achievements) {
        if (each.target > 0) {
            each.unlockAchievement();
        }
    }
    entry("add_alien").unlockAchievement();
    refresh();
    EXPECT_EQ(board.upcomingIndex, indexOf("eat_crew"));

    backend.unlockAll();
    refresh();
    EXPECT_EQ(board.upcomingIndex, -1);
    EXPECT_EQ(board.countText(), "Unlocked: 21 / 21");
}

// Only the last listed id counts. An unknown last id gives -1 even when earlier ids are known, and
// a null list gives -1.
TEST_F(AchievementBoardTest, MostRecentIsTheLastListedIdThatHasAnEntry)
{
    struct Case {
        const char* name;
        std::vector<std::string> ids;
        int expected;
    };
    const std::vector<Case> cases = {
        {"empty list", {}, -1},
        {"last id wins", {"add_alien", "food_glutton"}, indexOf("food_glutton")},
        {"unknown last id", {"food_glutton", "mystery"}, -1},
        {"listed twice", {"eat_crew", "add_darud", "eat_crew"}, indexOf("eat_crew")},
    };
    for (const Case& c : cases) {
        profile.ids = c.ids;
        refresh();
        EXPECT_EQ(board.mostRecentIndex, c.expected) << c.name;
    }
    board.refresh(backend.achievements, nullptr);
    EXPECT_EQ(board.mostRecentIndex, -1) << "no profile";
}

// An empty list must also keep paging and seeking from moving: both calls return false.
TEST_F(AchievementBoardTest, NoEntriesGiveNoPageNoArrowsAndEmptySlots)
{
    const std::vector<Achievement> none;
    profile.ids = {"add_alien"};
    board.refresh(none, &profile.ids);
    EXPECT_FALSE(board.previousAvailable);
    EXPECT_FALSE(board.nextAvailable);
    EXPECT_TRUE(board.placements().empty());
    EXPECT_EQ(board.countText(), "Unlocked: 0 / 0");
    EXPECT_EQ(board.upcomingIndex, -1);
    EXPECT_EQ(board.mostRecentIndex, -1);
    EXPECT_FALSE(board.turnToNextPage(0));
    EXPECT_FALSE(board.seekPageOf(0, 0));
}

} // namespace
