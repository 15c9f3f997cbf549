#pragma once

#include "presentation/widgets/Button.h"
#include "presentation/widgets/FocusableUI.h"

#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/View.hpp>
#include <SFML/Window/Event.hpp>

#include <cstdint>
#include <vector>

// The title menu: a full-screen picture, a wide panel along the bottom and a row of eight image
// buttons. It lays out, refreshes and draws them and decides whether continue is available; what
// a press does is the game's business (it tests the public buttons itself).
//
// The focus list points into this object, so it is neither copied nor moved. Main thread only.
class mainMenu {
public:
    // The row of buttons: left edges 55 units apart from x 103, all at y 332.
    static constexpr float kFirstButtonX = 103.0f;
    static constexpr float kButtonSpacing = 55.0f;
    static constexpr float kButtonY = 332.0f;

    mainMenu();
    mainMenu(const mainMenu&) = delete;
    mainMenu& operator=(const mainMenu&) = delete;

    // Every button back to its up image, continue enabled only when the running-game save
    // "sessionSave.json" is a readable regular file (its content is not looked at here; Continue
    // tells the player when it cannot be loaded), and the focus list
    // rebuilt. Run on every entry to the title menu.
    void resetButtons();
    void draw(sf::RenderTarget& target);
    // One fixed step: the focus highlights (none with the mouse).
    void update();
    // Moves the keyboard or controller focus; does nothing with the mouse. The window and view
    // are not used.
    void handleInput(sf::Event event, sf::RenderWindow& window, sf::View& view);

    sf::Sprite background;
    sf::Sprite panel;
    Button newGameButton;
    Button optionsButton;
    Button charactersButton;
    Button creditsButton;
    // The only button whose availability changes.
    Button continueButton;
    Button deedsButton;
    Button websiteButton;
    Button quitButton;
    // Activate the focused element (keyboard and controller only); the game clears it.
    bool activatePressed = false;
    // Keyboard and controller focus order; points at the buttons above.
    std::vector<FocusableUI*> focusList;
    std::uint32_t focusIndex = 0;

private:
    // Whether the running-game save is a regular file this user may read (never opened here).
    static bool sessionSaveOpens();
    void moveFocus(int direction);
};
