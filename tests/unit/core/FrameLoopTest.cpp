#include "core/FrameLoop.h"

#include "core/FrameHost.h"
#include "core/MainThreadQueue.h"
#include "core/StateManager.h"
#include "core/WorldMutex.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Records every phase; drawing and steps can be given a cost on the fake clock and an action.
class RecordingHost : public FrameHost {
public:
    explicit RecordingHost(ManualTimeSource& clock) : clock(clock) {}

    void updateAudio(float seconds) override { audio.push_back(seconds); }
    void setupState() override
    {
        phases.push_back("setup");
        states->endSetup();
    }
    void fixedUpdate() override
    {
        phases.push_back("step");
        heldDuringStep = heldDuringStep && (!mutex || mutex->heldByThisThread());
        if (onStep) {
            onStep();
        }
    }
    void handleInput() override
    {
        phases.push_back("input");
        if (onInput) {
            onInput();
        }
    }
    void draw() override
    {
        phases.push_back("draw");
        heldDuringDraw = heldDuringDraw && (!mutex || mutex->heldByThisThread());
        clock.advance(drawCost);
    }
    // Kept out of `phases`: each draw is followed by its display.
    void display() override
    {
        ++displays;
        freeDuringDisplay = freeDuringDisplay && (!mutex || !mutex->heldByThisThread());
    }

    int count(const std::string& phase) const
    {
        int n = 0;
        for (const std::string& p : phases) {
            n += p == phase;
        }
        return n;
    }

    ManualTimeSource& clock;
    StateManager* states = nullptr;
    WorldMutex* mutex = nullptr;
    std::vector<std::string> phases;
    std::vector<float> audio;
    std::int64_t drawCost = 0;
    bool heldDuringStep = true;
    bool heldDuringDraw = true;
    bool freeDuringDisplay = true;
    int displays = 0;
    std::function<void()> onStep;
    std::function<void()> onInput;
};

class FrameLoopTest : public testing::Test {
protected:
    FrameLoopTest() : host(clock)
    {
        Qor::setTimeSource(&clock);
        host.states = &states;
        host.mutex = &mutex;
        loop = std::make_unique<FrameLoop>(host, states, &mutex, &queue);
        loop->restartClocks();
        clock.advanceMilliseconds(1); // as if a frame had just ended with its 1 ms sleep
        states.setGameState(Qor::MAIN_MENU, false, false);
        states.endSwitchingStates();
    }
    ~FrameLoopTest() override { Qor::setTimeSource(nullptr); }

    // Lets `ms` of time pass (less the 1 ms every frame sleeps at its end), then runs a frame.
    void frameAfter(std::int64_t ms)
    {
        clock.advanceMilliseconds(ms - 1);
        host.phases.clear();
        loop->runFrame();
    }

    ManualTimeSource clock;
    StateManager states;
    WorldMutex mutex;
    MainThreadQueue queue;
    RecordingHost host;
    std::unique_ptr<FrameLoop> loop;
};

} // namespace

TEST_F(FrameLoopTest, StepsFollowElapsedTimeAndKeepTheRemainder)
{
    struct Case {
        std::int64_t ms;
        int steps;
        std::int64_t lagAfterMs;
    };
    // Frames in sequence: the lag carries over from one to the next.
    const Case cases[] = {{180, 3, 30}, {20, 1, 0}, {49, 0, 49}, {1, 1, 0}, {500, 10, 0}};
    for (const Case& c : cases) {
        frameAfter(c.ms);
        EXPECT_EQ(host.count("step"), c.steps) << c.ms << " ms";
        EXPECT_EQ(loop->lagMicros(), c.lagAfterMs * 1000) << c.ms << " ms";
        EXPECT_EQ(host.phases.back(), "draw");
    }
}

TEST_F(FrameLoopTest, PhasesRunInOrderWithTheWorldLockHeldAndTheQueueDrainedFirst)
{
    std::vector<std::string> order;
    queue.post([&] { order.push_back("queued work"); });
    host.onStep = [&] { order.push_back("step"); };
    frameAfter(50);
    EXPECT_EQ(host.phases, (std::vector<std::string>{"step", "input", "draw"}));
    EXPECT_EQ(order, (std::vector<std::string>{"queued work", "step"}));
    EXPECT_TRUE(host.heldDuringStep);
    EXPECT_FALSE(mutex.heldByThisThread()) << "the lock must be released between frames";
}

TEST_F(FrameLoopTest, AQueuedJobThatThrowsIsLoggedAndTheGameGoesOn)
{
    struct Case {
        const char* name;
        std::function<void()> failure;
        const char* logged;
    };
    const Case cases[] = {
        {"a standard exception", [] { throw std::runtime_error("no texture"); },
         "Error: a main-thread job failed: no texture"},
        {"anything else", [] { throw 7; }, "Error: a main-thread job failed with an unknown error"},
    };
    for (const Case& c : cases) {
        LogCapture log;
        std::vector<std::string> ran;
        queue.post([&] { ran.push_back("before"); });
        queue.post(c.failure);
        queue.post([&] { ran.push_back("after"); });
        ASSERT_NO_THROW(frameAfter(50)) << c.name;
        EXPECT_EQ(host.phases, (std::vector<std::string>{"step", "input", "draw"})) << c.name;
        EXPECT_EQ(ran, std::vector<std::string>{"before"}) << c.name;
        EXPECT_EQ(log.count(c.logged), 1) << c.name;
        frameAfter(50);
        EXPECT_EQ(ran, (std::vector<std::string>{"before", "after"})) << "the rest runs at the next step: " << c.name;
        EXPECT_EQ(queue.pending(), 0u);
    }
}

