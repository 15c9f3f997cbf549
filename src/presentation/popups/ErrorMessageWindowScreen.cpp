#include "presentation/popups/ErrorMessageWindowScreen.h"

#include "platform/LoggerManager.h"
#include "platform/SystemOpener.h"
#include "presentation/resources/AudioManager.h"
#include "presentation/resources/TextureManager.h"
#include "presentation/text/TextManager.h"

#include <SFML/System/String.hpp>

namespace {
constexpr float kButtonX = 340.0f;
constexpr float kButtonY = 208.0f;
// Gap between the label's end and the button.
constexpr float kLabelGap = 6.0f;

// The message, and where the player finds the log it points to. The path gets a line of its
// own: it is about as wide as the message's widest line.
std::string withWhereabouts(std::string text, const LogWhereabouts& log)
{
    if (!log.exists()) {
        return text + "\nNo log could be written this run (" + log.problem + ").";
    }
    if (!log.problem.empty()) {
        return text + "\nThe log, missing some lines (" + log.problem + "), is at:\n" + log.path;
    }
    return text + "\nThe log is at:\n" + log.path;
}

} // namespace

ErrorMessageWindowScreen::ErrorMessageWindowScreen(std::string text, std::function<void()> onClosed,
                                                   LogWhereabouts whereabouts)
    : BasicMessageWindowScreen(withWhereabouts(std::move(text), whereabouts)), runLog(std::move(whereabouts)),
      onClosed(std::move(onClosed))
{
    openLogButton.setTexture(*TextureManager::getInstance()->getTexture("options_screen/file_button.png"));
    openLogButton.setPosition(kButtonX, kButtonY);

    TextManager* texts = TextManager::getInstance();
    openLogTextId = texts->addRichText(0, 0, -1);
    sfe::RichText& label = texts->getRichText(openLogTextId);
    label << sf::Color::Green << sf::String("Open log");
    const float width = label.getLocalBounds().width / texts->scale;
    texts->setRichTextPosition(openLogTextId, static_cast<int>(kButtonX - width - kLabelGap), static_cast<int>(kButtonY));

    setPanelTexture("general/small_panel_4.png");
}

std::function<void()> ErrorMessageWindowScreen::afterLogOpened;

ErrorMessageWindowScreen::~ErrorMessageWindowScreen()
{
    TextManager::removeRichTextIfAlive(openLogTextId);
}

void ErrorMessageWindowScreen::draw(sf::RenderTarget& target)
{
    BasicMessageWindowScreen::draw(target);
    if (runLog.exists()) {
        TextManager::getInstance()->drawRichText(openLogTextId, target, nullptr, nullptr);
        openLogButton.draw(target, nullptr);
    }
}

void ErrorMessageWindowScreen::handleInput(sf::Event event, sf::RenderWindow& window, sf::View& view)
{
    BasicMessageWindowScreen::handleInput(event, window, view);

    sf::Vector2f point;
    if (runLog.exists() && leftPressAt(event, window, view, point) && openLogButton.isClicked(point.x, point.y)) {
        AudioManager::getInstance()->playSound("button_click.wav");
        Qor::systemOpen(runLog.path);
        if (afterLogOpened) {
            afterLogOpened();
        }
    }

    if (closed && onClosed) {
        onClosed();
    }
}
