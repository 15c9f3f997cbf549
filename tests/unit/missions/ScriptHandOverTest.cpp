/*
 * Tests ScriptHandOver, where a script thread posts numbered lines and choice sets and a taker
 * collects them with takeOver through a HandOverLock that it only tries to lock. Under a lock that
 * refuses at random, every line and set must arrive exactly once and in order, and each set may
 * only arrive once all the lines before it have arrived. A take-over that finds the lock busy must
 * return false and leave its batch empty. reset must restart the line numbering at 1. A ChoiceSet
 * must take one answer, and only for an option that is not locked.
 */
#include "missions/ScriptHandOver.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <random>
#include <thread>

namespace {

// A hand-over lock under pressure: the taker's tries fail at random, and the poster yields
// while it holds the lock, so both sides keep running into each other.
class ContendedLock : public HandOverLock {
public:
    // Yielding while the mutex is held widens the window in which the taker's try_lock finds it
    // taken.
    void lock() override
    {
        mutex.lock();
        std::this_thread::yield();
    }
    // A draw of 0 out of 0..2 refuses about one try in three before the mutex is touched, and each
    // refusal is counted so the test can show contention happened.
    bool try_lock() override
    {
        {
            // The generator is drawn from by whichever thread calls try_lock, so its draws are
            // serialized by a mutex of their own, apart from the one being handed over.
            std::lock_guard<std::mutex> guard(dice);
            if (std::uniform_int_distribution<int>(0, 2)(random) == 0) {
                ++refusals;
                return false;
            }
        }
        return mutex.try_lock();
    }
    void unlock() override { mutex.unlock(); }

    std::atomic<int> refusals{0};

private:
    std::mutex mutex;
    std::mutex dice;
    // A fixed seed fixes the sequence of draws, though which try gets which draw still depends on
    // thread timing.
    std::mt19937 random{12345};
};

TEST(ScriptHandOver, LinesAndSetsArriveOnceInOrderUnderContention)
{
    // 20000 lines give 2000 choice sets, one after every tenth line.
    constexpr int lineCount = 20000;
    ContendedLock lock;
    ScriptHandOver handOver(&lock);

    std::atomic<bool> producing{true};
    std::thread script([&] {
        for (int i = 0; i < lineCount; ++i) {
            const std::uint64_t sequence = handOver.postLine("line " + std::to_string(i), i % 7 == 0);
            EXPECT_EQ(sequence, static_cast<std::uint64_t>(i + 1));
            // For i = 9, lastLineSequence is 10, so the set gets messageIndex 9 and number 0.
            if (i % 10 == 9) {
                // A set made after line i: it must follow exactly i + 1 lines.
                handOver.postChoiceSet(std::make_shared<ChoiceSet>(
                    i / 10, static_cast<std::int64_t>(handOver.lastLineSequence()) - 1,
                    std::vector<ChoiceOption>{{"1. go", false}}));
            }
        }
        producing = false;
    });

    std::vector<ScriptLine> lines;
    std::vector<std::shared_ptr<ChoiceSet>> sets;
    int busyFrames = 0;
    // Polling stops only once the producer is done and all lines have arrived; a set posted after
    // the last line may still be waiting, which the drain after join picks up.
    while (producing || lines.size() < lineCount) {
        ScriptHandOver::Batch batch;
        // A refused take-over is skipped and retried, counted as a busy frame.
        if (!handOver.takeOver(batch)) {
            ++busyFrames;
            continue;
        }
        // Within one take-over, every set must already have all the lines before it.
        for (const auto& set : batch.sets) {
            // For example, the set with messageIndex 9 needs at least 10 lines, counting those
            // already collected and those in this batch.
            EXPECT_LE(set->messageIndex + 1, static_cast<std::int64_t>(lines.size() + batch.lines.size()));
            EXPECT_TRUE(set->takenOver());
        }
        lines.insert(lines.end(), batch.lines.begin(), batch.lines.end());
        sets.insert(sets.end(), batch.sets.begin(), batch.sets.end());
    }
    script.join();
    ScriptHandOver::Batch rest;
    // Nothing posts after join, so retrying until the lock is won collects all that is left.
    while (!handOver.takeOver(rest)) {
    }
    lines.insert(lines.end(), rest.lines.begin(), rest.lines.end());
    sets.insert(sets.end(), rest.sets.begin(), rest.sets.end());

    ASSERT_EQ(lines.size(), static_cast<std::size_t>(lineCount));
    for (int i = 0; i < lineCount; ++i) {
        EXPECT_EQ(lines[i].sequence, static_cast<std::uint64_t>(i + 1));
        EXPECT_EQ(lines[i].text, "line " + std::to_string(i));
        EXPECT_EQ(lines[i].header, i % 7 == 0);
    }
    // The sets come in posting order: set k has number k and follows line k * 10 + 9.
    ASSERT_EQ(sets.size(), static_cast<std::size_t>(lineCount / 10));
    for (std::size_t k = 0; k < sets.size(); ++k) {
        EXPECT_EQ(sets[k]->number, static_cast<int>(k));
        EXPECT_EQ(sets[k]->messageIndex, static_cast<std::int64_t>(k * 10 + 9));
    }
    EXPECT_GT(lock.refusals.load() + busyFrames, 0); // the contention really happened
}

TEST(ScriptHandOver, BusyLockLeavesTheTakeOverToALaterFrame)
{
    ContendedLock lock;
    ScriptHandOver handOver(&lock);
    handOver.postLine("a", false);
    // The test thread now owns the mutex, so the take-over has to run on another thread to see it
    // busy.
    lock.lock(); // the other side holds it
    ScriptHandOver::Batch batch;
    std::thread taker([&] { EXPECT_FALSE(handOver.takeOver(batch)); });
    taker.join();
    lock.unlock();
    // The refused take-over left the batch untouched.
    EXPECT_TRUE(batch.lines.empty());
    while (!handOver.takeOver(batch)) {
    }
    ASSERT_EQ(batch.lines.size(), 1u);
    EXPECT_EQ(batch.lines[0].text, "a");

    // After reset the counter starts over, so the next line gets sequence 1 again.
    handOver.reset();
    EXPECT_EQ(handOver.lastLineSequence(), 0u);
    EXPECT_EQ(handOver.postLine("b", false), 1u);
}

// choose is zero-based and a true flag marks a locked option, so index 1 is refused, index 2 is
// taken, and no second answer is taken afterwards, not even an enabled index 0.
TEST(ChoiceSetAnswer, RecordedOnceForEnabledOptionsOnly)
{
    ChoiceSet set(0, -1, {{"1. a", false}, {"2. b", true}, {"3. c", false}});
    EXPECT_FALSE(set.choose(1)); // locked
    EXPECT_FALSE(set.choose(3)); // no such option
    EXPECT_FALSE(set.choose(-1));
    EXPECT_EQ(set.response(), -1);
    EXPECT_TRUE(set.choose(2));
    EXPECT_FALSE(set.choose(0));
    EXPECT_EQ(set.response(), 2);
    EXPECT_TRUE(set.answered());
}

} // namespace
