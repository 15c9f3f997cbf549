/*
 * Builds the message popup. The constructor sets the panel, adds the green rich text to
 * TextManager and centres it. draw layers the dimming, the panel, the text and, while closable,
 * the resume button. The destructor removes the text by its id.
 */
#include "presentation/popups/BasicMessageWindowScreen.h"

#include "presentation/resources/TextureManager.h"
#include "presentation/text/TextManager.h"

#include <SFML/System/String.hpp>

namespace {
constexpr float kCentreX = 320.0f;
constexpr float kPanelTop = 140.0f;
constexpr int kMessageTop = 155;
} // namespace

BasicMessageWindowScreen::BasicMessageWindowScreen(std::string text)
{
    setPanelTexture("general/small_panel_3.png");

    TextManager* texts = TextManager::getInstance();
    messageTextId = texts->addRichText(0, 0, -1);
    sfe::RichText& message = texts->getRichText(messageTextId);
    message << sf::Color::Green << sf::String::fromUtf8(text.begin(), text.end());

    // Centred on x = 320 by its widest line; widths come in window pixels.
    const float width = message.getLocalBounds().width / texts->scale;
    // For a text 200 design units wide, the left edge is 320 - 100 = 220.
    texts->setRichTextPosition(messageTextId, static_cast<int>(kCentreX - width / 2.0f), kMessageTop);
}

BasicMessageWindowScreen::~BasicMessageWindowScreen()
{
    TextManager::removeRichTextIfAlive(messageTextId);
}

void BasicMessageWindowScreen::setPanelTexture(const std::string& key)
{
    panel.setTexture(*TextureManager::getInstance()->getTexture(key), true);
    // Centred after the texture is set with its rect reset, so a panel of another size, as a
    // subclass sets one, is centred by its own width.
    panel.setPosition(kCentreX - panel.getGlobalBounds().width / 2.0f, kPanelTop);
}

void BasicMessageWindowScreen::draw(sf::RenderTarget& target)
{
    WindowScreen::draw(target);
    target.draw(panel);
    TextManager::getInstance()->drawRichText(messageTextId, target, nullptr, nullptr);
    if (closable) {
        resumeButton.draw(target, nullptr);
    }
}

void BasicMessageWindowScreen::handleInput(sf::Event event, sf::RenderWindow& window, sf::View& view)
{
    WindowScreen::handleInput(event, window, view);
}
