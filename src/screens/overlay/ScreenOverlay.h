#pragma once

#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/System/Vector2.hpp>
#include <SFML/Window/Event.hpp>

class ScreenHost;
class Voyage;

// What stands in front of the current screen: the pause menu, and under it the one modal popup.
// Input goes to the pause menu when it is shown, else to an open popup, else (not here) to the
// screen. Under the pause menu the timers still run but the screen does not; while a popup is
// open the screen's step is skipped unless the popup lets one through, and a closed popup is
// destroyed at the next step. The pause menu's save is offered and written by the voyage.
class ScreenOverlay {
public:
    // The voyage outlives the overlay.
    ScreenOverlay(ScreenHost& host, Voyage& voyage);

    // Escape opens or closes the pause menu where the screen allows it and no popup is open.
    void handleEscape(const sf::Event& event, bool screenAllowsPauseMenu);
    // A screen's menu button: the menu opens with its resume button up and its save button
    // offered as the rule for `state` says.
    void openPauseMenu(int state);
    // The overlay's share of a fixed step in `state`; answers whether the screen's step runs.
    bool fixedStep(int state);
    // Answers whether the overlay took the event (the screen then does not see it).
    bool handleEvent(const sf::Event& event, sf::Vector2f cursor);
    // The popup, then the pause menu over it.
    void draw(sf::RenderTarget& target);

private:
    void stepUnderPauseMenu(int state);
    void offerSaveFor(int state);
    void pressPauseMenu(sf::Vector2f cursor);

    ScreenHost& host;
    Voyage& voyage;
    // The pause menu paused the thruster loop; it resumes once the menu is gone on the map.
    bool thrustersPausedByPopup = false;
};
