#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>

// Time as the game sees it. Everything whose behaviour depends on elapsed time reads a
// TimeSource instead of sf::Clock, so that tests can move time by hand and never sleep.
class TimeSource {
public:
    virtual ~TimeSource() = default;
    // Monotonic time in microseconds since an arbitrary origin.
    virtual std::int64_t nowMicroseconds() const = 0;
    // Waits for the given time to pass (a fake clock just advances itself).
    virtual void sleepMicroseconds(std::int64_t duration) = 0;
};

// The real, monotonic clock.
class SteadyTimeSource : public TimeSource {
public:
    std::int64_t nowMicroseconds() const override;
    void sleepMicroseconds(std::int64_t duration) override;
};

// A clock that only moves when told to; sleeping advances it at once.
class ManualTimeSource : public TimeSource {
public:
    std::int64_t nowMicroseconds() const override { return now; }
    void sleepMicroseconds(std::int64_t duration) override { advance(duration); }
    void advance(std::int64_t duration) { now += duration > 0 ? duration : 0; }
    void advanceMilliseconds(std::int64_t ms) { advance(ms * 1000); }

private:
    std::atomic<std::int64_t> now{0};
};

namespace Qor {
// The clock the game runs on: the steady clock unless a test installed another.
TimeSource& timeSource();
// Installs a clock (nullptr restores the steady clock). The caller keeps ownership.
void setTimeSource(TimeSource* source);
} // namespace Qor

// Elapsed-time measurement in the manner of sf::Clock, on the game's clock.
class GameClock {
public:
    GameClock() : start(Qor::timeSource().nowMicroseconds()) {}
    // Microseconds since construction or the last restart.
    std::int64_t elapsedMicroseconds() const { return Qor::timeSource().nowMicroseconds() - start; }
    double elapsedSeconds() const { return static_cast<double>(elapsedMicroseconds()) / 1e6; }
    // Restarts and answers the time elapsed before the restart.
    std::int64_t restart()
    {
        const std::int64_t now = Qor::timeSource().nowMicroseconds();
        const std::int64_t elapsed = now - start;
        start = now;
        return elapsed;
    }

private:
    std::int64_t start;
};
