#pragma once

#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/System/Vector2.hpp>
#include <SFML/Window/Event.hpp>

// One screen of the game, as the app drives it: the app keeps one per game state in its screen
// table and calls the current one's members; the pause menu and the modal popups sit in front
// of it as the overlay. A screen talks back to the app only through ScreenHost.
class StateScreen {
public:
    // What the rest of this frame's input pass does after an event.
    enum class EventOutcome {
        Continue,
        // The event opened, closed or used something that must settle before the next event is
        // seen (a dropdown): later events wait for the next frame, and the input-mode tracker
        // does not see this one.
        EndInputPass,
    };

    virtual ~StateScreen() = default;

    // The state's one-time setup, run when the state becomes current with a setup request.
    virtual void enter() {}
    // One 50 ms step of the screen's logic (skipped under the pause menu and most popups).
    virtual void fixedStep() {}
    // The step a screen keeps while the pause menu or a popup holds its fixed step back: only
    // what must go on behind them (a mission's text goes on being revealed).
    virtual void stepUnderOverlay() {}
    // One window event. `cursor` is the software cursor in logical units (640 x 360), where
    // the last mouse motion put it; a press is the event itself, never the live button state.
    virtual EventOutcome handleEvent(const sf::Event& event, sf::Vector2f cursor) = 0;
    // Draws the screen; the target's view is the shared main view.
    virtual void draw(sf::RenderTarget& target) = 0;
    // Whether Escape may open the pause menu over this screen.
    virtual bool allowsPauseMenu() const { return true; }
    // The window's size or letterbox changed (views are already updated).
    virtual void windowResized() {}
};
