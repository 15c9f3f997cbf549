#include "support/UnprivilegedRun.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <grp.h>
#include <iostream>
#include <pwd.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct Account {
    uid_t user;
    gid_t group;
};

Account unprivilegedAccount()
{
    if (const passwd* entry = getpwnam("nobody")) {
        return {entry->pw_uid, entry->pw_gid};
    }
    // The traditional ids of "nobody" and "nogroup", for a system without the entry.
    return {65534, 65534};
}

// In the child: everything here ends in _exit, so that neither the test framework's nor the
// sanitizers' exit handlers run twice for one test program.
[[noreturn]] void runInChild(const Account& account, const std::string& folder, const std::function<void()>& body)
{
    // Supplementary groups first, then the group, then the user: once the user is dropped, the
    // rights to change the others are gone.
    if (setgroups(0, nullptr) != 0 || setgid(account.group) != 0 || setuid(account.user) != 0 || geteuid() == 0) {
        std::fprintf(stderr, "could not drop to user %u: %s\n", static_cast<unsigned>(account.user),
                     std::strerror(errno));
        std::_Exit(2);
    }
    setenv("TMPDIR", folder.c_str(), 1);
    setenv("HOME", folder.c_str(), 1);
    int status = 0;
    try {
        body();
        status = ::testing::Test::HasFailure() ? 1 : 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "unprivileged part threw: %s\n", error.what());
        status = 3;
    }
    std::cout.flush();
    std::fflush(nullptr);
    std::_Exit(status);
}

} // namespace

void runAsUnprivilegedUser(const std::function<void()>& body)
{
    if (geteuid() != 0) {
        body();
        return;
    }
    const Account account = unprivilegedAccount();
    std::string folder = (std::filesystem::temp_directory_path() / "farwatch-unprivileged-XXXXXX").string();
    ASSERT_NE(mkdtemp(folder.data()), nullptr) << std::strerror(errno);
    ASSERT_EQ(chown(folder.c_str(), account.user, account.group), 0) << std::strerror(errno);

    // Whatever sits in the output buffers now would otherwise be printed twice, once by each process.
    std::cout.flush();
    std::fflush(nullptr);
    const pid_t child = fork();
    const int forkError = errno;
    if (child == 0) {
        runInChild(account, folder, body);
    }
    int status = 0;
    const bool forked = child > 0;
    while (forked && waitpid(child, &status, 0) == -1 && errno == EINTR) {
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    ASSERT_TRUE(forked) << "fork: " << std::strerror(forkError);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "the part run as user " << account.user << " failed (its output stands above); wait status " << status;
}
