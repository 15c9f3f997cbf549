#pragma once

#include "screens/StateScreen.h"

class AchievementScreen;

// The achievements screen in the app's screen table (state ACHIEVEMENTS). Entering with setup
// brings the screen up to date (its page is kept); a left-button press on the leave button goes
// back to where the screen was entered from (the settings store's return state), any other
// left-button press goes to the screen's arrows and slots.
class AchievementsState final : public StateScreen {
public:
    // `pixelSpace` is the target whose pixels the mouse events report (the game window); presses
    // are mapped through the shared main view of it. Both must outlive the adapter.
    AchievementsState(AchievementScreen& screen, sf::RenderTarget& pixelSpace);

    void enter() override;
    EventOutcome handleEvent(const sf::Event& event, sf::Vector2f cursor) override;
    void draw(sf::RenderTarget& target) override;

private:
    void leave();

    AchievementScreen& screen;
    sf::RenderTarget& pixelSpace;
};
