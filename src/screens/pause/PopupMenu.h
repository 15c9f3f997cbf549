#pragma once

#include "presentation/widgets/Button.h"
#include "presentation/widgets/FocusableUI.h"

#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Sprite.hpp>

#include <cstdint>
#include <string>
#include <vector>

// The pause menu drawn over a running game: a blackout, a panel and five image buttons. It only
// holds and draws them; whether it is shown, and what a press does, is decided by the game, which
// tests the public buttons itself.
//
// One instance, made on first use and kept until the process ends. The focus list points into
// the object, so it is neither copied nor moved. Main thread only.
class PopupMenu {
public:
    static PopupMenu* getInstance();

    // Save starts out unavailable: the game makes it available while a voyage runs under the
    // menu (setSaveAvailable).
    PopupMenu();
    PopupMenu(const PopupMenu&) = delete;
    PopupMenu& operator=(const PopupMenu&) = delete;

    // Blackout, panel and buttons through the target's current view (the logical view).
    void draw(sf::RenderTarget& target);

    // Every button with its up image and no highlight: the menu opens this way whatever was
    // pressed while it was last open (a pressed image stays until something puts it back).
    void showAtRest();

    // Save offered (opaque, clickable) or not: half transparent, and a press on it is no press.
    void setSaveAvailable(bool available);
    bool isSaveAvailable() const { return saveButton.enabled; }

    sf::Sprite blackout;
    sf::Sprite menuPanel;
    Button mainMenuButton;
    Button saveButton;
    Button optionsButton;
    Button deedsButton;
    // Its press callback shows the pressed image; the menu's openers put the up image back.
    Button resumeButton;
    // Keyboard focus order: save, options, deeds, main menu, resume.
    std::vector<FocusableUI*> focusList;
    std::uint32_t focusIndex = 0;

private:
    // Each button with the sheet its images are named after ("<sheet>_UP", "_HI", "_DOWN").
    struct Look {
        Button* button;
        std::string sheet;
    };
    std::vector<Look> looks;
};
