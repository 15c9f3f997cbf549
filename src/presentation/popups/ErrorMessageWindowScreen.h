#pragma once

#include "presentation/popups/BasicMessageWindowScreen.h"
#include "presentation/widgets/Button.h"

#include <functional>
#include <string>

// The answer to a failed mission script: a message popup with an "Open log" button that shows
// this run's log with the desktop's opener. Closing it sends the game back to the title menu.
// The popup owns the label's text and removes it when destroyed.
class ErrorMessageWindowScreen : public BasicMessageWindowScreen {
public:
    explicit ErrorMessageWindowScreen(std::string text);
    ~ErrorMessageWindowScreen() override;

    void draw(sf::RenderTarget& target) override;
    // The resume button as in every message; "Open log" opens the log and leaves the popup
    // open; once closed, every event that still reaches the popup asks for the title menu.
    void handleInput(sf::Event event, sf::RenderWindow& window, sf::View& view) override;

    // Run after "Open log" has handed the log to the opener (the app refreshes the settings
    // screen's buttons with it); none by default.
    static std::function<void()> afterLogOpened;

    int getOpenLogTextId() const { return openLogTextId; }
    const Button& getOpenLogButton() const { return openLogButton; }

private:
    Button openLogButton;
    int openLogTextId = -1;
};
