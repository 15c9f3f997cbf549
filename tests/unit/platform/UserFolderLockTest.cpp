// One copy of the game per user folder: the first lock holds, a second one on the same folder is
// told who holds it, the lock goes with its holder (also when the holder is killed), and a folder
// whose lock file cannot be made answers why.
#include "platform/UserFolderLock.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Outcome = Qor::UserFolderLock::Outcome;

std::string folderOf(const TempFolder& folder)
{
    return folder.path().string() + "/";
}

TEST(UserFolderLock, TheFirstHoldsAndASecondOnTheSameFolderIsToldWhoHoldsIt)
{
    TempFolder user;
    TempFolder elsewhere;
    auto first = std::make_unique<Qor::UserFolderLock>(folderOf(user));
    ASSERT_EQ(first->outcome(), Outcome::Held) << first->reason();
    EXPECT_EQ(first->path(), folderOf(user) + "farwatch.lock");

    const Qor::UserFolderLock second(folderOf(user));
    EXPECT_EQ(second.outcome(), Outcome::HeldElsewhere);
    EXPECT_FALSE(second.held());
    EXPECT_EQ(second.holder(), static_cast<long>(getpid()));

    const Qor::UserFolderLock other(folderOf(elsewhere));
    EXPECT_EQ(other.outcome(), Outcome::Held) << "another user folder is another lock";

    first.reset();
    const Qor::UserFolderLock third(folderOf(user));
    EXPECT_EQ(third.outcome(), Outcome::Held) << "a lock let go of can be taken again";
}

TEST(UserFolderLock, AKilledHolderLeavesTheFolderFree)
{
    TempFolder user;
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t holder = fork();
    if (holder == 0) {
        close(ready[0]);
        const Qor::UserFolderLock lock(folderOf(user));
        const char answer = lock.held() ? 'y' : 'n';
        if (write(ready[1], &answer, 1) != 1) {
            _exit(2);
        }
        pause(); // until killed
        _exit(0);
    }
    close(ready[1]);
    char answer = 0;
    ASSERT_EQ(read(ready[0], &answer, 1), 1);
    close(ready[0]);
    ASSERT_EQ(answer, 'y') << "the child took the lock";

    {
        const Qor::UserFolderLock whileHeld(folderOf(user));
        EXPECT_EQ(whileHeld.outcome(), Outcome::HeldElsewhere);
        EXPECT_EQ(whileHeld.holder(), static_cast<long>(holder));
    }
    kill(holder, SIGKILL);
    waitpid(holder, nullptr, 0);
    const Qor::UserFolderLock after(folderOf(user));
    EXPECT_EQ(after.outcome(), Outcome::Held) << "the system let go of the killed holder's lock";
    EXPECT_TRUE(fs::exists(after.path()));
}

TEST(UserFolderLock, ALockFileThatCannotBeMadeAnswersWhy)
{
    TempFolder user;
    const struct {
        const char* name;
        std::string folder;
        const char* reason;
    } cases[] = {
        {"no such folder", folderOf(user) + "missing/", "No such file or directory"},
        {"a file in the folder's place", user.write("plain", "x").string() + "/", "Not a directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Qor::UserFolderLock lock(c.folder);
        EXPECT_EQ(lock.outcome(), Outcome::Unavailable);
        EXPECT_EQ(lock.reason(), c.reason);
    }
    // A link in the lock file's place is not followed: the game never writes through it.
    const fs::path target = user.write("elsewhere.txt", "precious");
    fs::create_directories(user.path() / "linked");
    fs::create_symlink(target, user.path() / "linked" / "farwatch.lock");
    const Qor::UserFolderLock linked(folderOf(user) + "linked/");
    EXPECT_EQ(linked.outcome(), Outcome::Unavailable);
    std::ifstream kept(target);
    std::string content;
    std::getline(kept, content);
    EXPECT_EQ(content, "precious");
}

} // namespace
