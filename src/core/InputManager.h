#pragma once

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/View.hpp>
#include <SFML/Window/Event.hpp>

// Which input device the player is using: 0 mouse, 1 keyboard, 2 controller. The game is
// driven by the mouse, so the answer is always mouse and the keyboard and controller focus
// highlights never show.
class InputManager {
public:
    static InputManager* getInstance();
    // Shutdown: deletes the instance; a later getInstance() makes a fresh one.
    static void deleteInstance();

    // Notes a window event (after the game has handled it). The window and view are not used.
    void handleInput(sf::Event event, sf::RenderWindow& window, sf::View& view);
    // What handleInput does with the event: mouse motion and button presses and releases set
    // the mouse mode; everything else (keys, joystick) leaves the mode as it is.
    void noteEvent(const sf::Event& event);

    // The values of inputType.
    static constexpr int kMouseInput = 0;
    static constexpr int kKeyboardInput = 1;
    static constexpr int kControllerInput = 2;

    // Always kMouseInput.
    int getInputType() const;

    int inputType = kMouseInput;

private:
    static InputManager* instance;
};
