/*
 * Tests AppearanceCatalogue, the list of appearance pictures: built-in files from one folder, then
 * the player's files from another, each group sorted by name. rescan reads both folders. The
 * arrows and randomize move a single index, and the arrows wrap at both ends. counterText shows
 * that index as a 1-based position over the size. The player's files are checked as pictures and
 * left out with a log line when unreadable, while built-in files are listed by name alone.
 */
#include "crewcreator/AppearanceCatalogue.h"

#include "support/LogCapture.h"
#include "support/TempFolder.h"
#include "support/TinyPng.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;

// Sets up two temporary folders that are filled before each scan. builtIn and user are initialised
// from root, which works because root is declared above them and members are built in declaration
// order.
struct CatalogueFolders {
    TempFolder root;
    std::string builtIn = (root.path() / "characters").string() + "/";
    std::string user = (root.path() / "charImages").string() + "/";

    CatalogueFolders(const Names& builtInFiles, const Names& userFiles)
    {
        std::filesystem::create_directories(builtIn);
        std::filesystem::create_directories(user);
        for (const std::string& name : builtInFiles) {
            // Built-in files hold plain text rather than a picture, yet they are still listed.
            root.write("characters/" + name, "png");
        }
        for (const std::string& name : userFiles) {
            root.write("charImages/" + name, tinyPngBytes());
        }
    }

    AppearanceCatalogue scanned() const
    {
        AppearanceCatalogue catalogue(builtIn, user);
        catalogue.rescan();
        return catalogue;
    }
};

// Produces names like k00.png to k11.png; padding below 10 keeps name order equal to number order.
Names numbered(int count, const std::string& prefix)
{
    Names names;
    for (int i = 0; i < count; ++i) {
        names.push_back(prefix + (i < 10 ? "0" : "") + std::to_string(i) + ".png");
    }
    return names;
}

TEST(AppearanceCatalogue, LeavesOutThePlayersFilesThatAreNoReadablePictureWithOneLogLineEach)
{
    CatalogueFolders folders({"kit.png"}, {"good.png"});
    folders.root.write("charImages/notes.png", "just some words");
    folders.root.write("charImages/cut.png", tinyPngBytes().substr(0, 20));
    folders.root.write("charImages/empty.png", "");
    // A folder with a picture name is left out too, with a message that starts with "the file ".
    std::filesystem::create_directories(folders.user + "folder.png");

    LogCapture log;
    AppearanceCatalogue catalogue = folders.scanned();
    EXPECT_EQ(catalogue.fileNames(), (Names{"kit.png", "good.png"}));
    EXPECT_EQ(catalogue.counterText(), "1 / 2");
    EXPECT_EQ(log.count("Leaving out picture " + folders.user + "notes.png: the picture is not a PNG"), 1);
    EXPECT_EQ(log.count("Leaving out picture " + folders.user + "cut.png: the picture is a damaged PNG that cannot be decoded"), 1);
    EXPECT_EQ(log.count("Leaving out picture " + folders.user + "empty.png: the picture is empty"), 1);
    EXPECT_TRUE(log.contains("Leaving out picture " + folders.user + "folder.png: the file "));
    // Four lines in all: the kept good.png and the built-in file log nothing.
    EXPECT_EQ(log.lines().size(), 4u);
}

TEST(AppearanceCatalogue, ListsTheKitFirstThenThePlayersPicturesFromTheirOwnFolders)
{
    const CatalogueFolders folders({"b.png", "a.png", "notes.txt"}, {"z.png", "mine.png.bak", "readme.md"});
    const AppearanceCatalogue catalogue = folders.scanned();
    // Entries are sorted within each group, built-ins first. mine.png.bak is listed and readme.md
    // is not, though both hold a real PNG.
    EXPECT_EQ(catalogue.fileNames(), (Names{"a.png", "b.png", "mine.png.bak", "z.png"}));
    EXPECT_EQ(catalogue.builtInCount(), 2u);
    EXPECT_EQ(catalogue.pathOf(1), folders.builtIn + "b.png");
    EXPECT_EQ(catalogue.pathOf(2), folders.user + "mine.png.bak");
    // Index 4 is past the four entries, so pathOf gives empty text.
    EXPECT_EQ(catalogue.pathOf(4), "");
}

TEST(AppearanceCatalogue, ArrowsWrapAtBothEnds)
{
    const CatalogueFolders folders(numbered(12, "k"), numbered(5, "u"));
    AppearanceCatalogue catalogue = folders.scanned();
    ASSERT_EQ(catalogue.size(), 17u);
    EXPECT_EQ(catalogue.counterText(), "1 / 17");
    // From 0, previous wraps to 16, the last of 17 entries, and next from there wraps back to 0.
    ASSERT_TRUE(catalogue.previous());
    EXPECT_EQ(catalogue.index(), 16);
    EXPECT_EQ(catalogue.counterText(), "17 / 17");
    ASSERT_TRUE(catalogue.next());
    EXPECT_EQ(catalogue.index(), 0);
    EXPECT_EQ(catalogue.counterText(), "1 / 17");
}

