#pragma once

#include <atomic>
#include <mutex>
#include <thread>

// The one lock that guards the game data both threads touch (crew, mementos, quest items,
// ship values, mission markers, profile statistics). The main thread holds it while it runs a
// fixed step, handles input and draws; a bound script call holds it for the duration of the
// call. It is recursive because code on the main thread that already holds it may call into
// the same bound functions the script uses. Nobody may wait for another thread while holding it.
class WorldMutex {
public:
    void lock()
    {
        mutex.lock();
        if (depth++ == 0) {
            owner.store(std::this_thread::get_id(), std::memory_order_relaxed);
        }
    }

    bool try_lock()
    {
        if (!mutex.try_lock()) {
            return false;
        }
        if (depth++ == 0) {
            owner.store(std::this_thread::get_id(), std::memory_order_relaxed);
        }
        return true;
    }

    void unlock()
    {
        if (--depth == 0) {
            owner.store(std::thread::id(), std::memory_order_relaxed);
        }
        mutex.unlock();
    }

    // Releases every level the calling thread holds and answers how many there were.
    int releaseAll()
    {
        if (!heldByThisThread()) {
            return 0;
        }
        const int levels = depth;
        for (int i = 0; i < levels; ++i) {
            unlock();
        }
        return levels;
    }

    // Takes the lock again as many times as releaseAll() answered.
    void reacquire(int levels)
    {
        for (int i = 0; i < levels; ++i) {
            lock();
        }
    }

    // True when the calling thread holds the lock (for assertions and tests).
    bool heldByThisThread() const
    {
        return owner.load(std::memory_order_relaxed) == std::this_thread::get_id();
    }

private:
    std::recursive_mutex mutex;
    int depth = 0; // only touched by the owning thread
    std::atomic<std::thread::id> owner{};
};

// Releases a held WorldMutex for the lifetime of the guard (for example while the main thread
// waits for the script thread) and takes it again afterwards.
class WorldMutexRelease {
public:
    explicit WorldMutexRelease(WorldMutex& m) : mutex(m), levels(m.releaseAll()) {}
    ~WorldMutexRelease() { mutex.reacquire(levels); }
    WorldMutexRelease(const WorldMutexRelease&) = delete;
    WorldMutexRelease& operator=(const WorldMutexRelease&) = delete;

private:
    WorldMutex& mutex;
    int levels;
};
