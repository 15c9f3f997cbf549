#include "missions/scripting/ScriptStopControl.h"

#include "platform/Clock.h"

namespace Scripting {

void ScriptStopControl::requestStop()
{
    std::int64_t expected = notRequested;
    requestedAt.compare_exchange_strong(expected, Qor::timeSource().nowMicroseconds(),
                                        std::memory_order_acq_rel);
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
    return Qor::timeSource().nowMicroseconds() - requested > graceMicroseconds;
}

} // namespace Scripting
