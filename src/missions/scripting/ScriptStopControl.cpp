/*
 * Records one script's stop request as the clock time of its first request, and keeps a shared
 * count of living controls with a request, so a hook can check for stops with one load.
 * requestStop raises the count before storing the time, and the destructor gives that count back.
 */
#include "missions/scripting/ScriptStopControl.h"

#include "platform/Clock.h"

namespace Scripting {

std::atomic<int> ScriptStopControl::controlsWithRequest{0};

ScriptStopControl::~ScriptStopControl()
{
    if (stopRequested()) {
        controlsWithRequest.fetch_sub(1, std::memory_order_relaxed);
    }
}

bool ScriptStopControl::anyStopRequested()
{
    return controlsWithRequest.load(std::memory_order_relaxed) != 0;
}

void ScriptStopControl::requestStop()
{
    std::int64_t expected = notRequested;
    // Counted first, so that no hook can see this request while the count still says none.
    controlsWithRequest.fetch_add(1, std::memory_order_seq_cst);
    // Only the first request swaps the time in; a later one undoes its own count, so each control
    // adds one at most.
    if (!requestedAt.compare_exchange_strong(expected, Qor::timeSource().nowMicroseconds(),
                                             std::memory_order_acq_rel)) {
        controlsWithRequest.fetch_sub(1, std::memory_order_relaxed); // asked before
    }
}

bool ScriptStopControl::stopRequested() const
{
    return requestedAt.load(std::memory_order_acquire) != notRequested;
}

bool ScriptStopControl::graceExpired() const
{
    const std::int64_t requested = requestedAt.load(std::memory_order_acquire);
    if (requested == notRequested) {
        return false;
    }
    // Strictly more: with a request at 1,000,000 µs, the grace has expired at 3,000,001 but not at
    // 3,000,000.
    return Qor::timeSource().nowMicroseconds() - requested > graceMicroseconds;
}

} // namespace Scripting
