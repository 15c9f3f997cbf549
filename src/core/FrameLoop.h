#pragma once

#include "platform/Clock.h"

#include <atomic>
#include <cstdint>

class FrameHost;
class MainThreadQueue;
class StateManager;
class WorldMutex;

// One frame of the game: audio, the optional hold of the old screen, the state switch and its
// setup, as many fixed 50 ms steps as the elapsed time allows (a long frame is caught up fully;
// steps taken while a request is pending only consume time), then input and drawing unless a
// request is pending. Also keeps the saving icon's frame counter.
//
// Threads: the world mutex is held around the setup, each fixed step, the input pass and the
// drawing, and the main-thread queue is drained before every fixed step; the lock is released
// between phases, so another thread waiting for it gets its turn at least once a phase, and
// while the drawn frame is shown, where the frame limiter sleeps for most of the frame.
class FrameLoop {
public:
    static constexpr std::int64_t fixedStepMicros = 50000;
    static constexpr std::int64_t holdMicros = 250000;
    static constexpr std::int64_t slowPhaseMicros = 100000;
    static constexpr std::int64_t saveIconPeriodMicros = 100000;
    static constexpr int saveIconFrameCount = 25;
    static constexpr std::int64_t frameEndSleepMicros = 1000;
    // The game's pace: the window's frame limit. The frames drawn while the old screen is held
    // keep it on the game's clock, which the window's limiter does not follow.
    static constexpr unsigned framesPerSecond = 30;
    static constexpr std::int64_t holdFrameMicros = 1000000 / framesPerSecond;

    FrameLoop(FrameHost& host, StateManager& states, WorldMutex* worldMutex = nullptr,
              MainThreadQueue* mainThreadQueue = nullptr);

    // Restarts the clocks (called once when the loop begins, after the window is open).
    void restartClocks();
    // Runs one frame.
    void runFrame();
    // Off: frames run their steps and input but neither draw nor show, and the hold of the old
    // screen only lets its time pass (tests of the game's logic; the game always draws).
    void setDrawing(bool on) { drawing = on; }

    // Time not yet consumed by fixed steps.
    std::int64_t lagMicros() const { return lag; }

    // The saving icon: frame 0–24 shown, 25 hidden. A save restarts it (from any thread).
    int saveIconFrame() const { return iconFrame.load(); }
    bool saveIconVisible() const { return iconFrame.load() < saveIconFrameCount; }
    void restartSaveIcon() { iconFrame.store(0); }

private:
    void holdOldScreen();
    void runFixedSteps();
    // Runs the work other threads queued; a job that throws is logged, not fatal.
    void drainQueue();
    void drawAndShow();
    void advanceSaveIcon(std::int64_t elapsed);
    template <typename Phase>
    void locked(Phase&& phase);
    void logIfSlow(const char* what, const GameClock& clock) const;

    FrameHost& host;
    StateManager& states;
    WorldMutex* worldMutex;
    MainThreadQueue* queue;

    GameClock frameClock;
    GameClock phaseClock;
    GameClock audioClock;
    std::int64_t lag = 0;
    std::int64_t iconAccum = 0;
    bool drawing = true;
    std::atomic<int> iconFrame{saveIconFrameCount};
};
