#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>

// Work that other threads hand to the main thread (anything that needs SFML, for example).
// Any thread may post; the main thread drains. Items run in the order they were posted,
// exactly once, and none is lost.
class MainThreadQueue {
public:
    using Work = std::function<void()>;

    // Queues `work` and answers its sequence number (1, 2, 3, ... in posting order).
    std::uint64_t post(Work work);

    // Main thread: runs everything posted before the call, in order, and answers how many ran.
    // Work posted while draining waits for the next drain. If an item throws, the items after it
    // go back to the front of the queue (still in order) and the exception propagates. A drain
    // called from inside a drained item does nothing.
    std::size_t drain();

    // Items waiting for the next drain.
    std::size_t pending() const;

private:
    mutable std::mutex mutex;
    std::deque<Work> items;
    std::uint64_t lastSequence = 0;
    bool draining = false;
};
