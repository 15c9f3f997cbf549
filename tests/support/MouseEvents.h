#pragma once

#include <SFML/Window/Event.hpp>

// A mouse event as the window delivers it, for screens that are told the point separately.
inline sf::Event mouseEvent(sf::Event::EventType type, sf::Mouse::Button button = sf::Mouse::Left)
{
    sf::Event event{};
    event.type = type;
    if (type == sf::Event::MouseMoved) {
        event.mouseMove = {0, 0};
    } else {
        event.mouseButton = {button, 0, 0};
    }
    return event;
}
