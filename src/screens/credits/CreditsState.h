/*
 * Passes each state callback on to a CreditsScreen it borrows, together with the host, in the same
 * way CreditsScreen's own overrides work, and keeps the pause menu off.
 */
#pragma once

#include "screens/StateScreen.h"

class CreditsScreen;
class ScreenHost;

// The credits roll as the app drives it.
class CreditsState : public StateScreen {
public:
    CreditsState(CreditsScreen& roll, ScreenHost& host);

    void enter() override;
    void fixedStep() override;
    EventOutcome handleEvent(const sf::Event& event, sf::Vector2f cursor) override;
    void draw(sf::RenderTarget& target) override;
    bool allowsPauseMenu() const override { return false; }
    void windowResized() override;

private:
    CreditsScreen& roll;
    ScreenHost& host;
};
