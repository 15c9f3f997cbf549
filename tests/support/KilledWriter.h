#pragma once

// The crash trials' harness: a child process that keeps writing a file of the game is killed with
// SIGKILL at a chosen moment, so that the test can check what a crash leaves on disk.

#include <functional>

#include <sys/types.h>

struct KilledWriter {
    // The child said it had begun writing before it was killed.
    bool started = false;
    // It died of the signal (and not of its own failure).
    bool killed = false;
};

// Forks a child that runs `keepWriting(ready)`, which never returns and writes one byte to the
// descriptor `ready` once it has begun. After that byte the parent waits `delayMicroseconds`,
// then, when `aimAt` is given, until it answers true (at most two seconds), kills the child with
// SIGKILL and reaps it.
KilledWriter killWhileWriting(const std::function<void(int ready)>& keepWriting, useconds_t delayMicroseconds,
                              const std::function<bool()>& aimAt = {});
