/*
 * Runs work posted from any thread on the thread that drains it. post appends under the mutex and
 * numbers the item. drain swaps the whole queue out under the lock and runs the batch with the
 * lock released, so an item can post more work without deadlocking. The draining flag is what
 * makes a nested drain return 0.
 */
#include "core/MainThreadQueue.h"

#include <utility>

std::uint64_t MainThreadQueue::post(Work work)
{
    std::lock_guard<std::mutex> lock(mutex);
    const std::uint64_t sequence = ++lastSequence;
    items.push_back(std::move(work));
    return sequence;
}

std::size_t MainThreadQueue::drain()
{
    std::deque<Work> batch;
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (draining) {
            return 0;
        }
        draining = true;
        // The swap takes exactly what was posted up to now; anything posted later lands in the
        // emptied items and waits for the next drain.
        batch.swap(items);
    }

    std::size_t ran = 0;
    try {
        while (!batch.empty()) {
            Work work = std::move(batch.front());
            batch.pop_front();
            // Counted before it runs, so an empty Work still counts toward the answer.
            ++ran;
            if (work) {
                work();
            }
        }
    } catch (...) {
        std::lock_guard<std::mutex> lock(mutex);
        // The untouched rest of the batch was posted before anything now queued.
        while (!batch.empty()) {
            // Moving from the back of the batch to the front of items keeps the order: leftover
            // [b, c] ahead of queued [d] gives [b, c, d].
            items.push_front(std::move(batch.back()));
            batch.pop_back();
        }
        draining = false;
        throw;
    }

    std::lock_guard<std::mutex> lock(mutex);
    draining = false;
    return ran;
}

std::size_t MainThreadQueue::pending() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return items.size();
}
