/*
 * Checks how InputManager reacts to window events. Only mouse movement and mouse button events set
 * the inputType field to mouse mode, and every other event kind leaves the field as it was.
 * getInputType reports mouse mode whatever the field holds. The second test runs the same events
 * through the shared instance from getInstance.
 */
#include "core/InputManager.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Builds a zero-initialised event with only its type set, which is all these cases vary.
sf::Event eventOf(sf::Event::EventType type)
{
    sf::Event event{};
    event.type = type;
    return event;
}

TEST(InputManager, MouseEventsSetTheMouseModeAndNothingElseChangesIt)
{
    struct Case {
        sf::Event::EventType type;
        bool setsMouse;
    };
    const std::vector<Case> cases = {
        {sf::Event::MouseMoved, true},
        {sf::Event::MouseButtonPressed, true},
        {sf::Event::MouseButtonReleased, true},
        {sf::Event::KeyPressed, false},
        {sf::Event::KeyReleased, false},
        {sf::Event::TextEntered, false},
        {sf::Event::JoystickButtonPressed, false},
        {sf::Event::JoystickMoved, false},
        {sf::Event::MouseWheelScrolled, false},
        {sf::Event::Resized, false},
    };
    InputManager input;
    for (const Case& c : cases) {
        // Resetting the field before each case means a case that leaves it alone shows
        // kControllerInput, rather than mouse mode carried over from an earlier mouse case.
        input.inputType = InputManager::kControllerInput; // as if another mode had been set
        input.noteEvent(eventOf(c.type));
        EXPECT_EQ(input.inputType, c.setsMouse ? InputManager::kMouseInput : InputManager::kControllerInput)
            << "event type " << c.type;
        // This expectation requires getInputType to answer mouse mode for every case, even while
        // the field still holds controller mode.
        EXPECT_EQ(input.getInputType(), InputManager::kMouseInput) << "event type " << c.type;
    }
}

TEST(InputManager, KeysAndJoysticksNeverLeaveMouseMode)
{
    InputManager* input = InputManager::getInstance();
    EXPECT_EQ(InputManager::getInstance(), input);
    for (const auto type : {sf::Event::KeyPressed, sf::Event::JoystickMoved, sf::Event::JoystickButtonPressed}) {
        input->noteEvent(eventOf(type));
        // These checks pass only while the shared instance's field is in mouse mode, because the
        // first test shows that these event kinds leave the field untouched.
        EXPECT_EQ(input->inputType, InputManager::kMouseInput);
        EXPECT_EQ(input->getInputType(), InputManager::kMouseInput);
    }
}

} // namespace
