#pragma once

#include "platform/Clock.h"
#include "screens/StateScreen.h"

#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Window/Event.hpp>

#include <string>

class ScreenHost;

// The picture that closes a run whose last mission named an ending: it fades in from black, and
// the player's first click, Enter or Escape holds it for a moment, fades it out and leads on to
// the credits roll.
//
// Time is read from the game's clock (GameClock), so the fades follow real time in play and can
// be stepped by hand in tests. Main thread only.
class EndScreen final : public StateScreen {
public:
    // `chosenEnding` is the ending the last mission named (the mission manager's); it is read
    // each time the screen is entered and must outlive the screen.
    EndScreen(ScreenHost& host, const std::string& chosenEnding);

    // Shows the chosen ending from black.
    void enter() override;
    void fixedStep() override { update(); }
    // Any mouse press, Enter or Escape starts the exit (see leave); other events are ignored.
    EventOutcome handleEvent(const sf::Event& event, sf::Vector2f cursor) override;
    // The picture through the target's current view (the logical 640 x 360 view).
    void draw(sf::RenderTarget& target) override;

    // Shows "end_screens/" + name, starting from black. The name is a plain file name as the
    // mission script gave it (extension included); a name that would leave that folder is
    // refused, logged, and the screen stays black.
    void setup(std::string name);
    // One fixed step: the fade-in's grey level for the time since setup.
    void update();

    // Time since setup, and since the start of each phase of the exit.
    GameClock fadeClock;
    // The ending picture at (0, 0), unscaled; its colour carries the fade.
    sf::Sprite image;
    // The exit has started.
    bool leaving = false;

private:
    // The first exit request: 0.5 s holding the picture as it is, then a 1.5 s fade to black,
    // both drawn here frame by frame at 30 frames per second of the game's clock, then the
    // request for the credits (with setup and the 0.25 s hold). Later requests are ignored
    // until the next setup.
    void leave(sf::RenderWindow& window);
    void setGrey(int grey);
    // Draws frames until `seconds` have passed on fadeClock; with `fadingOut` each frame takes
    // the fade-out's grey level first, otherwise the picture keeps its colour.
    void presentUntil(sf::RenderWindow& window, double seconds, bool fadingOut);

    ScreenHost& host;
    const std::string& chosenEnding;
};
