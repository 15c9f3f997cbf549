#include "presentation/popups/ErrorMessageWindowScreen.h"

#include "core/QorText.h"
#include "platform/LoggerManager.h"
#include "platform/SystemOpener.h"
#include "presentation/resources/AudioManager.h"
#include "presentation/resources/TextureManager.h"
#include "presentation/text/ElidedLine.h"
#include "presentation/text/TextManager.h"

#include <SFML/System/String.hpp>

namespace {
constexpr float kButtonX = 340.0f;
constexpr float kButtonY = 208.0f;
// Gap between the label's end and the button.
constexpr float kLabelGap = 6.0f;
const char kPanel[] = "general/small_panel_4.png";
// What the panel's frame takes on either side of the text.
constexpr float kPanelMargin = 14.0f;

// The width the message may take inside the panel, in design units.
float panelTextWidth()
{
    return static_cast<float>(TextureManager::getInstance()->getTexture(kPanel)->getSize().x) - 2.0f * kPanelMargin;
}

// The message, and where the player finds the log it points to. The path gets a line of its
// own; a path too long for the panel (a deep home folder, a long user name) loses the middle
// of it rather than running over the frame: "Open log" still opens the whole path. The other
// lines are wrapped to the panel.
std::string withWhereabouts(const std::string& text, const LogWhereabouts& log)
{
    const float width = panelTextWidth();
    const auto wrapped = [width](const std::string& line) {
        return Qor::getWrappedText(line, static_cast<int>(width), -1, false);
    };
    if (!log.exists()) {
        return wrapped(text) + "\n" + wrapped("No log could be written this run (" + log.problem + ").");
    }
    const std::string where = log.problem.empty() ? "The log is at:"
                                                  : "The log, missing some lines (" + log.problem + "), is at:";
    return wrapped(text) + "\n" + wrapped(where) + "\n" + Qor::getElidedLine(log.path, width);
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

    setPanelTexture(kPanel);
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
