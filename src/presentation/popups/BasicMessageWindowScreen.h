#pragma once

#include "presentation/popups/WindowScreen.h"

#include <SFML/Graphics/Sprite.hpp>

#include <string>

// A popup with one green message centred on a small panel, and the resume button while it is
// closable ("Saving", not closable, then "Saved" while the crew creator writes a file). Opened
// through WindowScreenManager. The popup owns its message text and removes it when destroyed.
class BasicMessageWindowScreen : public WindowScreen {
public:
    explicit BasicMessageWindowScreen(std::string text);
    ~BasicMessageWindowScreen() override;

    void draw(sf::RenderTarget& target) override;
    void handleInput(sf::Event event, sf::RenderWindow& window, sf::View& view) override;

    int getMessageTextId() const { return messageTextId; }
    const sf::Sprite& getPanel() const { return panel; }

protected:
    // Gives the panel another image and centres it again on x = 320.
    void setPanelTexture(const std::string& key);

private:
    int messageTextId = -1;
    sf::Sprite panel;
};
