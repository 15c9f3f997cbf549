#pragma once

#include "screens/StateScreen.h"

class NewGameHandOver;
class SetupMenu;

// The state SETUP: the new-game screen as the game drives it. Leave goes back to the title menu;
// once the screen asks to start, the run is handed over (missions, ship, crew bonuses) and the
// opening sequence follows after the start button has shown pressed for the switch's hold.
class SetupState : public StateScreen {
public:
    SetupState(SetupMenu& menu, NewGameHandOver& handOver);

    void enter() override;
    void fixedStep() override;
    EventOutcome handleEvent(const sf::Event& event, sf::Vector2f cursor) override;
    void draw(sf::RenderTarget& target) override;
    bool allowsPauseMenu() const override { return false; }

private:
    SetupMenu& menu;
    NewGameHandOver& handOver;
};
