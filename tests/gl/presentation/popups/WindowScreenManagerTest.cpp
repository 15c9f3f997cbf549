// The popup manager: at most one popup, replacement destroys the old one completely, the flags
// each opening sets, the fixed-step rule with updateOnce, the resume button, and the popup's
// own timers dying with it.
#include "PopupFixture.h"

#include "core/MainThreadQueue.h"
#include "platform/Clock.h"
#include "presentation/popups/BasicMessageWindowScreen.h"
#include "presentation/popups/ErrorMessageWindowScreen.h"
#include "presentation/resources/TextureManager.h"

#include <SFML/Graphics/RenderTexture.hpp>

#include <gtest/gtest.h>

#include <thread>

namespace {

using PopupManager = PopupTest;

TEST_F(PopupManager, OpeningReplacesAndDestroysTheOpenPopup)
{
    // The counts are taken as baselines, so texts held by the fixture do not matter.
    const std::size_t plainBefore = texts->texts.size();
    const std::size_t richBefore = texts->richTexts.size();
    EXPECT_EQ(popups->getWindowScreen(), nullptr);

    int destroyed = 0;
    // The argument is forwarded to ProbePopup's constructor, which counts its destruction into
    // destroyed.
    popups->replaceWindowScreen<ProbePopup>(&destroyed);
    popups->setWindowScreen("Saving", false);
    EXPECT_EQ(destroyed, 1) << "the open popup is destroyed before the new one is stored";
    ASSERT_NE(dynamic_cast<BasicMessageWindowScreen*>(popups->getWindowScreen()), nullptr);
    EXPECT_EQ(texts->richTexts.size(), richBefore + 1);

    popups->setWindowScreen<ErrorMessageWindowScreen>("Script error");
    ASSERT_NE(dynamic_cast<ErrorMessageWindowScreen*>(popups->getWindowScreen()), nullptr);
    // The error popup holds two rich texts: its message and the "Open log" label.
    EXPECT_EQ(texts->richTexts.size(), richBefore + 2) << "the message's text went with it; the error has two";

    popups->setWindowScreen("Saved", true);
    EXPECT_EQ(texts->richTexts.size(), richBefore + 1) << "both texts of the error popup were removed";

    popups->deleteWindowScreen();
    EXPECT_EQ(popups->getWindowScreen(), nullptr);
    EXPECT_EQ(texts->richTexts.size(), richBefore);
    EXPECT_EQ(texts->texts.size(), plainBefore) << "the buttons' texts went too";
    // Deleting with nothing open must leave the manager empty without failing.
    popups->deleteWindowScreen(); // nothing open: still fine
    EXPECT_EQ(popups->getWindowScreen(), nullptr);
}

TEST_F(PopupManager, EachOpeningSetsItsFlags)
{
    popups->setWindowScreen("Saving", false);
    // A plain message always sets updateOnce. Its closable flag follows the second argument.
    EXPECT_TRUE(popups->getWindowScreen()->updateOnce);
    EXPECT_FALSE(popups->getWindowScreen()->closable);
    EXPECT_FALSE(popups->getWindowScreen()->closed);

    popups->setWindowScreen("Saved", true);
    EXPECT_TRUE(popups->getWindowScreen()->closable);

    popups->setWindowScreen<ErrorMessageWindowScreen>("Script error");
    EXPECT_TRUE(popups->getWindowScreen()->updateOnce);
    EXPECT_TRUE(popups->getWindowScreen()->closable);

    popups->replaceWindowScreen<ProbePopup>();
    // replaceWindowScreen leaves the popup's own flags. ProbePopup keeps updateOnce false and
    // closable true.
    EXPECT_FALSE(popups->getWindowScreen()->updateOnce) << "the recap and ship panels leave it untouched";
    EXPECT_TRUE(popups->getWindowScreen()->closable);
}

TEST_F(PopupManager, UpdateOnceLetsExactlyOneStepThrough)
{
    // With no popup every fixed step runs.
    EXPECT_TRUE(popups->runFixedStep()) << "no popup: the state updates";
    popups->setWindowScreen("Saved", true);
    // The first step after opening passes and spends updateOnce. Every later step is held.
    EXPECT_TRUE(popups->runFixedStep());
    EXPECT_FALSE(popups->getWindowScreen()->updateOnce);
    EXPECT_FALSE(popups->runFixedStep());
    EXPECT_FALSE(popups->runFixedStep());

    popups->replaceWindowScreen<ProbePopup>();
    EXPECT_FALSE(popups->runFixedStep()) << "a panel that did not set the flag holds the state at once";
}

TEST_F(PopupManager, ResumeClickClosesAndTheNextStepDestroys)
{
    popups->setWindowScreen("Saved", true);
    // This step spends updateOnce first, so the true result later can only come from destroying
    // the closed popup.
    popups->runFixedStep();
    WindowScreen* popup = popups->getWindowScreen();

    feed(press(centreOf(popup->resumeButton), sf::Mouse::Right));
    sf::Event key{};
    key.type = sf::Event::KeyPressed;
    key.key.code = sf::Keyboard::Return;
    feed(key);
    feed(press(sf::Vector2f(10.0f, 10.0f)));
    // Only a left press inside the enabled resume button closes the popup.
    EXPECT_FALSE(popup->closed) << "right presses, keys and clicks elsewhere do nothing";

    feed(press(centreOf(popup->resumeButton)));
    EXPECT_TRUE(popup->closed);
    // The pressed button shows the "_DOWN" texture while the popup is still drawn.
    EXPECT_EQ(popup->resumeButton.getSprite().getTexture(),
              TextureManager::getInstance()->getTexture("menu_popup/button_resume.png_DOWN"));
    EXPECT_EQ(popups->getWindowScreen(), popup) << "still there (and drawn) until the next fixed step";

    EXPECT_TRUE(popups->runFixedStep()) << "the closed popup is destroyed and the state runs";
    EXPECT_EQ(popups->getWindowScreen(), nullptr);
}

TEST_F(PopupManager, DisabledResumeButtonNeverCloses)
{
    popups->setWindowScreen("Saved", true);
    WindowScreen* popup = popups->getWindowScreen();
    // A press on a disabled button must not close the popup.
    popup->resumeButton.enabled = false;
    feed(press(centreOf(popup->resumeButton)));
    EXPECT_FALSE(popup->closed);
}

// What a popup draws in the resume button's place, on a black logical screen.
sf::Image drawPopup(WindowScreen& popup)
{
    // No view is set, so the target's default view covers the 640×360 design area.
    sf::RenderTexture target;
    EXPECT_TRUE(target.create(640, 360));
    target.clear(sf::Color::Black);
    popup.draw(target);
    target.display();
    return target.getTexture().copyToImage();
}

TEST_F(PopupManager, NotClosableIgnoresClicksAndHidesTheResumeButton)
{
    popups->setWindowScreen("Saving", false);
    WindowScreen* saving = popups->getWindowScreen();
    feed(press(centreOf(saving->resumeButton)));
    EXPECT_FALSE(saving->closed);
    const sf::Image hidden = drawPopup(*saving);

    popups->setWindowScreen("Saving", true);
    const sf::Image shown = drawPopup(*popups->getWindowScreen());

    const sf::FloatRect box = popups->getWindowScreen()->resumeButton.getbBox();
    int differing = 0;
    // getbBox keeps right and bottom in width and height, so these loops run from left to right
    // and from top to bottom.
    for (unsigned y = static_cast<unsigned>(box.top); y < static_cast<unsigned>(box.height); ++y) {
        for (unsigned x = static_cast<unsigned>(box.left); x < static_cast<unsigned>(box.width); ++x) {
            differing += hidden.getPixel(x, y) != shown.getPixel(x, y) ? 1 : 0;
        }
    }
    // The two popups differ only in closable, so any differing pixel inside the button box comes
    // from the drawn button.
    EXPECT_GT(differing, 0) << "only the closable popup draws its resume button";
}

TEST_F(PopupManager, TimersOfADestroyedPopupNeverFire)
{
    ManualTimeSource clock;
    // A manual clock makes the 500 ms delays depend only on advanceMilliseconds.
    Qor::setTimeSource(&clock);
    TimerManager* timers = TimerManager::getInstance();

    bool replacedFired = false;
    bool closedFired = false;
    bool keptFired = false;
    static_cast<ProbePopup*>(popups->replaceWindowScreen<ProbePopup>())->startFeedbackTimer(&replacedFired, sf::milliseconds(500));
    // Three probes each start a 500 ms timer. The first is replaced, the second closes and is
    // destroyed by the step, and only the third stays.
    auto* closing = popups->replaceWindowScreen<ProbePopup>();
    closing->startFeedbackTimer(&closedFired, sf::milliseconds(500));
    closing->closed = true;
    popups->runFixedStep();
    ASSERT_EQ(popups->getWindowScreen(), nullptr);

    auto* kept = popups->replaceWindowScreen<ProbePopup>();
    kept->startFeedbackTimer(&keptFired, sf::milliseconds(500));
    EXPECT_EQ(timers->pendingCount(), 1u) << "the destroyed popups' timers were cancelled";

    // 501 ms is past every 500 ms delay, so any timer still pending would fire.
    clock.advanceMilliseconds(501);
    timers->updateTimers();
    EXPECT_FALSE(replacedFired);
    EXPECT_FALSE(closedFired);
    EXPECT_TRUE(keptFired) << "a living popup's timer still fires";
    Qor::setTimeSource(nullptr);
}

TEST_F(PopupManager, DestroyingTheManagerDestroysTheOpenPopup)
{
    int destroyed = 0;
    popups->replaceWindowScreen<ProbePopup>(&destroyed);
    // Deleting the manager must destroy its open popup. getInstance then gives a fresh, empty
    // manager.
    delete popups;
    popups = WindowScreenManager::getInstance();
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(popups->getWindowScreen(), nullptr);
}

TEST_F(PopupManager, AnErrorFromAnotherThreadOpensOnTheMainThread)
{
    MainThreadQueue queue;
    popups->setWindowScreen("Saved", true);
    std::thread script([&queue] {
        queue.post([] { WindowScreenManager::getInstance()->setWindowScreen<ErrorMessageWindowScreen>("Script failed"); });
    });
    // The thread only posts. After join the error popup must not be open yet.
    script.join();
    ASSERT_NE(dynamic_cast<BasicMessageWindowScreen*>(popups->getWindowScreen()), nullptr);
    EXPECT_EQ(dynamic_cast<ErrorMessageWindowScreen*>(popups->getWindowScreen()), nullptr) << "nothing opens off the main thread";

    // drain runs the one posted task on this thread, and that task opens the popup.
    EXPECT_EQ(queue.drain(), 1u);
    EXPECT_NE(dynamic_cast<ErrorMessageWindowScreen*>(popups->getWindowScreen()), nullptr);
    EXPECT_TRUE(popups->getWindowScreen()->updateOnce);
}

} // namespace
