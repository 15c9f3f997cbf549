// A save that fails is told to the player: once per file, with the run log's reason, and again
// only after that file was written in between; the older file stays as it was.
#include "support/RunningGameWorld.h"
#include "support/TempFolder.h"
#include "support/UnprivilegedRun.h"

#include "voyage/SaveFailureNotice.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

int occurrences(const std::string& text, const std::string& part)
{
    int found = 0;
    // The search resumes one character past each hit, so overlapping matches count. For example,
    // "aa" occurs twice in "aaa", at 0 and at 1.
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++found;
    }
    return found;
}

// Notices are broken into popup lines, so a phrase may be split by a newline. Every newline
// becomes a space, letting whole phrases be searched for.
std::string unwrapped(std::string text)
{
    for (char& c : text) {
        if (c == '\n') c = ' ';
    }
    return text;
}

TEST(SaveFailureNoticeTest, AFolderInPlaceOfTheSaveIsToldOnceUntilASaveSucceeds)
{
    TempFolder home;
    const std::string folder = home.path().string() + "/";
    const fs::path save = home.path() / "sessionSave.json";
    RunningGameWorld game(folder);
    game.play();
    // A folder holding an entry stands where the save file goes, so it cannot be replaced, and the
    // test later checks that it survives.
    fs::create_directories(save / "kept");

    ASSERT_FALSE(game.save.saveRunningGame());
    const std::string first = game.save.takePlayerNotice();
    // The notice's first line is exactly the heading, and the reason follows on later lines.
    EXPECT_EQ(first.substr(0, first.find('\n')), "The voyage could not be saved:");
    EXPECT_NE(unwrapped(first).find("sessionSave.json: replacing the old file failed: Is a directory."),
              std::string::npos)
        << first;
    // Taking the notice empties it, so a second take returns nothing.
    EXPECT_EQ(game.save.takePlayerNotice(), "") << "taken once";

    ASSERT_FALSE(game.save.saveRunningGame());
    // A repeated failure with no successful save in between raises no new notice.
    EXPECT_EQ(game.save.takePlayerNotice(), "") << "no second popup without a good save in between";
    EXPECT_TRUE(fs::is_directory(save / "kept")) << "what stands in the save's place is left alone";

    fs::remove_all(save);
    ASSERT_TRUE(game.save.saveRunningGame());
    EXPECT_EQ(game.save.takePlayerNotice(), "") << "a good save tells nothing";

    const std::string written = readWholeFile(save);
    // The good save is moved away and a folder put in its place, so the next failure follows a
    // success and must be told again, while the moved file stays byte for byte as written.
    fs::rename(save, home.path() / "elsewhere.json");
    fs::create_directories(save);
    ASSERT_FALSE(game.save.saveRunningGame());
    EXPECT_EQ(occurrences(game.save.takePlayerNotice(), "The voyage could not be saved:"), 1)
        << "told again after the good save";
    EXPECT_EQ(readWholeFile(home.path() / "elsewhere.json"), written);
}

TEST(SaveFailureNoticeTest, AReadOnlySaveFolderKeepsTheOlderFilesAndSaysWhy)
{
    runAsUnprivilegedUser([] {
        TempFolder home;
        const std::string folder = home.path().string() + "/";
        RunningGameWorld game(folder);
        game.play();
        game.save.loadProfile();
        ASSERT_TRUE(game.save.saveRunningGame());
        ASSERT_TRUE(game.save.saveProfile());
        const std::string savedGame = readWholeFile(home.path() / "sessionSave.json");
        const std::string savedFog = readWholeFile(home.path() / "fow.save");
        const std::string savedProfile = readWholeFile(home.path() / "playerSave.json");
        // The state is changed so that any save that did get through would differ from the files
        // read above.
        game.player.ship.food = 3; // the voyage moved on
        game.player.totalJumpsMade = 12;

        // Mode 0555 leaves the folder readable but not writable, so no temporary file can be made
        // in it. Mode 0755 restores writing before the files are read back.
        chmod(home.path().c_str(), 0555);
        const bool gameWritten = game.save.saveRunningGame();
        const bool profileWritten = game.save.saveProfile();
        const std::string notice = game.save.takePlayerNotice();
        // The game's notice comes from the first take and the profile's from the second, one popup
        // at a time.
        const std::string profileNotice = game.save.takePlayerNotice();
        const bool gameWrittenAgain = game.save.saveRunningGame();
        // A second failure of the game file, with no success in between, tells nothing.
        const std::string secondNotice = game.save.takePlayerNotice();
        chmod(home.path().c_str(), 0755);

        EXPECT_FALSE(gameWritten);
        EXPECT_FALSE(profileWritten);
        EXPECT_FALSE(gameWrittenAgain);
        const std::string reason = "could not create a temporary file: Permission denied.";
        EXPECT_EQ(unwrapped(notice), "The voyage could not be saved: sessionSave.json: " + reason +
                                         " The last good save is kept.");
        EXPECT_EQ(unwrapped(profileNotice), "Your profile could not be saved: playerSave.json: " + reason +
                                                " The last good save is kept.")
            << "told after the first, one popup at a time";
        EXPECT_EQ(secondNotice, "");
        EXPECT_EQ(readWholeFile(home.path() / "sessionSave.json"), savedGame);
        EXPECT_EQ(readWholeFile(home.path() / "fow.save"), savedFog);
        EXPECT_EQ(readWholeFile(home.path() / "playerSave.json"), savedProfile);
    });
}

TEST(SaveFailureNoticeTest, AFogFileThatCannotBeWrittenIsToldAsAFailedSave)
{
    TempFolder home;
    RunningGameWorld game(home.path().string() + "/");
    game.play();
    fs::create_directories(home.path() / "fow.save");
    EXPECT_FALSE(game.save.saveRunningGame());
    const std::string notice = unwrapped(game.save.takePlayerNotice());
    EXPECT_NE(notice.find("fow.save: replacing the old file failed: Is a directory."), std::string::npos) << notice;
}

TEST(SaveFailureNoticeTest, TheReasonIsBrokenIntoLinesThePopupHolds)
{
    const struct {
        const char* text;
        std::size_t width;
        const char* wrapped;
    } cases[] = {
        {"short", 36, "short"},
        {"one two three", 7, "one two\nthree"},
        {"a word-longer-than-the-line stands alone", 10, "a\nword-longer-than-the-line\nstands\nalone"},
        {"  spaces   collapse  ", 36, "spaces collapse"},
        {"", 36, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SaveFailureNotice::wrap(c.text, c.width), c.wrapped) << c.text;
    }
}

} // namespace
