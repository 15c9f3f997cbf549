/*
 * Checks PickerPaging, which splits a card count into pages of sixteen, tracks the page shown, and
 * gives the page label and whether a back or forward turn is possible. The tests cover page
 * counts, turns at both ends, and how a smaller card count moves the page back.
 */
#include "crewcreator/PickerPaging.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(PickerPaging, CountsSixteenCardsToAPage)
{
    struct Case {
        int cards;
        int pages;
        const char* text;
        bool back;
        bool on;
    };
    // Pages are the card count divided by 16, rounded up: 33 cards give 3. Zero cards give zero
    // pages, yet the label still reads "PAGE 1/0".
    const std::vector<Case> cases = {
        {0, 0, "PAGE 1/0\n", false, false}, {1, 1, "PAGE 1/1\n", false, false}, {16, 1, "PAGE 1/1\n", false, false},
        {17, 2, "PAGE 1/2\n", false, true}, {32, 2, "PAGE 1/2\n", false, true}, {33, 3, "PAGE 1/3\n", false, true},
    };
    for (const Case& c : cases) {
        const PickerPaging paging(c.cards);
        EXPECT_EQ(paging.pages(), c.pages) << c.cards;
        EXPECT_EQ(paging.text(), c.text) << c.cards;
        EXPECT_EQ(paging.canGoBack(), c.back) << c.cards;
        EXPECT_EQ(paging.canGoOn(), c.on) << c.cards;
    }
}

TEST(PickerPaging, TurnsOnlyWithinThePages)
{
    PickerPaging paging(17);
    // A turn past either end returns false and leaves the page as it was.
    EXPECT_FALSE(paging.previous());
    EXPECT_TRUE(paging.next());
    EXPECT_EQ(paging.page(), 1);
    // The first card is page × 16, so page 1 starts at card 16.
    EXPECT_EQ(paging.firstCard(), 16);
    EXPECT_EQ(paging.text(), "PAGE 2/2\n");
    EXPECT_TRUE(paging.canGoBack());
    EXPECT_FALSE(paging.canGoOn());
    EXPECT_FALSE(paging.next());
    EXPECT_TRUE(paging.previous());
    EXPECT_EQ(paging.firstCard(), 0);
}

// Deleting the only card of the last page shows the new last page, never "PAGE 2/1".
TEST(PickerPaging, ADeletionNeverLeavesAPageBeyondTheEnd)
{
    PickerPaging paging(17);
    paging.next();
    // Sixteen cards need only one page, so the page drops from 1 to 0.
    paging.setCardCount(16);
    EXPECT_EQ(paging.page(), 0);
    EXPECT_EQ(paging.text(), "PAGE 1/1\n");
    paging.setCardCount(0);
    EXPECT_EQ(paging.text(), "PAGE 1/0\n");

    PickerPaging kept(40);
    kept.next();
    // 39 cards still need three pages, so page 1 stays.
    kept.setCardCount(39);
    EXPECT_EQ(kept.page(), 1);
}

} // namespace
