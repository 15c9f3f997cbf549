/*
 * Checks whether a timer is due in whole microseconds on its own clock. A one-second timer becomes
 * due only after more than 1,000,000 have elapsed.
 */
#include "core/TimerHandle.h"

#include <utility>

TimerHandle::TimerHandle(unsigned short timerId, std::function<void()> action, sf::Time delay, const void* timerOwner)
    : id(timerId), callback(std::move(action)), duration(delay), owner(timerOwner)
{
}

bool TimerHandle::isDue() const
{
    const std::int64_t delay = duration.asMicroseconds();
    return delay <= 0 || clock.elapsedMicroseconds() > delay;
}
