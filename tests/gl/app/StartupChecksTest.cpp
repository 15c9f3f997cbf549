// The start-up checks hand their display connection to the caller, so that the display never
// loses its last client between the check and the first window; a display that cannot be
// reached gives no connection and the message for the player.
#include "app/StartupChecks.h"

#include "platform/Folders.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(StartupChecks, PassingLeavesTheDisplayConnectionOpenForTheCaller)
{
    ScopedWorkingDirectory build(FARWATCH_BINARY_DIR);
    DisplayConnection display;
    ASSERT_TRUE(StartupChecks::passed(Qor::getAssetFolder(), display));
    EXPECT_TRUE(display.isOpen()) << "the check's connection is kept, not closed";

    DisplayConnection moved = std::move(display);
    EXPECT_TRUE(moved.isOpen());
    EXPECT_FALSE(display.isOpen()) << "one owner at a time";
}

TEST(StartupChecks, AnUnreachableDisplayGivesNoConnectionAndSaysWhere)
{
    ScopedWorkingDirectory build(FARWATCH_BINARY_DIR);
    ScopedEnv nowhere("DISPLAY", ":97");
    DisplayConnection display;
    EXPECT_FALSE(StartupChecks::passed(Qor::getAssetFolder(), display));
    EXPECT_FALSE(display.isOpen());
    EXPECT_EQ(StartupChecks::displayProblem(display).value_or(""),
              "Cannot start: no display could be reached at \":97\". The game needs a graphical desktop session; start "
              "it from one.");

    TempFolder noAssets;
    DisplayConnection untried;
    EXPECT_FALSE(StartupChecks::passed(noAssets.path().string() + "/assets/", untried));
    EXPECT_FALSE(untried.isOpen()) << "the display is not tried without assets";
}

} // namespace
