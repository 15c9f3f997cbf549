/*
 * Holds the content in `string` and mirrors it into a registry text that the field owns. Every
 * edit ends in showContent, and, depending on the flags, in wordWrap and recolour. Keys go through
 * the shared rules in TypingRules. Paste is handled here one character at a time, so each pasted
 * character is wrapped and measured like a typed one. setPosition derives the text area used for
 * wrapping and the click box from the background size, inset and margins, so it must run after
 * those are set.
 */
#include "presentation/widgets/TextField.h"

#include "core/Colours.h"
#include "core/QorText.h"
#include "presentation/resources/FontManager.h"
#include "presentation/resources/TextureManager.h"
#include "presentation/text/LuminanceOutline.h"
#include "presentation/text/TextManager.h"
#include "presentation/widgets/TypingRules.h"

#include <SFML/Graphics/Text.hpp>
#include <SFML/Window/Clipboard.hpp>

#include <algorithm>

namespace {

// Line spacing of the UI font at the default size truncated (7), as a whole number of units.
float uiLineSpacing()
{
    return static_cast<float>(static_cast<int>(FontManager::getInstance()->font.getLineSpacing(7)));
}

} // namespace

TextField::TextField() : textId(TextManager::getInstance()->addText("", 0, 0, -1))
{
    background.setTexture(*TextureManager::getInstance()->getTexture("crew_creator/text_area_small.png"), true);
    const float spacing = uiLineSpacing();
    // By default the right and bottom margins both equal one line of the UI font.
    margin = sf::Vector2f(spacing, spacing);
}

// Delegating first creates the registry text that showContent writes into.
TextField::TextField(std::string s) : TextField()
{
    string = s;
    showContent();
    const sf::Color nameColor = Qor::getColoredName(s);
    TextManager::getInstance()->getText(textId).setFillColor(nameColor);
    Qor::setLuminanceOutline(textId, nameColor);
}

TextField::~TextField()
{
    TextManager::removeTextIfAlive(textId);
}

void TextField::setPosition(float x, float y)
{
    background.setPosition(x, y);
    TextManager::getInstance()->setTextPosition(textId, static_cast<int>(x + textInset.x), static_cast<int>(y + textInset.y));
    const sf::FloatRect size = background.getGlobalBounds();
    // Example: a background 200 wide, an inset of 5 and a margin of 9 leave 186 units of text
    // width.
    textArea = sf::FloatRect(x + textInset.x, y + textInset.y, size.width - textInset.x - margin.x,
                             size.height - textInset.y - margin.y);
    // The width and height fields hold the right and bottom edges: at x 100 with a background 200
    // wide, the width field is 300. isClicked relies on this.
    bBox = sf::FloatRect(x, y, x + size.width, y + size.height);
}

void TextField::draw(sf::RenderTarget& target)
{
    target.draw(background);
    TextManager::getInstance()->drawText(textId, target, nullptr, nullptr);
}

bool TextField::isClicked(float x, float y) const
{
    return bBox.left <= x && x <= bBox.width && bBox.top <= y && y <= bBox.height;
}

void TextField::ProcessMouseEvents(float x, float y)
{
    if (isClicked(x, y) && clickCallback) {
        clickCallback();
    }
}

void TextField::ProcessKeyEvents(sf::Event event)
{
    if (event.type != sf::Event::TextEntered) {
        return;
    }
    // For Added and Erased, the rules have already edited `string`; only the display work is left
    // here.
    const Qor::TypedKey outcome = Qor::applyTypedKey(string, event.text.unicode, nameField, multiLine);
    if (outcome == Qor::TypedKey::Ignored) {
        return;
    }
    if (outcome == Qor::TypedKey::Paste) {
        paste();
        return;
    }
    showContent();
    // Erasing never wraps: removing characters does not re-join lines.
    if (wrap && outcome != Qor::TypedKey::Erased) {
        wordWrap();
    }
    if (nameField) {
        recolour();
    }
}

