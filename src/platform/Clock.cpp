#include "platform/Clock.h"

#include <atomic>
#include <thread>

std::int64_t SteadyTimeSource::nowMicroseconds() const
{
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

void SteadyTimeSource::sleepMicroseconds(std::int64_t duration)
{
    if (duration > 0) {
        std::this_thread::sleep_for(std::chrono::microseconds(duration));
    }
}

namespace {
// Never destroyed: a script thread the game gave up on may still read the clock while the
// process exits.
SteadyTimeSource& steadyClock()
{
    static SteadyTimeSource* clock = new SteadyTimeSource;
    return *clock;
}
std::atomic<TimeSource*> installedClock{nullptr};
} // namespace

namespace Qor {
TimeSource& timeSource()
{
    TimeSource* source = installedClock.load(std::memory_order_acquire);
    return source ? *source : steadyClock();
}

void setTimeSource(TimeSource* source)
{
    installedClock.store(source, std::memory_order_release);
}
} // namespace Qor
