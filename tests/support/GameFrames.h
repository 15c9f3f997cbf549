#pragma once

// Driving the real game from a test: frames until something the script thread does has shown,
// and keys as the window delivers them.

#include "app/Game.h"
#include "core/FrameLoop.h"

#include <SFML/Window/Event.hpp>
#include <SFML/Window/Keyboard.hpp>

#include <algorithm>
#include <chrono>
#include <thread>

// Runs `frame` (one frame of the game, its clock moved on) until `condition` holds, for at most
// ten seconds of real time: the script thread works on its own time. A frame starts at most
// every `period` of real time, with at least a millisecond's sleep between frames. Answers
// whether it held.
template <class Frame, class Condition>
bool framesUntil(Frame frame, Condition condition, std::chrono::microseconds period = std::chrono::milliseconds(1))
{
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    while (Clock::now() < deadline) {
        const auto started = Clock::now();
        frame();
        if (condition()) {
            return true;
        }
        std::this_thread::sleep_until(std::max(started + period, Clock::now() + std::chrono::milliseconds(1)));
    }
    return false;
}

// The pace of the game's drawn frames (30 a second): waiting on the script thread with drawn
// frames, a test draws no more of them than the game would.
constexpr std::chrono::microseconds kDrawnFramePeriod{FrameLoop::holdFrameMicros};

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
