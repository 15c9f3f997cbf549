/*
 * Runs a writer in a forked child and waits for its ready byte through a pipe. It can then spin
 * until a condition holds, kills the child and checks that it died of SIGKILL.
 */
#include "support/KilledWriter.h"

#include <chrono>
#include <csignal>
#include <cstdlib>

#include <sys/wait.h>
#include <unistd.h>

KilledWriter killWhileWriting(const std::function<void(int ready)>& keepWriting, useconds_t delayMicroseconds,
                              const std::function<bool()>& aimAt)
{
    KilledWriter outcome;
    int ready[2];
    if (pipe(ready) != 0) return outcome;
    const pid_t child = fork();
    if (child < 0) {
        close(ready[0]);
        close(ready[1]);
        return outcome;
    }
    if (child == 0) {
        close(ready[0]);
        keepWriting(ready[1]);
        _exit(1); // keepWriting never returns; if it did, the trial is not a kill
    }
    // With the parent's write end closed, a child that dies before writing makes the read return
    // zero instead of blocking.
    close(ready[1]);
    char signal = 0;
    outcome.started = read(ready[0], &signal, 1) == 1;
    close(ready[0]);
    usleep(delayMicroseconds);
    if (aimAt) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (!aimAt() && std::chrono::steady_clock::now() < deadline) {
        }
    }
    kill(child, SIGKILL);
    int status = 0;
    // Waiting on the child also reaps it, so no zombie is left behind.
    outcome.killed = waitpid(child, &status, 0) == child && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    return outcome;
}
