// The state table: every state the game defines has exactly one row, and the table's traits hang
// together, so a screen added to the enum without a row (or with a half-filled one) fails here.
#include "core/StateTraits.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

TEST(StateTraits, EveryStateOfTheEnumHasOneRowInOrderAndAName)
{
    std::set<std::string> names;
    int previous = -1;
    for (const Qor::StateTraits& row : Qor::allStateTraits()) {
        SCOPED_TRACE(row.logName);
        EXPECT_GT(static_cast<int>(row.state), previous) << "rows follow the enum's order, once each";
        previous = row.state;
        EXPECT_EQ(&Qor::traitsOf(row.state), &row);
        EXPECT_TRUE(names.insert(row.logName).second) << "log names are unique";
    }
    EXPECT_EQ(previous, Qor::kStateSlots - 1) << "the last state of the enum has a row";
    // 8 was never a state; values outside the enum answer a row with every trait off.
    for (int stray : {8, -1, Qor::kStateSlots, 1000}) {
        const Qor::StateTraits& row = Qor::traitsOf(stray);
        EXPECT_STREQ(row.logName, "unknown") << stray;
        EXPECT_FALSE(row.voyageScreen || row.sideScreen || row.recordsReturnState || row.emptyRosterEndsVoyage ||
                     row.thrustersResumeAfterPause)
            << stray;
        EXPECT_EQ(row.music, Qor::EntryMusic::Keep) << stray;
    }
}

TEST(StateTraits, TraitsThatDependOnEachOtherAgree)
{
    for (const Qor::StateTraits& row : Qor::allStateTraits()) {
        SCOPED_TRACE(row.logName);
        // A screen that keeps a way back is one the title or pause menu opens on the side.
        if (row.recordsReturnState) {
            EXPECT_TRUE(row.sideScreen);
        }
        // A side screen is opened over the voyage, never part of it.
        EXPECT_FALSE(row.sideScreen && row.voyageScreen);
        // The thrusters only ever play where the space ambience starts.
        if (row.thrustersResumeAfterPause) {
            EXPECT_EQ(row.music, Qor::EntryMusic::SpaceSounds);
        }
    }
}
