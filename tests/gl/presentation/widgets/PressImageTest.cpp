// The press image: the pressed texture at once, the up texture back after the delay, the restore
// of a disabled button left alone on request, a press again restarting the delay, and nothing
// left running once the owner cleared its timers.
#include "support/TextRegistryFixture.h"

#include "core/TimerManager.h"
#include "platform/Clock.h"
#include "presentation/resources/TextureManager.h"
#include "presentation/widgets/PressImage.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The sheet name gets "_UP" or "_DOWN" appended to name the button's two textures.
const std::string kSheet = "crew_creator/button_save.png";

class PressImageTest : public TextRegistryTest {
protected:
    void SetUp() override
    {
        TextRegistryTest::SetUp();
        // The manual clock is installed and leftover timers are discarded, so each test starts
        // with no pending timers and time moves only when the test advances it.
        Qor::setTimeSource(&clock);
        TimerManager::deleteInstance();
        button.setTexture(texture("_UP"));
    }

    void TearDown() override
    {
        // The timers are deleted before the clock is detached, so no timer is left pointing at a
        // clock that has gone.
        TimerManager::deleteInstance();
        Qor::setTimeSource(nullptr);
        TextRegistryTest::TearDown();
    }

    static sf::Texture& texture(const std::string& ending)
    {
        return *TextureManager::getInstance()->getTexture(kSheet + ending);
    }

    // This compares texture addresses, which relies on the texture manager returning the same
    // object for the same name.
    bool shows(const std::string& ending) const { return button.getSprite().getTexture() == &texture(ending); }

    void afterMilliseconds(int ms)
    {
        // The clock is advanced first and updateTimers runs after it, so any timer that has come
        // due fires during this call.
        clock.advanceMilliseconds(ms);
        TimerManager::getInstance()->updateTimers();
    }

    ManualTimeSource clock;
    Button button;
    const int owner = 0; // any address stands for the screen holding the button
};

TEST_F(PressImageTest, ShowsThePressedImageUntilTheDelayHasPassed)
{
    // show returns a nonzero timer id and swaps to the pressed texture straight away.
    EXPECT_NE(PressImage::show(button, kSheet, sf::milliseconds(500), &owner), 0);
    EXPECT_TRUE(shows("_DOWN"));
    afterMilliseconds(500);
    // At exactly 500 ms the pressed texture remains; the restore happens only once the delay has
    // been passed, at 501 ms.
    EXPECT_TRUE(shows("_DOWN"));
    afterMilliseconds(1);
    EXPECT_TRUE(shows("_UP"));
    EXPECT_EQ(TimerManager::getInstance()->pendingCount(), 0u);
}

TEST_F(PressImageTest, ADisabledButtonKeepsItsLookOnlyWhenAskedTo)
{
    struct Case {
        PressImage::Restore restore;
        const char* after;
    };
    // With Always, a disabled button is still restored to "_UP"; with WhileEnabled, it keeps
    // "_DOWN".
    for (const Case& c : {Case{PressImage::Restore::Always, "_UP"}, Case{PressImage::Restore::WhileEnabled, "_DOWN"}}) {
        button.enabled = true;
        PressImage::show(button, kSheet, sf::milliseconds(100), &owner, {c.restore, nullptr});
        button.enabled = false;
        afterMilliseconds(101);
        EXPECT_TRUE(shows(c.after)) << c.after;
    }
    button.enabled = true;
    PressImage::show(button, kSheet, sf::milliseconds(100), &owner, {PressImage::Restore::WhileEnabled, nullptr});
    afterMilliseconds(101);
    EXPECT_TRUE(shows("_UP")) << "an enabled button is restored";
}

TEST_F(PressImageTest, APressAgainRestartsTheDelayAndTheSlotEmptiesWhenRestored)
{
    unsigned short pending = 0;
    const PressImage::Options options{PressImage::Restore::Always, &pending};
    // The pending slot receives the id of the restore timer.
    const unsigned short first = PressImage::show(button, kSheet, sf::milliseconds(300), &owner, options);
    EXPECT_EQ(pending, first);
    afterMilliseconds(200);
    // A second press cancels the first restore and writes its own id into the slot.
    const unsigned short second = PressImage::show(button, kSheet, sf::milliseconds(300), &owner, options);
    EXPECT_EQ(pending, second);
    EXPECT_EQ(TimerManager::getInstance()->pendingCount(), 1u) << "the first restore is cancelled";
    afterMilliseconds(200);
    // The second press's restore is due at 300 ms after it, so it still shows "_DOWN" at 200 ms
    // and returns to "_UP" at 301 ms.
    EXPECT_TRUE(shows("_DOWN")) << "the second press shows for its whole delay";
    afterMilliseconds(101);
    EXPECT_TRUE(shows("_UP"));
    // Once the restore has run, the slot is reset to 0.
    EXPECT_EQ(pending, 0);
}

TEST_F(PressImageTest, NothingRunsOnceTheOwnerClearedItsTimers)
{
    unsigned short pending = 0;
    PressImage::show(button, kSheet, sf::milliseconds(100), &owner);
    PressImage::show(button, kSheet, sf::milliseconds(100), &owner, {PressImage::Restore::Always, &pending});
    // Both restores are registered under the same owner, so clearing that owner removes 2 timers.
    EXPECT_EQ(TimerManager::getInstance()->clearTimersOf(&owner), 2u);
    afterMilliseconds(200);
    // With the timers cleared, the button keeps "_DOWN" and nothing is left pending.
    EXPECT_TRUE(shows("_DOWN"));
    EXPECT_EQ(TimerManager::getInstance()->pendingCount(), 0u);
}

} // namespace
