/*
 * Checks that containsArgFlag matches only an argument equal to a whole entry of Qor::argv,
 * including the program path, with case and spaces significant.
 */
#include "platform/CommandLine.h"

#include <gtest/gtest.h>

TEST(CommandLine, FlagsMatchWholeArgumentsOnly)
{
    Qor::argv = {"/games/farwatch", "--fullscreen", "--no-shader=1"};
    EXPECT_TRUE(Qor::containsArgFlag("--fullscreen"));
    EXPECT_TRUE(Qor::containsArgFlag("/games/farwatch"));
    for (const char* absent : {"--full", "--FULLSCREEN", "--fullscreen ", "--no-shader", "--windowed", ""}) {
        EXPECT_FALSE(Qor::containsArgFlag(absent)) << absent;
    }
    // Empties the shared argv so later tests start without these entries.
    Qor::argv.clear();
}