TEST(AppearanceCatalogue, OneEntryStaysPut)
{
    const CatalogueFolders folders({"only.png"}, {});
    AppearanceCatalogue catalogue = folders.scanned();
    catalogue.next();
    EXPECT_EQ(catalogue.index(), 0);
    catalogue.previous();
    EXPECT_EQ(catalogue.index(), 0);
    EXPECT_EQ(catalogue.counterText(), "1 / 1");
}

TEST(AppearanceCatalogue, AnEmptyCatalogueNeverMovesNorDraws)
{
    const CatalogueFolders folders({}, {});
    AppearanceCatalogue catalogue = folders.scanned();
    std::mt19937 rng(3);
    std::mt19937 untouched(3);
    EXPECT_FALSE(catalogue.next());
    EXPECT_FALSE(catalogue.previous());
    // With no entries, every move reports false and randomize leaves the generator unadvanced.
    EXPECT_FALSE(catalogue.randomize(rng));
    EXPECT_EQ(rng, untouched);
    EXPECT_FALSE(catalogue.hasCurrent());
    EXPECT_FALSE(catalogue.currentFile().has_value());
    EXPECT_EQ(catalogue.counterText(), "0 / 0");
}

TEST(AppearanceCatalogue, MissingFoldersGiveAnEmptyCatalogue)
{
    TempFolder root;
    AppearanceCatalogue catalogue((root.path() / "nope").string() + "/", (root.path() / "none").string() + "/");
    catalogue.rescan();
    EXPECT_TRUE(catalogue.empty());
    EXPECT_EQ(catalogue.counterText(), "0 / 0");
}

TEST(AppearanceCatalogue, ARescanKeepsThePositionEvenBeyondTheEnd)
{
    CatalogueFolders folders({"a.png"}, {"u1.png", "u2.png", "u3.png"});
    AppearanceCatalogue catalogue = folders.scanned();
    // Previous from index 0 wraps to index 3, the last of four entries.
    catalogue.previous(); // the last entry, u3.png
    ASSERT_EQ(catalogue.currentFile(), "u3.png");

    folders.root.write("charImages/u0.png", tinyPngBytes());
    // The rescan keeps index 3, not the file. u0.png sorts in ahead, so index 3 now holds u2.png
    // and the counter reads 4 / 5.
    catalogue.rescan();
    EXPECT_EQ(catalogue.counterText(), "4 / 5");
    EXPECT_EQ(catalogue.currentFile(), "u2.png");

    for (const char* gone : {"u0.png", "u1.png", "u2.png", "u3.png"}) {
        std::filesystem::remove(folders.user + gone);
    }
    catalogue.rescan();
    // With only a.png left, index 3 is kept past the end: there is no current file, and the
    // counter still shows 4 over a size of 1.
    EXPECT_FALSE(catalogue.hasCurrent());
    EXPECT_EQ(catalogue.counterText(), "4 / 1");
    // Either arrow then lands on the last entry.
    CatalogueFolders again({"a.png", "b.png"}, {"u1.png", "u2.png", "u3.png"});
    for (const bool forward : {true, false}) {
        AppearanceCatalogue shrunk = again.scanned();
        shrunk.previous(); // index 4
        std::filesystem::remove(again.user + "u2.png");
        std::filesystem::remove(again.user + "u3.png");
        shrunk.rescan();
        forward ? shrunk.next() : shrunk.previous();
        // From index 4 in a list shrunk to three entries, either arrow lands on index 2. The two
        // removed files are then written back for the next pass.
        EXPECT_EQ(shrunk.index(), 2) << forward;
        again.root.write("charImages/u2.png", tinyPngBytes());
        again.root.write("charImages/u3.png", tinyPngBytes());
    }
}

TEST(AppearanceCatalogue, RandomPicksAnyEntryWithOneDraw)
{
    const CatalogueFolders folders(numbered(6, "k"), {});
    AppearanceCatalogue catalogue = folders.scanned();
    std::mt19937 rng(11);
    std::mt19937 copy(11);
    std::vector<int> seen(6, 0);
    for (int i = 0; i < 600; ++i) {
        ASSERT_TRUE(catalogue.randomize(rng));
        // Each randomize takes exactly one draw and uses it modulo the size, so a twin generator
        // predicts every index. The 600 draws must hit each of the six entries more than 50 times.
        EXPECT_EQ(catalogue.index(), static_cast<int>(copy() % 6));
        ++seen[static_cast<std::size_t>(catalogue.index())];
    }
    for (const int count : seen) {
        EXPECT_GT(count, 50);
    }
}

TEST(AppearanceCatalogue, ShowingAFileByNameFindsItOrMarksThePictureUnknown)
{
    const CatalogueFolders folders({"a.png", "b.png"}, {"c.png"});
    AppearanceCatalogue catalogue = folders.scanned();
    EXPECT_TRUE(catalogue.showFile("c.png"));
    EXPECT_EQ(catalogue.counterText(), "3 / 3");
    EXPECT_FALSE(catalogue.showFile("imageBinary:Ada Orr"));
    EXPECT_EQ(catalogue.index(), 0);
    EXPECT_EQ(catalogue.counterText(), "?? / 3");
    catalogue.next();
    EXPECT_EQ(catalogue.counterText(), "2 / 3");
}

} // namespace
