/*
 * Starts the desktop opener for a target without a shell and without waiting. systemOpen takes the
 * installed spawner under a mutex, or else uses spawnAndReap. spawnAndReap starts the opener with
 * its standard streams on /dev/null and leaves a detached thread to reap it and log a failed exit.
 * If the opener cannot start, systemOpen logs it from the returned error number.
 */
#include "platform/SystemOpener.h"

#include "platform/LoggerManager.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace {

#ifdef __APPLE__
const char* const openerName = "open";
#else
const char* const openerName = "xdg-open";
#endif

// The opener started but could not show the target (no browser or file manager, typically: it
// answers with a non-zero exit status). One line per call, as the player sees nothing happen.
void reportFailedOpener(const std::string& target, int status)
{
    // A zero exit logs nothing.
    if (WIFEXITED(status) && WEXITSTATUS(status) != 0) {
        getStarlog() << openerName << " could not show " << target << ": exit status " << WEXITSTATUS(status)
                     << std::endl;
    } else if (WIFSIGNALED(status)) {
        getStarlog() << openerName << " could not show " << target << ": ended by signal " << WTERMSIG(status)
                     << std::endl;
    }
}

int spawnAndReap(const std::vector<std::string>& arguments)
{
    std::vector<char*> argv;
    for (const std::string& argument : arguments) {
        // posix_spawnp takes non-const char pointers; the strings stay alive in `arguments` until
        // the spawn returns.
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    pid_t child = 0;
    // posix_spawnp looks the opener up on PATH and returns the error number itself rather than
    // setting errno, and that number is what systemOpen passes to strerror.
    const int result = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (result != 0) {
        return result;
    }
    // Reap the opener when it ends, without making anyone wait for it.
    std::thread([child, target = arguments.back()] {
        int status = 0;
        pid_t reaped = -1;
        // Retried only on EINTR; a wait that fails any other way reports nothing.
        while ((reaped = waitpid(child, &status, 0)) == -1 && errno == EINTR) {
        }
        if (reaped == child) {
            reportFailedOpener(target, status);
        }
    }).detach();
    return 0;
}

std::mutex spawnerMutex;
Qor::OpenerSpawner installedSpawner;

} // namespace

namespace Qor {

void systemOpen(std::string target)
{
    const std::vector<std::string> arguments{openerName, target};
    OpenerSpawner spawner;
    {
        std::lock_guard<std::mutex> lock(spawnerMutex);
        // Copied out so a spawner replaced during the call is neither run under the lock nor
        // destroyed while it runs.
        spawner = installedSpawner;
    }
    const int error = spawner ? spawner(arguments) : spawnAndReap(arguments);
    if (error != 0) {
        getStarlog() << "Could not start " << openerName << " to show " << target << ": " << std::strerror(error)
                     << std::endl;
    }
}

void setOpenerSpawner(OpenerSpawner spawner)
{
    std::lock_guard<std::mutex> lock(spawnerMutex);
    installedSpawner = std::move(spawner);
}

} // namespace Qor