void TextField::paste()
{
    const sf::String clipboard = sf::Clipboard::getString();
    // Each code point is checked on its own, and anything outside printable ASCII is dropped.
    for (const sf::Uint32 code : clipboard) {
        if (!Qor::isPastable(code)) {
            continue;
        }
        // Only codes 32 to 126 reach this line, so the cast keeps the character.
        string += static_cast<char>(code);
        // Pasting keeps the space and breaks the line after it.
        if (code == ' ' && nameField) {
            string += '\n';
        }
        // wordWrap only handles one new last character, so it must run after every appended
        // character rather than once at the end.
        showContent();
        if (wrap) {
            wordWrap();
        }
        if (nameField) {
            recolour();
        }
    }
    // This also runs when nothing was pasted.
    if (nameField) {
        recolour();
    }
}

sf::Vector2f TextField::drawnSize(const std::string& content) const
{
    TextManager* texts = TextManager::getInstance();
    // The measuring is done on a copy, so the string on screen is left as it is.
    sf::Text probe = texts->getText(textId);
    probe.setString(sf::String::fromUtf8(content.begin(), content.end()));
    const sf::FloatRect bounds = probe.getLocalBounds();
    const float scale = texts->scale.load();
    // The bounds are divided by the registry scale to give design units; adding left and top
    // measures from the text's position. Example: left 1 and width 60 at scale 2 give a width of
    // 30.5.
    return {(bounds.left + bounds.width) / scale, (bounds.top + bounds.height) / scale};
}

void TextField::wordWrap()
{
    // Measured as drawn (font, size and outline in use), so that what fits here fits on screen
    // whichever font the player chose. Only the last line can have grown.
    if (!string.empty()) {
        // The content before the newest character, kept as the fallback. This relies on the last
        // character being the one just added.
        const std::string before = string.substr(0, string.size() - 1);
        const auto lastLineStart = [this] {
            const std::size_t lastBreak = string.rfind('\n');
            return lastBreak == std::string::npos ? 0 : lastBreak + 1;
        };
        const auto lastLineTooWide = [&] { return drawnSize(string.substr(lastLineStart())).x >= textArea.width; };
        if (lastLineTooWide()) {
            const std::size_t lineStart = lastLineStart();
            const std::size_t space = string.rfind(' ');
            // Turning the last space of the last line into a break moves the last word down a
            // line.
            if (space != std::string::npos && space >= lineStart) {
                string[space] = '\n';
            }
            // A word wider than the box breaks before the new character.
            if (lastLineTooWide()) {
                // When the last line holds more than the new character, the break goes before that
                // character. When the new character is alone on the line and still too wide, it is
                // dropped.
                if (string.size() - lastLineStart() > 1) {
                    string.insert(string.size() - 1, 1, '\n');
                } else {
                    string = before; // one character wider than the whole box
                }
            }
        }
        // A character that would need a line below the box is dropped, with any break made for it.
        if (drawnSize(string).y > textArea.height) {
            string = before;
        }
    }
    showContent();
}

void TextField::recolour()
{
    std::string joined = string;
    // Name fields store spaces as line breaks, so the colour is taken from the name with its
    // spaces back in.
    std::replace(joined.begin(), joined.end(), '\n', ' ');
    color = Qor::getColoredName(joined);
    TextManager::getInstance()->getText(textId).setFillColor(color);
    Qor::setLuminanceOutline(textId, color);
}

void TextField::showContent()
{
    TextManager::getInstance()->getText(textId).setString(sf::String::fromUtf8(string.begin(), string.end()));
}

void TextField::setString(std::string s)
{
    if (wrap) {
        // The width is truncated to whole units before it is passed on.
        string = Qor::getWrappedText(s, static_cast<int>(textArea.width), -1, false);
    } else {
        string = std::move(s);
    }
    showContent();
    if (nameField) {
        recolour();
    }
}

std::string TextField::getString() const
{
    return string;
}

void TextField::setColor(sf::Color newColor)
{
    // In a name field, the next recolour overwrites this value.
    color = newColor;
}

sf::Color TextField::getColor() const
{
    return color;
}

void TextField::setHighlight(bool /*highlight*/) {}
