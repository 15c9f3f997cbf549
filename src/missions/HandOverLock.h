#pragma once

#include <mutex>

// The lock between the script thread, which hands lines and choice sets over, and the main
// thread, which takes them. The script side may wait for it (it is held only for a push or a
// take-over, never across script progress); the main side only ever tries it. Abstract so
// tests can force contention.
class HandOverLock {
public:
    virtual ~HandOverLock() = default;
    virtual void lock() = 0;
    virtual bool try_lock() = 0;
    virtual void unlock() = 0;
};

class MutexHandOverLock : public HandOverLock {
public:
    void lock() override { mutex.lock(); }
    bool try_lock() override { return mutex.try_lock(); }
    void unlock() override { mutex.unlock(); }

private:
    std::mutex mutex;
};
