#pragma once

#include "presentation/widgets/Button.h"

#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/View.hpp>
#include <SFML/System/Time.hpp>
#include <SFML/Window/Event.hpp>

#include <functional>

// A modal popup drawn over the active screen: a message, the script-error popup, the jump recap,
// the ship panel, the character picker. WindowScreenManager owns the one open popup and
// destroys it through this base, so the destructor is virtual.
//
// The base supplies the dimming image, the resume button and the three flags through which the
// popup and the frame loop talk. Derived popups draw their panel, texts and buttons after the
// base's draw, and the resume button when they show one.
//
// Timers a popup starts for its own press feedback go through createTimer below; they are
// cancelled when the popup is destroyed, so no callback ever reaches a destroyed popup.
// Main thread only: other threads ask for a popup through the main thread's work queue.
class WindowScreen {
public:
    WindowScreen();
    virtual ~WindowScreen();
    WindowScreen(const WindowScreen&) = delete;
    WindowScreen& operator=(const WindowScreen&) = delete;

    // Clears the resume button's focus mark (the game is mouse-driven) and dims the screen.
    virtual void draw(sf::RenderTarget& target);
    // While closable: a left press on the resume button runs its callback and marks the popup
    // closed. Everything else is ignored here.
    virtual void handleInput(sf::Event event, sf::RenderWindow& window, sf::View& view);

    sf::Sprite blackout;
    // Dismissed; the frame loop destroys a closed popup at its next fixed update.
    bool closed = false;
    // Lets the state's fixed update run once more despite the open popup.
    bool updateOnce = false;
    // While false the player cannot dismiss the popup.
    bool closable = true;
    Button resumeButton;

protected:
    // A one-shot timer owned by this popup: it never fires once the popup is gone.
    unsigned short createTimer(std::function<void()> callback, sf::Time duration);
    // The owner under which this popup's timers are cancelled, for helpers that make them.
    const void* timerOwner() const { return this; }

    // (x, y) of a left mouse-button press mapped through `view` into design units; false for
    // every other event.
    static bool leftPressAt(const sf::Event& event, sf::RenderWindow& window, sf::View& view, sf::Vector2f& point);
};
