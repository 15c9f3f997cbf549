/*
 * Exercises MainThreadQueue. post queues a callable and returns a sequence number that starts at
 * 1. drain runs what was queued, in posting order, on the calling thread, and returns how many
 * items ran. pending counts the items still waiting. The tests pin down four rules: items posted
 * during a drain wait for the next drain, a nested drain runs nothing, a throwing item stops the
 * drain but keeps the items behind it queued, and posts from several threads each arrive exactly
 * once.
 */
#include "core/MainThreadQueue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

TEST(MainThreadQueue, RunsEverythingInPostingOrder)
{
    MainThreadQueue queue;
    std::vector<int> ran;
    std::vector<std::uint64_t> sequences;
    for (int i = 0; i < 5; ++i) {
        // Each lambda captures i by value, so every item records its own index, and it captures
        // ran by reference because drain runs on this same thread.
        sequences.push_back(queue.post([&ran, i] { ran.push_back(i); }));
    }
    EXPECT_EQ(sequences, (std::vector<std::uint64_t>{1, 2, 3, 4, 5}));
    EXPECT_EQ(queue.pending(), 5u);
    EXPECT_EQ(queue.drain(), 5u);
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(queue.pending(), 0u);
    EXPECT_EQ(queue.drain(), 0u);
}

TEST(MainThreadQueue, WorkPostedWhileDrainingWaitsForTheNextDrain)
{
    MainThreadQueue queue;
    std::vector<std::string> ran;
    queue.post([&] {
        ran.push_back("first");
        queue.post([&] { ran.push_back("posted while draining"); });
        EXPECT_EQ(queue.drain(), 0u); // no nested drain: it would run the new item too early
    });
    queue.post([&] { ran.push_back("second"); });

    // The count is 2 because only the two items queued when the drain began run; the item posted
    // from inside the first one stays queued.
    EXPECT_EQ(queue.drain(), 2u);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(queue.drain(), 1u);
    EXPECT_EQ(ran.back(), "posted while draining");
}

TEST(MainThreadQueue, AThrowingItemLosesNothingAfterIt)
{
    MainThreadQueue queue;
    std::vector<int> ran;
    queue.post([&] { ran.push_back(1); });
    queue.post([] { throw std::runtime_error("popup failed"); });
    queue.post([&] { ran.push_back(3); });
    queue.post([&] { ran.push_back(4); });

    // The exception leaves drain right after item 1 has run, so items 3 and 4 are still queued.
    EXPECT_THROW(queue.drain(), std::runtime_error);
    EXPECT_EQ(ran, std::vector<int>{1});
    queue.post([&] { ran.push_back(5); });
    // Three items run here: 3, 4 and the newly posted 5. The throwing item is not run again.
    EXPECT_EQ(queue.drain(), 3u);
    EXPECT_EQ(ran, (std::vector<int>{1, 3, 4, 5}));
}

TEST(MainThreadQueue, PostsFromSeveralThreadsArriveOnceAndInOrder)
{
    constexpr int kThreads = 4;
    constexpr int kPerThread = 2000;
    MainThreadQueue queue;
    std::vector<std::vector<int>> ranByThread(kThreads); // only touched by the draining thread
    // Each inner vector is written only by its own poster thread, and it is read only after join.
    std::vector<std::vector<std::uint64_t>> sequencesByThread(kThreads);
    std::atomic<int> postersDone{0};

    std::vector<std::thread> posters;
    for (int t = 0; t < kThreads; ++t) {
        posters.emplace_back([&, t] {
            for (int i = 0; i < kPerThread; ++i) {
                sequencesByThread[t].push_back(queue.post([&ranByThread, t, i] { ranByThread[t].push_back(i); }));
            }
            ++postersDone;
        });
    }
    std::size_t ran = 0;
    // Draining while the posters are still running makes draining overlap posting. The drain after
    // join picks up whatever arrived after the loop's last pass.
    while (postersDone.load() < kThreads) {
        ran += queue.drain();
        std::this_thread::yield();
    }
    for (std::thread& poster : posters) {
        poster.join();
    }
    ran += queue.drain();

    EXPECT_EQ(ran, static_cast<std::size_t>(kThreads * kPerThread));
    std::vector<std::uint64_t> allSequences;
    for (int t = 0; t < kThreads; ++t) {
        ASSERT_EQ(ranByThread[t].size(), static_cast<std::size_t>(kPerThread));
        // Within one thread, items run in the order they were posted and get rising sequence
        // numbers.
        EXPECT_TRUE(std::is_sorted(ranByThread[t].begin(), ranByThread[t].end())) << t;
        EXPECT_TRUE(std::is_sorted(sequencesByThread[t].begin(), sequencesByThread[t].end())) << t;
        allSequences.insert(allSequences.end(), sequencesByThread[t].begin(), sequencesByThread[t].end());
    }
    std::sort(allSequences.begin(), allSequences.end());
    // No duplicates after sorting, together with a first value of 1, a last value of kThreads *
    // kPerThread and that many entries, means the sequence numbers are exactly 1 to 8000.
    EXPECT_EQ(std::adjacent_find(allSequences.begin(), allSequences.end()), allSequences.end());
    EXPECT_EQ(allSequences.front(), 1u);
    EXPECT_EQ(allSequences.back(), static_cast<std::uint64_t>(kThreads * kPerThread));
}

} // namespace
