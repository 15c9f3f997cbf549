/*
 * A lazily created singleton whose mouse events set the input mode. deleteInstance frees it and
 * clears the pointer, so a later getInstance builds a new one.
 */
#include "core/InputManager.h"

InputManager* InputManager::instance = nullptr;

InputManager* InputManager::getInstance()
{
    if (instance == nullptr) {
        instance = new InputManager();
    }
    return instance;
}

void InputManager::handleInput(sf::Event event, sf::RenderWindow& /*window*/, sf::View& /*view*/)
{
    noteEvent(event);
}

void InputManager::noteEvent(const sf::Event& event)
{
    switch (event.type) {
    case sf::Event::MouseMoved:
    case sf::Event::MouseButtonPressed:
    case sf::Event::MouseButtonReleased:
        inputType = kMouseInput;
        break;
    default:
        break;
    }
}

int InputManager::getInputType() const
{
    return 0;
}

void InputManager::deleteInstance()
{
    delete instance;
    instance = nullptr;
}
