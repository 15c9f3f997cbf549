#pragma once

#include "screens/StateScreen.h"

class mainMenu;
class ScreenHost;
class Voyage;

// The title menu as the app drives it: the menu lays out and draws its buttons, this decides what
// a press on each of them does. New game ends the voyage that ran and opens the setup screen;
// Continue asks the app to load the saved one.
class TitleState : public StateScreen {
public:
    // The voyage outlives the screen.
    TitleState(mainMenu& menu, ScreenHost& host, Voyage& voyage);

    void enter() override;
    void fixedStep() override;
    EventOutcome handleEvent(const sf::Event& event, sf::Vector2f cursor) override;
    void draw(sf::RenderTarget& target) override;
    bool allowsPauseMenu() const override { return false; }

private:
    void press(sf::Vector2f cursor);

    mainMenu& menu;
    ScreenHost& host;
    Voyage& voyage;
};
