/*
 * Keeps one-shot timers in a vector and fires them from updateTimers. The walking flag is set
 * while that walk runs: clearing only marks timers as cancelled, a nested update returns at once,
 * and removeFinished drops the fired and cancelled entries after the walk. Ids come from a
 * wrapping 16-bit counter that skips 0 and every id still in the list.
 */
#include "core/TimerManager.h"

#include "platform/LoggerManager.h"

#include <algorithm>
#include <utility>

TimerManager* TimerManager::instance = nullptr;

TimerManager* TimerManager::getInstance()
{
    if (instance == nullptr) {
        instance = new TimerManager();
    }
    return instance;
}

TimerManager::~TimerManager()
{
    if (instance == this) {
        instance = nullptr;
    }
}

unsigned short TimerManager::createTimer(std::function<void()> callback, sf::Time duration)
{
    return createTimer(std::move(callback), duration, nullptr);
}

unsigned short TimerManager::createTimer(std::function<void()> callback, sf::Time duration, const void* owner)
{
    // issueId answers 0 only when all 65,535 nonzero ids belong to timers in the list.
    const unsigned short id = issueId();
    if (id == 0) {
        getStarlog() << "Warning: TimerManager::createTimer, every timer id is in use; the timer was not created"
                     << std::endl;
        return 0;
    }
    timers.emplace_back(id, std::move(callback), duration, owner);
    return id;
}

bool TimerManager::clearTimer(unsigned short& id)
{
    for (auto it = timers.begin(); it != timers.end(); ++it) {
        if (it->id != id || it->fired || it->cancelled) {
            continue;
        }
        if (walking) {
            // Erasing would shift the list under the walk; the walk drops it afterwards.
            it->cancelled = true;
        } else {
            timers.erase(it);
        }
        // Zeroing the caller's id makes a repeated clearTimer with it answer false, because 0 is
        // never issued.
        id = 0;
        return true;
    }
    return false;
}

std::size_t TimerManager::clearTimersOf(const void* owner)
{
    if (owner == nullptr) {
        return 0;
    }
    std::size_t cleared = 0;
    for (TimerHandle& timer : timers) {
        if (timer.owner == owner && !timer.fired && !timer.cancelled) {
            timer.cancelled = true;
            ++cleared;
        }
    }
    // Outside a walk, the marked entries go at once; inside one, updateTimers drops them when its
    // walk ends.
    if (!walking) {
        removeFinished();
    }
    return cleared;
}

void TimerManager::updateTimers()
{
    if (walking) {
        return; // a callback asked for an update: the walk in progress covers it
    }
    walking = true;
    // The count is fixed before the loop, so timers created by a callback sit past it and wait for
    // the next update.
    const std::size_t count = timers.size();
    for (std::size_t i = 0; i < count; ++i) {
        TimerHandle& timer = timers[i];
        if (timer.fired || timer.cancelled || !timer.isDue()) {
            continue;
        }
        // The timer is marked fired before its callback runs, so a callback that clears its own id
        // gets false.
        timer.fired = true;
        // Taken out of the list first: the callback may add timers, which can move the list.
        std::function<void()> callback = std::move(timer.callback);
        if (callback) {
            callback();
        }
    }
    walking = false;
    removeFinished();
}

std::size_t TimerManager::pendingCount() const
{
    return static_cast<std::size_t>(std::count_if(timers.begin(), timers.end(), [](const TimerHandle& timer) {
        return !timer.fired && !timer.cancelled;
    }));
}

bool TimerManager::isIdInUse(unsigned short id) const
{
    // Fired and cancelled entries still in the list count as in use, so their ids are not reissued
    // until removeFinished drops them.
    return std::any_of(timers.begin(), timers.end(), [id](const TimerHandle& timer) { return timer.id == id; });
}

unsigned short TimerManager::issueId()
{
    // At most one full turn of the counter; 0 is never issued.
    for (unsigned int attempt = 0; attempt < 65536u; ++attempt) {
        // The counter wraps from 65535 to 0, which is skipped, so the candidate after 65535 is 1.
        ++lastTimerID;
        if (lastTimerID != 0 && !isIdInUse(lastTimerID)) {
            return lastTimerID;
        }
    }
    return 0;
}

void TimerManager::removeFinished()
{
    timers.erase(std::remove_if(timers.begin(), timers.end(),
                                [](const TimerHandle& timer) { return timer.fired || timer.cancelled; }),
                 timers.end());
}

void TimerManager::deleteInstance()
{
    delete instance; // the destructor clears the pointer
    instance = nullptr;
}
