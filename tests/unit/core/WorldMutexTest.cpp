/*
 * Tests a recursive mutex that can report whether the calling thread holds it. releaseAll drops
 * every level the thread holds and returns the count. WorldMutexRelease drops all levels for its
 * scope and takes the same number back on exit.
 */
#include "core/WorldMutex.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>

TEST(WorldMutex, KnowsWhoHoldsItAtEveryDepth)
{
    WorldMutex mutex;
    EXPECT_FALSE(mutex.heldByThisThread());
    mutex.lock();
    mutex.lock();
    EXPECT_TRUE(mutex.heldByThisThread());
    // The query is per thread: another thread sees false even while this thread holds two levels.
    EXPECT_FALSE(std::async(std::launch::async, [&] { return mutex.heldByThisThread(); }).get());
    mutex.unlock();
    EXPECT_TRUE(mutex.heldByThisThread()) << "one level is still held";
    mutex.unlock();
    EXPECT_FALSE(mutex.heldByThisThread());
}

TEST(WorldMutex, AReleaseLetsAnotherThreadInAndTakesEveryLevelBack)
{
    WorldMutex mutex;
    mutex.lock();
    mutex.lock();
    {
        // Both levels are dropped at once, not just one.
        WorldMutexRelease released(mutex);
        EXPECT_FALSE(mutex.heldByThisThread());
        // Another thread can now take the lock, which it could not while both levels were held.
        const bool otherGotIt = std::async(std::launch::async, [&] {
                                    const bool got = mutex.try_lock();
                                    if (got) {
                                        mutex.unlock();
                                    }
                                    return got;
                                }).get();
        EXPECT_TRUE(otherGotIt);
    }
    EXPECT_TRUE(mutex.heldByThisThread());
    mutex.unlock();
    EXPECT_TRUE(mutex.heldByThisThread()) << "both levels were taken back";
    mutex.unlock();
    EXPECT_FALSE(mutex.heldByThisThread());
}

TEST(WorldMutex, ReleasingAMutexThisThreadDoesNotHoldChangesNothing)
{
    WorldMutex mutex;
    // A thread that holds nothing releases zero levels, and the guard then has nothing to take
    // back.
    EXPECT_EQ(mutex.releaseAll(), 0);
    {
        WorldMutexRelease released(mutex);
        EXPECT_FALSE(mutex.heldByThisThread());
    }
    EXPECT_FALSE(mutex.heldByThisThread());
    EXPECT_TRUE(mutex.try_lock());
    mutex.unlock();
}
