#pragma once

#include "screens/StateScreen.h"

class OptionsMenu;
class ScreenHost;

// The settings screen as the app drives it. The screen keeps its own widgets and rules; this
// hands it the events with the left button's state as the events themselves tell it, and
// carries its requests for a new window or cursor to the app.
class SettingsState : public StateScreen {
public:
    SettingsState(OptionsMenu& menu, ScreenHost& host);

    void enter() override;
    void fixedStep() override;
    EventOutcome handleEvent(const sf::Event& event, sf::Vector2f cursor) override;
    void draw(sf::RenderTarget& target) override;
    bool allowsPauseMenu() const override { return false; }

private:
    void passRequestsToHost();

    OptionsMenu& menu;
    ScreenHost& host;
    // The left button is held: set by its press event, cleared by its release event.
    bool leftHeld = false;
};
