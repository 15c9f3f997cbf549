/*
 * Tests the timer manager's contract by driving it with a hand-advanced clock that the fixture
 * installs as the global time source. A timer runs only from updateTimers, never at creation, once
 * its duration has elapsed. Timers that are due together run in creation order, and each runs
 * once. Ids count up from 1, wrap past 65535 without issuing 0, and skip ids still pending. Timers
 * can be cancelled by id or by owner pointer, including from inside a running callback, and
 * destroying the manager runs nothing.
 */
#include "core/TimerManager.h"

#include "platform/Clock.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class Timers : public ::testing::Test {
protected:
    // The time source is a global pointer to this fixture's clock, so TearDown must clear it
    // before the fixture and its clock are destroyed.
    void SetUp() override { Qor::setTimeSource(&time); }
    void TearDown() override { Qor::setTimeSource(nullptr); }

    // One 50 ms fixed step, then the update that starts it.
    void step()
    {
        time.advanceMilliseconds(50);
        timers.updateTimers();
    }

    std::function<void()> record(const std::string& name)
    {
        // The name is captured by value, so the callback stays valid after the caller's string is
        // gone.
        return [this, name] { fired.push_back(name); };
    }

    ManualTimeSource time;
    TimerManager timers;
    std::vector<std::string> fired;
};

TEST_F(Timers, IdsStartAtOneAndCount)
{
    // An empty std::function is accepted as a callback, and only the id sequence is checked here.
    EXPECT_EQ(timers.createTimer({}, sf::milliseconds(10)), 1);
    EXPECT_EQ(timers.createTimer({}, sf::milliseconds(10)), 2);
    EXPECT_EQ(timers.createTimer({}, sf::milliseconds(10)), 3);
}

TEST_F(Timers, TheCounterWrapsPastZero)
{
    // Ids 1 through 65535 are issued and cleared one by one, so nothing stays pending. The counter
    // then wraps to 1, not 0, because clearTimer writes 0 back into a cancelled id.
    for (unsigned int expected = 1; expected <= 65535u; ++expected) {
        unsigned short id = timers.createTimer({}, sf::milliseconds(10));
        ASSERT_EQ(id, expected);
        ASSERT_TRUE(timers.clearTimer(id));
    }
    EXPECT_EQ(timers.createTimer({}, sf::milliseconds(10)), 1);
}

TEST_F(Timers, IdsStillPendingAreNotIssuedAgain)
{
    const unsigned short first = timers.createTimer(record("first"), sf::milliseconds(10));
    const unsigned short second = timers.createTimer(record("second"), sf::milliseconds(10));
    // With ids 1 and 2 still pending, ids 3 to 65535 are issued and cleared. After the wrap the
    // counter must step past 1 and 2 and land on 3.
    for (unsigned int n = 3; n <= 65535u; ++n) {
        unsigned short id = timers.createTimer({}, sf::milliseconds(10));
        ASSERT_TRUE(timers.clearTimer(id));
    }
    const unsigned short next = timers.createTimer(record("next"), sf::milliseconds(10));
    EXPECT_NE(next, 0);
    EXPECT_NE(next, first);
    EXPECT_NE(next, second);
    EXPECT_EQ(next, 3);
}

TEST_F(Timers, FiresInTheUpdateAfterItsDurationHasPassed)
{
    timers.createTimer(record("button up"), sf::milliseconds(500));
    // Ten steps bring the clock to exactly 500 ms, and the timer must still be silent at that
    // point.
    for (int ms = 50; ms <= 500; ms += 50) {
        step();
        ASSERT_TRUE(fired.empty()) << "fired early at " << ms << " ms";
    }
    step(); // 550 ms: the first update after the mark
    EXPECT_EQ(fired, std::vector<std::string>{"button up"});
    step();
    EXPECT_EQ(fired.size(), 1u); // once only
    EXPECT_EQ(timers.pendingCount(), 0u);
}

TEST_F(Timers, ZeroOrNegativeDurationFiresAtTheNextUpdateNeverAtCreation)
{
    // Neither timer runs inside createTimer. Both run at the next update, even with no elapsed
    // time, in creation order.
    timers.createTimer(record("zero"), sf::Time::Zero);
    timers.createTimer(record("negative"), sf::milliseconds(-20));
    EXPECT_TRUE(fired.empty());
    timers.updateTimers(); // no time has passed, as between catch-up steps of one frame
    EXPECT_EQ(fired, (std::vector<std::string>{"zero", "negative"}));
}

TEST_F(Timers, TimersDueTogetherFireInCreationOrder)
{
    // A is due later than B but was created first, and both are overdue at 350 ms. So the order
    // follows creation, not due time.
    timers.createTimer(record("A"), sf::milliseconds(300));
    timers.createTimer(record("B"), sf::milliseconds(100));
    time.advanceMilliseconds(350);
    timers.updateTimers();
    EXPECT_EQ(fired, (std::vector<std::string>{"A", "B"}));
}

TEST_F(Timers, ClearingCancelsAndResetsTheCallersId)
{
    unsigned short id = timers.createTimer(record("cancelled"), sf::milliseconds(100));
    // clearTimer takes the id by reference and zeroes it on success.
    EXPECT_TRUE(timers.clearTimer(id));
    EXPECT_EQ(id, 0);
    EXPECT_EQ(timers.pendingCount(), 0u);
    time.advanceMilliseconds(1000);
    timers.updateTimers();
    EXPECT_TRUE(fired.empty());
}

