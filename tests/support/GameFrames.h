#pragma once

// Driving the real game from a test: frames until something the script thread does has shown,
// and keys as the window delivers them.

#include "app/Game.h"

#include <SFML/Window/Event.hpp>
#include <SFML/Window/Keyboard.hpp>

#include <chrono>
#include <thread>

// Runs `frame` (one frame of the game, its clock moved on) until `condition` holds, for at most
// ten seconds of real time: the script thread works on its own time. Answers whether it held.
template <class Frame, class Condition>
bool framesUntil(Frame frame, Condition condition)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
        frame();
        if (condition()) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

// A key pressed and released.
inline void pressKey(Game& game, sf::Keyboard::Key key)
{
    sf::Event event{};
    event.type = sf::Event::KeyPressed;
    event.key.code = key;
    game.routeEvent(event);
    event.type = sf::Event::KeyReleased;
    game.routeEvent(event);
}
