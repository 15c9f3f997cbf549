#pragma once

#include <atomic>
#include <cstdint>
#include <limits>

namespace Scripting {

// The stop request of one script state. Another thread asks for the stop; the script's count
// hook asks whether the grace period is over. A well-behaved script sees the game's own
// "stop" signal and returns within the grace period; only a script that keeps running longer
// is stopped by force. Time comes from the game's clock, so tests can move it by hand.
class ScriptStopControl {
public:
    static constexpr std::int64_t graceMicroseconds = 2'000'000;

    ScriptStopControl() = default;
    ~ScriptStopControl();
    ScriptStopControl(const ScriptStopControl&) = delete;
    ScriptStopControl& operator=(const ScriptStopControl&) = delete;

    // True while any living stop control has a stop request: the stop hook, which runs at
    // every call, answers at the cost of one load while no script is being stopped.
    static bool anyStopRequested();

    // Any thread. The first request fixes the moment the grace period starts.
    void requestStop();

    bool stopRequested() const;

    // True once a stop was requested more than the grace period ago.
    bool graceExpired() const;

private:
    static constexpr std::int64_t notRequested = std::numeric_limits<std::int64_t>::min();
    std::atomic<std::int64_t> requestedAt{notRequested};
    static std::atomic<int> controlsWithRequest;
};

} // namespace Scripting
