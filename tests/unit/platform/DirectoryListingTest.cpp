/*
 * Checks the Qor listing functions against temporary folders: the names they return are sorted and
 * matched by case-sensitive substring, and a folder that cannot be opened gives an empty list,
 * reported on standard output by some listings and in the run log by others.
 */
#include "platform/DirectoryListing.h"

#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

using Names = std::vector<std::string>;

TEST(DirectoryListing, NameTestIsSubstringAndCaseSensitiveAndTheResultIsSorted)
{
    TempFolder folder;
    for (const char* name : {"c.wav.old", "a.wav", "b.WAV", "zz.wav", "Z.wav", "notes.txt"}) {
        folder.write(name);
    }
    std::filesystem::create_directories(folder.path() / "d.wav");
    // Sorting is by byte value, so "Z.wav" precedes "a.wav"; "b.WAV" fails on case, while
    // "c.wav.old" and the folder "d.wav" are kept because the match is a substring, not a suffix,
    // and entry type is not checked.
    EXPECT_EQ(Qor::getWavFiles(folder.path().string() + "/"), (Names{"Z.wav", "a.wav", "c.wav.old", "d.wav", "zz.wav"}));
}

TEST(DirectoryListing, EachListingLooksForItsOwnExtension)
{
    TempFolder folder;
    for (const char* name : {"m.json", "m.json.bak", "s.ogg", "p.png", "P.PNG", "x.wav"}) {
        folder.write(name);
    }
    const std::string path = folder.path().string() + "/";
    EXPECT_EQ(Qor::getJsonFiles(path), (Names{"m.json", "m.json.bak"}));
    EXPECT_EQ(Qor::getOggFiles(path), (Names{"s.ogg"}));
    // Only lower-case "p.png" is listed; "P.PNG" fails the case-sensitive match.
    EXPECT_EQ(Qor::getPNGFiles(path), (Names{"p.png"}));
}

TEST(DirectoryListing, FontListingTakesRegularFilesOnly)
{
    TempFolder folder;
    folder.write("b.ttf");
    folder.write("a.otf");
    std::filesystem::create_directories(folder.path() / "sub.ttf");
    std::filesystem::create_symlink(folder.path() / "a.otf", folder.path() / "link.ttf");
    // Both font extensions are listed, but the folder "sub.ttf" and the symbolic link "link.ttf"
    // are dropped.
    EXPECT_EQ(Qor::getFontFiles(folder.path().string() + "/"), (Names{"a.otf", "b.ttf"}));
}

TEST(DirectoryListing, MissingFolderGivesAnEmptyListAndOneMessageOnStandardOutput)
{
    const std::string missing = "/nonexistent-farwatch-folder/";
    for (auto listing : {Qor::getJsonFiles, Qor::getWavFiles, Qor::getOggFiles}) {
        testing::internal::CaptureStdout();
        // Stdout is captured afresh for each listing, so each must print exactly this one line.
        EXPECT_TRUE(listing(missing).empty());
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "Couldn't open the directory.\n");
    }
}

TEST(DirectoryListing, MissingFolderOfImagesOrFontsIsReportedInTheRunLog)
{
    const std::string missing = "/nonexistent-farwatch-folder/";
    const LogCapture log;
    testing::internal::CaptureStdout();
    EXPECT_TRUE(Qor::getPNGFiles(missing).empty());
    EXPECT_TRUE(Qor::getFontFiles(missing).empty());
    const std::string out = testing::internal::GetCapturedStdout();
    // These two listings print nothing on standard output; their report goes to the run log
    // instead.
    EXPECT_EQ(out.find("Couldn't open"), std::string::npos) << out;

    // One line per listing.
    EXPECT_EQ(log.lines(), std::vector<std::string>(2, "Couldn't open directory " + missing));
}
