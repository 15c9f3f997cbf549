#pragma once

#include "platform/Clock.h"

#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Window/Event.hpp>

#include <string>

// The picture that closes a run whose last mission named an ending: it fades in from black, and
// the player's first click or key (as passed on by the game) holds it for a moment, fades it out
// and leads on to the credits roll.
//
// Time is read from the game's clock (GameClock), so the fades follow real time in play and can
// be stepped by hand in tests. Main thread only.
class EndScreen {
public:
    EndScreen();

    // Shows "end_screens/" + name, starting from black. The name is a plain file name as the
    // mission script gave it (extension included); a name that would leave that folder is
    // refused, logged, and the screen stays black.
    void setup(std::string name);
    // One fixed step: the fade-in's grey level for the time since setup.
    void update();
    // The first handled input starts the exit: 0.5 s holding the picture as it is, then a 1.5 s
    // fade to black, both drawn here frame by frame at 30 frames per second of the game's clock,
    // then the request for the credits (with setup and the 0.25 s hold). Later inputs are
    // ignored until the next setup. The event itself is not read.
    void handleInput(sf::Event event, sf::RenderWindow& window);
    // The picture through the target's current view (the logical 640 x 360 view).
    void draw(sf::RenderTarget& target);

    // Time since setup, and since the start of each phase of the exit.
    GameClock fadeClock;
    // The ending picture at (0, 0), unscaled; its colour carries the fade.
    sf::Sprite image;
    // The exit has started.
    bool leaving = false;

private:
    void setGrey(int grey);
    // Draws frames until `seconds` have passed on fadeClock; with `fadingOut` each frame takes
    // the fade-out's grey level first, otherwise the picture keeps its colour.
    void presentUntil(sf::RenderWindow& window, double seconds, bool fadingOut);
};
