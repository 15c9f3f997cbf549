#pragma once

#include "core/TimerHandle.h"

#include <SFML/System/Time.hpp>

#include <cstddef>
#include <functional>
#include <vector>

// Delayed one-shot actions, fired on the main thread by updateTimers() at the start of every
// fixed update. Ids are never 0 (callers keep 0 to mean "no timer") and never equal to the id
// of a timer still pending. Main thread only.
//
// A callback usually refers to the screen or popup that made it. Such an owner passes itself
// as `owner` and calls clearTimersOf(this) in its destructor, so no callback of a destroyed
// object ever runs.
class TimerManager {
public:
    static TimerManager* getInstance();
    // Shutdown: deletes the instance; a later getInstance() makes a fresh one.
    static void deleteInstance();

    TimerManager() = default;
    // Pending timers are dropped without running.
    ~TimerManager();
    TimerManager(const TimerManager&) = delete;
    TimerManager& operator=(const TimerManager&) = delete;

    // Runs `callback` once at the first update after `duration` has passed. Never fires
    // anything itself. Answers the new timer's id.
    unsigned short createTimer(std::function<void()> callback, sf::Time duration);
    unsigned short createTimer(std::function<void()> callback, sf::Time duration, const void* owner);

    // Cancels the pending timer with this id (its callback never runs), sets `id` to 0 and
    // answers true. Answers false and leaves `id` alone when no pending timer has it (already
    // fired, already cleared, never issued).
    bool clearTimer(unsigned short& id);

    // Cancels every pending timer of `owner`; answers how many there were.
    std::size_t clearTimersOf(const void* owner);

    // Fires every due timer in creation order, then drops the fired ones. Timers created by a
    // callback are first looked at in the next update; a callback may also clear timers.
    void updateTimers();

    // Timers still waiting to fire.
    std::size_t pendingCount() const;

private:
    bool isIdInUse(unsigned short id) const;
    unsigned short issueId();
    void removeFinished();

    std::vector<TimerHandle> timers;
    unsigned short lastTimerID = 0;
    bool walking = false;

    static TimerManager* instance;
};
