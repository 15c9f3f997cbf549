/*
 * Checks where the Qor folder functions put the game's user folders: under HOME's
 * .local/share/Farwatch, created at lookup with mode 0775 narrowed by the umask, and created again
 * at the next lookup after being deleted. It also covers falling back to the account's
 * password-database entry when HOME is unset or empty, using a HOME with shell characters
 * literally, and taking the asset folder from the working directory. ScopedUmask puts the process
 * umask back when it goes out of scope.
 */
#include "platform/Folders.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <pwd.h>
#include <sys/stat.h>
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
    // Looking up the mod folder also creates its characters subfolder.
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

// Sets the process's umask for the lifetime of the object.
class ScopedUmask {
public:
    // umask returns the mask it replaces, which is kept so the destructor can restore it.
    explicit ScopedUmask(mode_t mask) : previous(umask(mask)) {}
    ~ScopedUmask() { umask(previous); }
    ScopedUmask(const ScopedUmask&) = delete;
    ScopedUmask& operator=(const ScopedUmask&) = delete;

private:
    mode_t previous;
};

mode_t permissionsOf(const fs::path& path)
{
    struct stat info {};
    // Keeps the permission and special bits; a failed stat gives 0, which none of the expected
    // modes equals.
    return stat(path.c_str(), &info) == 0 ? (info.st_mode & 07777) : 0;
}

TEST(Folders, EachCreatedLevelGetsMode0775NarrowedByTheUmaskAndAnExistingFolderKeepsItsMode)
{
    const struct {
        mode_t umask;
        mode_t expected;
    } cases[] = {{077, 0700}, {027, 0750}, {022, 0755}, {002, 0775}, {0, 0775}};
    for (const auto& c : cases) {
        TempFolder home;
        ScopedEnv env("HOME", home.path().c_str());
        ScopedUmask mask(c.umask);
        // A fresh HOME on each pass makes every level new, so all five are created under this
        // pass's umask.
        Qor::getModFolder();
        for (const char* level : {".local", ".local/share", ".local/share/Farwatch", ".local/share/Farwatch/mods",
                                  ".local/share/Farwatch/mods/characters"}) {
            EXPECT_EQ(permissionsOf(home.path() / level), c.expected) << level << " under umask 0" << std::oct << c.umask;
        }
    }

    TempFolder home;
    ScopedEnv env("HOME", home.path().c_str());
    const std::string saves = Qor::getSaveFolder();
    // The existing folder is narrowed and then looked up with no umask; a folder created at that
    // point would have had 0775.
    ASSERT_EQ(chmod(saves.c_str(), 0700), 0);
    ScopedUmask unmasked(0);
    Qor::getSaveFolder();
    EXPECT_EQ(permissionsOf(saves), 0700u) << "a folder the player narrowed stays narrowed";
}

TEST(Folders, HomeWithShellCharactersIsUsedLiterally)
{
    TempFolder base;
    const fs::path odd = base.path() / "a \"quoted\" $(touch pwned) home";
    fs::create_directories(odd);
    ScopedEnv env("HOME", odd.c_str());
    EXPECT_TRUE(fs::is_directory(Qor::getLogFolder()));
    // The command substitution in the name must not have run, either in the temporary base or in
    // the working directory.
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
        // Both values must lead to the home folder recorded for the current user id.
        EXPECT_EQ(home.path, account->pw_dir);
    }
}

TEST(Folders, AssetFolderFollowsTheWorkingDirectoryWhetherOrNotItExists)
{
    TempFolder games;
    fs::create_directories(games.path() / "x");
    ScopedWorkingDirectory cwd(games.path() / "x");
    EXPECT_EQ(Qor::getAssetFolder(), fs::canonical(games.path() / "x").string() + "/assets/");
    // The path is built from the canonical working directory, but the assets folder is not
    // created.
    EXPECT_FALSE(fs::exists(Qor::getAssetFolder()));
}
