// The settings screen as the app drives it: events in, requests out to the host.
#include "screens/settings/SettingsState.h"

#include "support/FakeScreenHost.h"
#include "screens/settings/OptionsMenu.h"
#include "gl/screens/settings/SettingsScreenFixture.h"

#include <gtest/gtest.h>

namespace {

// Drives the menu through a SettingsState tied to a fake host, so the test can count the requests
// the state passes on to the host.
class SettingsStateTest : public SettingsScreenTest {
protected:
    // Sends a press and a release for the same point with no step in between.
    void tap(SettingsState& state, sf::Vector2f point)
    {
        // Both events handed over in one pass, as when they arrive within one frame.
        state.handleEvent(mouseEvent(sf::Event::MouseButtonPressed), point);
        state.handleEvent(mouseEvent(sf::Event::MouseButtonReleased), point);
    }
    // Counts the window rebuilds and cursor changes the state asks of it.
    FakeScreenHost host;
};

} // namespace

TEST_F(SettingsStateTest, AnInstantTapFlipsAToggleAndTheHostRebuildsTheWindowOnce)
{
    build();
    SettingsState state(*menu, host);
    state.enter();
    const bool before = menu->fullscreen;
    tap(state, centreOf(menu->fullscreenToggle));
    EXPECT_EQ(menu->fullscreen, !before);
    EXPECT_EQ(savedOptions()["Fullscreen"].asBool(), !before);
    EXPECT_EQ(host.rebuilds, 1);
    // The state clears the menu's request when it hands it to the host, so the next pass does not
    // rebuild again.
    EXPECT_FALSE(menu->windowRebuildRequested) << "the request is taken, not left for a second rebuild";

    tap(state, centreOf(menu->spriteCursorToggle));
    EXPECT_EQ(host.cursorChanges, 1);
    EXPECT_FALSE(menu->cursorVisibilityChanged);
}

TEST_F(SettingsStateTest, ATappedSliderMovesItsKnobAndTheDragEndsWithTheRelease)
{
    build();
    SettingsState state(*menu, host);
    state.enter();
    // The saved volume is read before the press, so the check below proves the press saved a new
    // value.
    const int volumeBefore = savedOptions()["MusicVol"].asInt();
    const sf::Vector2f point = alongTrack(menu->musicSlider, 0.9f);
    state.handleEvent(mouseEvent(sf::Event::MouseButtonPressed), point);
    EXPECT_TRUE(menu->musicDragging);
    state.handleEvent(mouseEvent(sf::Event::MouseButtonReleased), point);
    EXPECT_FALSE(menu->musicDragging);
    EXPECT_NE(savedOptions()["MusicVol"].asInt(), volumeBefore);
}

TEST_F(SettingsStateTest, ARightPressIsNoPressAndANewResolutionRebuildsAtTheNextStep)
{
    build();
    SettingsState state(*menu, host);
    state.enter();
    const bool before = menu->fullscreen;
    // A right press over a toggle changes nothing.
    state.handleEvent(mouseEvent(sf::Event::MouseButtonPressed, sf::Mouse::Right), centreOf(menu->fullscreenToggle));
    EXPECT_EQ(menu->fullscreen, before);

    // The flag is set directly, and the next fixed step turns it into one rebuild and clears it.
    menu->resolutionChanged = true;
    state.fixedStep();
    EXPECT_EQ(host.rebuilds, 1);
    EXPECT_FALSE(menu->resolutionChanged);
}
