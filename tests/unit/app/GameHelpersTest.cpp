/*
 * Checks two small helpers: the emblem's fixed shape of 31 lines of 80 printable characters, and
 * the screenshot path, which is named after a given seconds value and gains a -1, -2 suffix while
 * a file of that name is already in the folder.
 */
#include "app/GameEmblem.h"
#include "app/ScreenshotFile.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

TEST(GameEmblem, IsThirtyOneLinesOfEightyPrintableCharacters)
{
    const std::vector<std::string> lines = Qor::gameEmblem();
    ASSERT_EQ(lines.size(), 31u);
    for (const std::string& line : lines) {
        EXPECT_EQ(line.size(), 80u) << line;
        for (char c : line) {
            // Printable ASCII runs from 32 through 126.
            EXPECT_TRUE(c >= 32 && c < 127) << "unprintable byte in: " << line;
        }
    }
}

TEST(ScreenshotFile, NamesAreSecondsSinceTheEpochAndNeverReplaceAnEarlierShot)
{
    TempFolder folder;
    const std::string base = folder.path().string() + "/";
    EXPECT_EQ(Qor::uniqueScreenshotPath(base, 1700000000), base + "farwatch-1700000000.png");
    folder.write("farwatch-1700000000.png", "first");
    // Once farwatch-1700000000.png exists the next call picks -1, then -2, while a different
    // second starts again with no suffix.
    EXPECT_EQ(Qor::uniqueScreenshotPath(base, 1700000000), base + "farwatch-1700000000-1.png");
    folder.write("farwatch-1700000000-1.png", "second");
    EXPECT_EQ(Qor::uniqueScreenshotPath(base, 1700000000), base + "farwatch-1700000000-2.png");
    EXPECT_EQ(Qor::uniqueScreenshotPath(base, 1700000001), base + "farwatch-1700000001.png");
}