TEST_F(FrameLoopTest, ARequestFromAStepSuppressesTheRestOfTheFrameAndTheNextFrameSetsUp)
{
    host.onStep = [&] {
        if (states.getGameState() == Qor::MAIN_MENU) {
            states.setGameState(Qor::OPTIONS, true, false);
        }
    };
    frameAfter(150);
    EXPECT_EQ(host.phases, (std::vector<std::string>{"step"})) << "later steps only consume time";
    EXPECT_EQ(loop->lagMicros(), 0);

    frameAfter(50);
    EXPECT_EQ(states.getGameState(), Qor::OPTIONS);
    EXPECT_EQ(host.phases, (std::vector<std::string>{"setup", "step", "input", "draw"}));
}

TEST_F(FrameLoopTest, ARequestFromInputSuppressesDrawing)
{
    host.onInput = [&] { states.setGameState(Qor::CREDITS, true, false); };
    frameAfter(50);
    EXPECT_EQ(host.phases, (std::vector<std::string>{"step", "input"}));
}

TEST_F(FrameLoopTest, HoldShowsTheOldScreenForAQuarterSecondThenCatchesUp)
{
    host.drawCost = 33000; // each drawn frame takes 33 ms, as at 30 frames per second
    states.setGameState(Qor::CREDITS, true, true);
    frameAfter(10);
    // The old screen is drawn until 0.25 s have passed: 8 frames of 33 ms (+1 ms sleep each).
    int holdDraws = 0;
    while (holdDraws < static_cast<int>(host.phases.size()) && host.phases[holdDraws] == "draw") {
        ++holdDraws;
    }
    EXPECT_EQ(holdDraws, 8);
    EXPECT_EQ(host.phases[holdDraws], "setup");
    EXPECT_EQ(states.getGameState(), Qor::CREDITS);
    // 10 ms + 8 × 34 ms of hold = 282 ms: five catch-up steps of the new state.
    EXPECT_EQ(host.count("step"), 5);
    EXPECT_EQ(loop->lagMicros(), 32000);
}

// On a clock that drawing does not move (a test's), the hold still draws at the game's pace,
// not one frame per millisecond of its sleep.
TEST_F(FrameLoopTest, HoldDrawsAtTheFramePaceWhenDrawingTakesNoTime)
{
    host.drawCost = 0;
    states.setGameState(Qor::CREDITS, true, true);
    frameAfter(10);
    EXPECT_EQ(host.count("draw"), 8 + 1); // 8 held frames of 1/30 s, then the new screen's
    EXPECT_EQ(host.count("setup"), 1);
}

TEST_F(FrameLoopTest, WithoutDrawingAFrameStepsAndTakesInputAndTheHoldOnlyLetsItsTimePass)
{
    loop->setDrawing(false);
    states.setGameState(Qor::CREDITS, true, true);
    frameAfter(10);
    EXPECT_EQ(host.count("draw"), 0);
    EXPECT_EQ(host.displays, 0);
    EXPECT_EQ(host.count("setup"), 1);
    EXPECT_EQ(host.count("input"), 1);
    EXPECT_GE(host.count("step"), 5) << "the quarter second held is caught up";
}

// The frame limiter sleeps in the display: the script thread must be able to take the world then.
TEST_F(FrameLoopTest, EveryDrawnFrameIsShownWithTheWorldLockReleased)
{
    const struct {
        const char* name;
        bool holdOldScreen;
        int draws;
    } cases[] = {{"an ordinary frame", false, 1}, {"the old screen held for a quarter second", true, 9}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        host.phases.clear();
        host.displays = 0;
        host.drawCost = 33000;
        if (c.holdOldScreen) {
            states.setGameState(Qor::CREDITS, true, true);
        }
        frameAfter(50);
        EXPECT_EQ(host.count("draw"), c.draws);
        EXPECT_EQ(host.displays, c.draws);
    }
    EXPECT_TRUE(host.heldDuringDraw);
    EXPECT_TRUE(host.freeDuringDisplay);
}

TEST_F(FrameLoopTest, AHoldFlagDoesNotLingerIntoALaterRequest)
{
    states.setGameState(Qor::CREDITS, true, true);
    states.setGameState(Qor::OPTIONS, true, false);
    frameAfter(50);
    EXPECT_EQ(host.phases.front(), "setup");
    EXPECT_EQ(states.getGameState(), Qor::OPTIONS);
}

TEST_F(FrameLoopTest, AudioGetsTheSecondsSinceItsLastUpdate)
{
    frameAfter(40);
    frameAfter(120);
    ASSERT_EQ(host.audio.size(), 2u);
    EXPECT_FLOAT_EQ(host.audio[0], 0.040f);
    EXPECT_FLOAT_EQ(host.audio[1], 0.120f);
}

TEST_F(FrameLoopTest, SavingIconAdvancesOneFramePerTenthOfASecondAtMostOncePerFrame)
{
    EXPECT_FALSE(loop->saveIconVisible());
    loop->restartSaveIcon();
    EXPECT_EQ(loop->saveIconFrame(), 0);
    frameAfter(101);
    EXPECT_EQ(loop->saveIconFrame(), 1);
    frameAfter(350); // a long frame still advances the icon by one frame only
    EXPECT_EQ(loop->saveIconFrame(), 2);
    for (int i = 0; i < 40; ++i) {
        frameAfter(101);
    }
    EXPECT_EQ(loop->saveIconFrame(), FrameLoop::saveIconFrameCount);
    EXPECT_FALSE(loop->saveIconVisible());
    loop->restartSaveIcon(); // a new save restarts it from frame 0
    EXPECT_EQ(loop->saveIconFrame(), 0);
}
