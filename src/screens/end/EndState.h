#pragma once

#include "screens/StateScreen.h"

class EndScreen;
class ScreenHost;

// The ending picture as the app drives it. Its picture is chosen by whoever requests the state
// (EndScreen::setup with the name the last mission gave).
class EndState : public StateScreen {
public:
    EndState(EndScreen& ending, ScreenHost& host);

    void fixedStep() override;
    EventOutcome handleEvent(const sf::Event& event, sf::Vector2f cursor) override;
    void draw(sf::RenderTarget& target) override;

private:
    EndScreen& ending;
    ScreenHost& host;
};
