#pragma once

#include "platform/Clock.h"

#include <SFML/System/Time.hpp>

#include <functional>

// One pending one-shot timer: what to run, after how long (measured on its own GameClock,
// started when the handle is made), and who asked for it.
class TimerHandle {
public:
    TimerHandle(unsigned short id, std::function<void()> callback, sf::Time duration,
                const void* owner = nullptr);

    // True once the duration has passed: strictly more time than the duration has elapsed.
    // A duration of zero or less is due at the first update after creation.
    bool isDue() const;

    unsigned short id;
    bool fired = false;
    std::function<void()> callback; // may be empty
    GameClock clock;
    sf::Time duration;
    const void* owner;       // the object whose destruction cancels this timer (may be null)
    bool cancelled = false;  // cleared while the manager walked its list; removed after the walk
};
