/*
 * Sequences one frame's phases on a FrameHost, turning elapsed time into fixed steps through the
 * lag counter and wrapping each world-touching phase in the optional world mutex. runFrame is the
 * entry; restartClocks must run first, so the first frame does not count time spent before the
 * loop.
 */
#include "core/FrameLoop.h"

#include "core/FrameHost.h"
#include "platform/LoggerManager.h"
#include "core/MainThreadQueue.h"
#include "core/StateManager.h"
#include "core/WorldMutex.h"

#include <exception>
#include <mutex>

FrameLoop::FrameLoop(FrameHost& frameHost, StateManager& stateManager, WorldMutex* mutex, MainThreadQueue* mainThreadQueue)
    : host(frameHost), states(stateManager), worldMutex(mutex), queue(mainThreadQueue)
{
}

void FrameLoop::restartClocks()
{
    frameClock.restart();
    phaseClock.restart();
    audioClock.restart();
}

template <typename Phase>
void FrameLoop::locked(Phase&& phase)
{
    if (worldMutex == nullptr) {
        phase();
        return;
    }
    std::lock_guard<WorldMutex> lock(*worldMutex);
    phase();
}

void FrameLoop::logIfSlow(const char* what, const GameClock& clock) const
{
    const std::int64_t elapsed = clock.elapsedMicroseconds();
    if (elapsed > slowPhaseMicros) {
        // Reported in whole milliseconds.
        getStarlog() << what << elapsed / 1000 << std::endl;
    }
}

void FrameLoop::holdOldScreen()
{
    GameClock hold;
    // Runs at least once and redraws the old screen every 33 ms (1000000 / 30) until 250 ms have
    // passed, sleeping at least 1 ms per pass.
    do {
        GameClock frame;
        if (drawing) {
            drawAndShow();
        }
        const std::int64_t rest = holdFrameMicros - frame.elapsedMicroseconds();
        Qor::timeSource().sleepMicroseconds(rest > frameEndSleepMicros ? rest : frameEndSleepMicros);
    } while (hold.elapsedMicroseconds() < holdMicros);
}

void FrameLoop::runFrame()
{
    phaseClock.restart();

    // Clock readings are microseconds; dividing by 1000 in integers first drops the
    // sub-millisecond part, so 33400 µs passes 0.033 seconds.
    host.updateAudio(static_cast<float>(audioClock.restart() / 1000) / 1000.0f);

    if (states.isSwitchingStates() && states.isSwitchingTimerNeeded()) {
        holdOldScreen();
    }
    states.endSwitchingStates();
    logIfSlow("Draw, isSwitchingStates took: ", phaseClock);

    if (states.shouldSetup()) {
        locked([this] { host.setupState(); });
    }

    const std::int64_t elapsed = frameClock.restart();
    // A 120 ms frame adds 120000 to lag: two 50 ms steps run and 20000 carries over to the next
    // frame.
    lag += elapsed;
    advanceSaveIcon(elapsed);

    phaseClock.restart();
    runFixedSteps();
    logIfSlow("fixedStep took: ", phaseClock);

    phaseClock.restart();
    if (!states.isSwitchingStates()) {
        locked([this] { host.handleInput(); });
        logIfSlow("handleInput took: ", phaseClock);
    }

    phaseClock.restart();
    // While a request is pending nothing is drawn, so the last shown frame stays on screen.
    if (drawing && !states.isSwitchingStates()) {
        drawAndShow();
        logIfSlow("draw took: ", phaseClock);
    }

    Qor::timeSource().sleepMicroseconds(frameEndSleepMicros);
}

void FrameLoop::drawAndShow()
{
    locked([this] { host.draw(); });
    host.display();
}

void FrameLoop::runFixedSteps()
{
    while (lag >= fixedStepMicros) {
        lag -= fixedStepMicros;
        if (states.isSwitchingStates()) {
            continue; // a request made by an earlier step: the rest of the time is only consumed
        }
        locked([this] {
            // Queued jobs run under the same lock as the step and just before it, so the step sees
            // their effects.
            drainQueue();
            host.fixedUpdate();
        });
    }
}

void FrameLoop::drainQueue()
{
    if (queue == nullptr) {
        return;
    }
    // One failed job must not end the game: the jobs after it stay queued for the next step.
    try {
        queue->drain();
    } catch (const std::exception& error) {
        getStarlog() << "Error: a main-thread job failed: " << error.what() << std::endl;
    } catch (...) {
        getStarlog() << "Error: a main-thread job failed with an unknown error" << std::endl;
    }
}

void FrameLoop::advanceSaveIcon(std::int64_t elapsed)
{
    iconAccum += elapsed;
    // At most one icon frame per call: a 350 ms frame advances once and leaves 250000, spent one
    // period per later frame.
    if (iconAccum > saveIconPeriodMicros) {
        iconAccum -= saveIconPeriodMicros;
        // A failed exchange reloads frame with the stored value, so the retry advances from
        // whatever is there and stops at 25.
        int frame = iconFrame.load();
        // Only this thread advances the frame; a save may reset it to 0 meanwhile, which wins.
        while (frame < saveIconFrameCount && !iconFrame.compare_exchange_weak(frame, frame + 1)) {
        }
    }
}
