#include "platform/Folders.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <pwd.h>
#include <unistd.h>

namespace fs = std::filesystem;

TEST(Folders, UserSideFoldersLieUnderHomeAndAreCreated)
{
    TempFolder home;
    ScopedEnv env("HOME", home.path().c_str());
    const std::string user = home.path().string() + "/.local/share/Farwatch/";

    struct Case {
        std::string answer;
        std::string expected;
    };
    const Case cases[] = {
        {Qor::getUserFolder(), user},
        {Qor::getLogFolder(), user + "logs/"},
        {Qor::getScreenshotFolder(), user + "screenshots/"},
        {Qor::getSaveFolder(), user + "saved/"},
        {Qor::getCharImagesFolder(), user + "charImages/"},
        {Qor::getModFolder(), user + "mods/"},
        {Qor::getTempFolder(), user + "/temp/"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.answer, c.expected);
        EXPECT_EQ(c.answer.back(), '/');
        EXPECT_TRUE(fs::is_directory(c.answer)) << c.answer;
    }
    EXPECT_TRUE(fs::is_directory(user + "mods/characters/"));
    EXPECT_EQ(Qor::findHomeFolder().source, Qor::HomeSource::Environment);
}

TEST(Folders, AFolderDeletedWhileRunningComesBackAtItsNextLookup)
{
    TempFolder home;
    ScopedEnv env("HOME", home.path().c_str());
    const std::string saves = Qor::getSaveFolder();
    fs::remove_all(home.path() / ".local");
    EXPECT_FALSE(fs::exists(saves));
    EXPECT_EQ(Qor::getSaveFolder(), saves);
    EXPECT_TRUE(fs::is_directory(saves));
}

TEST(Folders, HomeWithShellCharactersIsUsedLiterally)
{
    TempFolder base;
    const fs::path odd = base.path() / "a \"quoted\" $(touch pwned) home";
    fs::create_directories(odd);
    ScopedEnv env("HOME", odd.c_str());
    EXPECT_TRUE(fs::is_directory(Qor::getLogFolder()));
    EXPECT_FALSE(fs::exists(base.path() / "pwned"));
    EXPECT_FALSE(fs::exists("pwned"));
}

TEST(Folders, UnsetOrEmptyHomeFallsBackToTheUserAccount)
{
    const passwd* account = getpwuid(getuid());
    ASSERT_NE(account, nullptr);
    for (const char* value : {static_cast<const char*>(nullptr), ""}) {
        ScopedEnv env("HOME", value);
        const Qor::HomeFolder home = Qor::findHomeFolder();
        EXPECT_EQ(home.source, Qor::HomeSource::PasswordDatabase);
        EXPECT_EQ(home.path, account->pw_dir);
    }
}

TEST(Folders, AssetFolderFollowsTheWorkingDirectoryWhetherOrNotItExists)
{
    TempFolder games;
    fs::create_directories(games.path() / "x");
    ScopedWorkingDirectory cwd(games.path() / "x");
    EXPECT_EQ(Qor::getAssetFolder(), fs::canonical(games.path() / "x").string() + "/assets/");
    EXPECT_FALSE(fs::exists(Qor::getAssetFolder()));
}
