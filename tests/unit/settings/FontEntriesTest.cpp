// The font dropdown's entries from the font folder's file names.
#include "settings/FontEntries.h"

#include <gtest/gtest.h>

namespace {

TEST(FontEntries, EachFileNameIsCutBeforeItsFirstDot)
{
    const std::vector<std::string> files{"gtfo.ttf", "hack.ttf", "hack.otf", "monofur.ttf", "LICENSE", ".hidden",
                                         "a.b.ttf"};
    const std::vector<std::string> expected{"gtfo", "hack", "hack", "monofur", "LICENSE", "", "a"};
    EXPECT_EQ(FontEntries::entriesFor(files), expected);
}

} // namespace
