#pragma once

#include "platform/LoggerManager.h"
#include "presentation/popups/BasicMessageWindowScreen.h"
#include "presentation/widgets/Button.h"

#include <functional>
#include <string>

// The answer to a failed mission script: a message popup with an "Open log" button that shows
// this run's log with the desktop's opener. Closing it is reported to the popup's owner, which
// picks where the game goes (the title menu, through the app, so that a running mission is
// left first). The popup owns the label's text and removes it when destroyed.
//
// The message ends with where the log really is; when this run has no log (its folder
// unusable), it says so instead and offers no "Open log".
class ErrorMessageWindowScreen : public BasicMessageWindowScreen {
public:
    // `onClosed` is the owner's answer to a closed popup; none leaves the game where it is.
    explicit ErrorMessageWindowScreen(std::string text, std::function<void()> onClosed = {},
                                      LogWhereabouts whereabouts = LoggerManager::whereabouts());
    ~ErrorMessageWindowScreen() override;

    void draw(sf::RenderTarget& target) override;
    // The resume button as in every message; "Open log" opens the log and leaves the popup
    // open; once closed, every event that still reaches the popup is reported to the owner.
    void handleInput(sf::Event event, sf::RenderWindow& window, sf::View& view) override;

    // Run after "Open log" has handed the log to the opener (the app refreshes the settings
    // screen's buttons with it); none by default.
    static std::function<void()> afterLogOpened;

    int getOpenLogTextId() const { return openLogTextId; }
    const Button& getOpenLogButton() const { return openLogButton; }

private:
    LogWhereabouts runLog;
    std::function<void()> onClosed;
    Button openLogButton;
    int openLogTextId = -1;
};
