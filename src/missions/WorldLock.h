#pragma once

#include "core/WorldMutex.h"

// Holds the world mutex for a scope when there is one (tests may run without). The mutex is
// recursive, so code the app already runs under it may take it again.
class WorldLock {
public:
    explicit WorldLock(WorldMutex* mutex) : mutex(mutex)
    {
        if (mutex) {
            mutex->lock();
        }
    }
    ~WorldLock()
    {
        if (mutex) {
            mutex->unlock();
        }
    }
    WorldLock(const WorldLock&) = delete;
    WorldLock& operator=(const WorldLock&) = delete;

private:
    WorldMutex* mutex;
};