TEST_F(Timers, AStaleOrUnknownIdIsLeftAlone)
{
    unsigned short id = timers.createTimer(record("fires"), sf::milliseconds(100));
    const unsigned short issued = id;
    time.advanceMilliseconds(150);
    timers.updateTimers();
    // Once a timer has run, its id is unknown, so clearTimer returns false and leaves the caller's
    // variable untouched.
    EXPECT_FALSE(timers.clearTimer(id));
    EXPECT_EQ(id, issued);

    unsigned short neverIssued = 4242;
    EXPECT_FALSE(timers.clearTimer(neverIssued));
    EXPECT_EQ(neverIssued, 4242);
}

TEST_F(Timers, AnEmptyCallbackFiresSilently)
{
    // The empty callback is not called, but the timer is still removed after it comes due.
    timers.createTimer({}, sf::milliseconds(10));
    step();
    EXPECT_EQ(timers.pendingCount(), 0u);
}

TEST_F(Timers, CallbacksMayCreateAndClearTimers)
{
    unsigned short victim = 0;
    // A runs first. During the walk it adds 100 zero-duration timers and cancels victim before
    // victim's turn comes. Victim therefore never runs, and the timers added mid-walk wait for the
    // following update, where all 100 run (2 + 100 entries).
    timers.createTimer(
        [&] {
            fired.push_back("A");
            // Enough new timers to move the list in memory while it is being walked.
            for (int i = 0; i < 100; ++i) {
                timers.createTimer(record("created"), sf::Time::Zero);
            }
            EXPECT_TRUE(timers.clearTimer(victim));
        },
        sf::milliseconds(10));
    victim = timers.createTimer(record("victim"), sf::milliseconds(10));
    timers.createTimer(record("C"), sf::milliseconds(10));

    step();
    EXPECT_EQ(fired, (std::vector<std::string>{"A", "C"})); // new timers wait for the next update
    EXPECT_EQ(victim, 0);
    EXPECT_EQ(timers.pendingCount(), 100u);

    timers.updateTimers();
    EXPECT_EQ(fired.size(), 102u);
    EXPECT_EQ(timers.pendingCount(), 0u);
}

TEST_F(Timers, AnOwnerCancelsItsPendingTimers)
{
    int popup = 0;
    int screen = 0;
    timers.createTimer(record("popup 1"), sf::milliseconds(500), &popup);
    timers.createTimer(record("screen"), sf::milliseconds(500), &screen);
    timers.createTimer(record("popup 2"), sf::milliseconds(100), &popup);
    timers.createTimer(record("nobody's"), sf::milliseconds(500));

    // clearTimersOf returns how many timers it cancelled. Null matches nothing, not even the
    // ownerless timer.
    EXPECT_EQ(timers.clearTimersOf(&popup), 2u);
    EXPECT_EQ(timers.clearTimersOf(&popup), 0u);
    EXPECT_EQ(timers.clearTimersOf(nullptr), 0u);
    time.advanceMilliseconds(600);
    timers.updateTimers();
    EXPECT_EQ(fired, (std::vector<std::string>{"screen", "nobody's"}));
}

TEST_F(Timers, AnOwnerDestroyedByACallbackLosesItsLaterTimers)
{
    // A popup whose button feedback timer touches the popup itself.
    struct Popup {
        Popup(TimerManager& manager, std::vector<std::string>& log) : timers(manager), fired(log)
        {
            timers.createTimer([this] { fired.push_back(buttonTexture); }, sf::milliseconds(10), this);
        }
        ~Popup() { timers.clearTimersOf(this); }
        TimerManager& timers;
        std::vector<std::string>& fired;
        std::string buttonTexture = "button up";
    };
    std::unique_ptr<Popup> popup;
    // Created first, so it fires first and closes the popup while the walk is under way.
    timers.createTimer(
        [&] {
            fired.push_back("close");
            // Destroying the popup runs its destructor, which cancels its own timer mid-walk. That
            // timer must then not run, since it would read the freed popup's buttonTexture.
            popup.reset();
        },
        sf::Time::Zero);
    popup = std::make_unique<Popup>(timers, fired);

    step();
    EXPECT_EQ(fired, std::vector<std::string>{"close"});
    EXPECT_EQ(timers.pendingCount(), 0u);
}

TEST(TimerManager, DestroyingTheManagerRunsNothing)
{
    ManualTimeSource time;
    Qor::setTimeSource(&time);
    bool ran = false;
    {
        TimerManager timers;
        timers.createTimer([&ran] { ran = true; }, sf::milliseconds(100));
        timers.createTimer([&ran] { ran = true; }, sf::Time::Zero);
        time.advanceMilliseconds(500);
    }
    // Both timers were overdue when the manager went out of scope.
    EXPECT_FALSE(ran);
    Qor::setTimeSource(nullptr);
}

TEST(TimerManager, TheSingletonIsMadeOnceAndForgottenWhenDeleted)
{
    TimerManager* first = TimerManager::getInstance();
    EXPECT_EQ(TimerManager::getInstance(), first);
    // Deleting the instance makes getInstance build a fresh, empty manager. The second one is
    // deleted too, so no instance survives into later tests.
    delete first;
    TimerManager* second = TimerManager::getInstance();
    EXPECT_NE(second, nullptr);
    EXPECT_EQ(second->pendingCount(), 0u);
    delete second;
}

} // namespace
