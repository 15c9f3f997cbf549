/*
 * Implements the two-mode button: a textured sprite with optional highlight and notification
 * overlays, or a registry label over a coloured rectangle. Setters that change size or place end
 * in calcbBox, which stores the hover box as left, top, right and bottom. In text mode it sizes
 * the rectangle to the label and places the label on it. Copies create a fresh registry text and
 * moves hand the id over and leave -1 behind, so a text id is never held by two buttons.
 */
#include "presentation/widgets/Button.h"

#include "presentation/resources/FontManager.h"
#include "presentation/text/TextManager.h"

#include <SFML/Graphics/BlendMode.hpp>
#include <SFML/Graphics/RenderStates.hpp>
#include <SFML/Graphics/Text.hpp>

#include <utility>

namespace {

// The label's lines: one, plus one per newline that is not the very first character (a label
// may start with a newline to sit lower without growing the box).
int countLines(const std::string& text)
{
    int lines = 1;
    // Starts at index 1 so a leading newline is not counted: "\nA\nB" holds two newlines but
    // counts as 2 lines.
    for (std::size_t i = 1; i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++lines;
        }
    }
    return lines;
}

std::string toUtf8(const sf::String& string)
{
    // Walks the string's UTF-32 code points and encodes them as UTF-8 into a new std::string, the
    // reverse of the fromUtf8 used by setText.
    const sf::Uint32* begin = string.getData();
    std::string out;
    sf::Utf32::toUtf8(begin, begin + string.getSize(), std::back_inserter(out));
    return out;
}

} // namespace

int Button::createOwnText()
{
    TextManager* texts = TextManager::getInstance();
    // A new empty text at (0, 0); the returned id is the one this button later removes in
    // releaseText.
    const int id = texts->addText("", 0, 0, -1);
    texts->getText(id).setFillColor(sf::Color::Black);
    return id;
}

Button::Button() : textId(createOwnText()) {}

// Only the base part is copied directly; the label gets a new registry text, so destroying either
// button leaves the other's text alive.
Button::Button(const Button& other) : FocusableUI(other), textId(createOwnText())
{
    copyLookFrom(other);
}

Button& Button::operator=(const Button& other)
{
    if (this == &other) {
        return *this;
    }
    // A negative id means this button was moved from, so it needs a text again before copyLookFrom
    // writes into it.
    if (textId < 0) {
        textId = createOwnText();
    } else {
        // The text is reused, but looks as a freshly made one would.
        TextManager* texts = TextManager::getInstance();
        sf::Text& text = texts->getText(textId);
        text.setFont(FontManager::getInstance()->font);
        text.setFillColor(sf::Color::Black);
        texts->setTextSize(textId, -1);
    }
    // Sprites, callback and overlay flags are reset so the result matches what the copy
    // constructor produces.
    sprite = sf::Sprite();
    highlightSprite = sf::Sprite();
    hasHighlightTexture = false;
    highlight = false;
    notification = false;
    callback = nullptr;
    copyLookFrom(other);
    return *this;
}

Button::Button(Button&& other) noexcept
    : FocusableUI(other),
      enabled(other.enabled),
      callback(std::move(other.callback)),
      textId(std::exchange(other.textId, -1)),
      background(std::move(other.background)),
      bBox(other.bBox),
      sprite(std::move(other.sprite)),
      highlightSprite(std::move(other.highlightSprite)),
      hasHighlightTexture(other.hasHighlightTexture),
      textured(other.textured),
      highlight(other.highlight),
      notification(other.notification)
{
}

Button& Button::operator=(Button&& other) noexcept
{
    if (this == &other) {
        return *this;
    }
    // The current text is removed first; overwriting textId without this would leave that text
    // registered with no owner.
    releaseText();
    textId = std::exchange(other.textId, -1);
    enabled = other.enabled;
    callback = std::move(other.callback);
    background = std::move(other.background);
    bBox = other.bBox;
    sprite = std::move(other.sprite);
    highlightSprite = std::move(other.highlightSprite);
    hasHighlightTexture = other.hasHighlightTexture;
    textured = other.textured;
    highlight = other.highlight;
    notification = other.notification;
    return *this;
}

Button::~Button()
{
    releaseText();
}

void Button::releaseText()
{
    // Buttons held by objects that outlive the registry at shutdown must not bring it back.
    if (textId >= 0) {
        TextManager::removeTextIfAlive(textId);
        textId = -1;
    }
}

void Button::copyLookFrom(const Button& other)
{
    TextManager* texts = TextManager::getInstance();
    // Both ids must name live registry texts; a moved-from source with id -1 has no text to read.
    texts->getText(textId).setString(texts->getText(other.textId).getString());
    background = other.background;
    bBox = other.bBox;
    textured = other.textured;
    enabled = other.enabled;
    calcbBox();
}

void Button::setTexture(sf::Texture& texture)
{
    sprite.setTexture(texture, true);
    textured = true;
    calcbBox();
}

void Button::setHighlightTexture(sf::Texture& texture)
{
    highlightSprite.setTexture(texture, true);
    // The highlight cut of the button sheets starts 2 pixels left of the up and down cuts.
    highlightSprite.setOrigin(2.0f, 0.0f);
    highlightSprite.setPosition(sprite.getPosition());
    hasHighlightTexture = true;
}

void Button::setText(std::string text)
{
    TextManager::getInstance()->getText(textId).setString(sf::String::fromUtf8(text.begin(), text.end()));
    calcbBox();
}

std::string Button::getText()
{
    return toUtf8(TextManager::getInstance()->getText(textId).getString());
}

void Button::setPosition(float x, float y)
{
    sprite.setPosition(x, y);
    highlightSprite.setPosition(x, y);
    background.setPosition(x, y);
    calcbBox();
}

sf::Vector2f Button::getPosition() const
{
    return sprite.getPosition();
}

void Button::setScale(float x, float y)
{
    sprite.setScale(x, y);
    highlightSprite.setScale(x, y);
    calcbBox();
}

void Button::setSpriteColor(sf::Color color)
{
    sprite.setColor(color);
}

void Button::setBackground(sf::Color color)
{
    background.setFillColor(color);
}

void Button::setOutline(sf::Color color)
{
    background.setOutlineColor(color);
}

void Button::setFont(sf::Font* font)
{
    if (font != nullptr) {
        TextManager::getInstance()->getText(textId).setFont(*font);
    }
}

void Button::setFontColor(sf::Color color)
{
    TextManager::getInstance()->getText(textId).setFillColor(color);
}

sf::Color Button::getFontColor()
{
    return TextManager::getInstance()->getText(textId).getFillColor();
}

void Button::setFontSize(float size)
{
    TextManager::getInstance()->setTextSize(textId, size);
}

void Button::setHighlight(bool value)
{
    highlight = value;
}

void Button::setNotification(bool value)
{
    notification = value;
}

bool Button::isClicked(float x, float y)
{
    if (!enabled) {
        return false;
    }
    // Recomputed on each click because the label's size can change through the text scale or
    // setFontSize without calcbBox being called.
    calcbBox();
    return isHovered(x, y);
}

bool Button::isHovered(float x, float y) const
{
    // Width and height hold right and bottom here, as calcbBox stores them.
    return bBox.left <= x && x <= bBox.width && bBox.top <= y && y <= bBox.height;
}

sf::FloatRect Button::getbBox() const
{
    return bBox;
}

void Button::calcbBox()
{
    if (!textured) {
        calcTextBox();
        return;
    }
    // The sprite's origin is deliberately left out: buttons keep theirs at (0, 0).
    const sf::FloatRect bounds = sprite.getGlobalBounds();
    const sf::Vector2f position = sprite.getPosition();
    // A sprite at (100, 50) with 32 x 16 bounds gives (100, 50, 132, 66).
    bBox = sf::FloatRect(position.x, position.y, position.x + bounds.width, position.y + bounds.height);
}

void Button::calcTextBox()
{
    TextManager* texts = TextManager::getInstance();
    const sf::Text& text = texts->getText(textId);
    const float scale = texts->scale;
    const int lines = countLines(toUtf8(text.getString()));

    const sf::FloatRect textBounds = text.getGlobalBounds();
    // The drawn width is divided by the registry scale to get design units, then padded by one
    // default font size: 60 drawn pixels at scale 2 with size 8 give 38.
    const float width = textBounds.width / scale + FontManager::getInstance()->defaultFontSize;
    const float lineHeight = static_cast<float>(static_cast<int>(FontManager::getInstance()->font.getLineSpacing(7)));
    const float height = lineHeight * static_cast<float>(lines);
    background.setSize(sf::Vector2f(width, height));

    // Left-aligned on the rectangle; raised by half the difference when the rectangle is taller
    // than the text.
    const sf::Vector2f position = background.getPosition();
    const int textX = static_cast<int>(position.x);
    // A rectangle at y 100 and 24 units tall, with a label 10 units tall, puts the label at y 100
    // + 5 - 12 = 93.
    const int textY = static_cast<int>(position.y + textBounds.height / scale / 2.0f - height / 2.0f);
    texts->setTextPosition(textId, textX, textY);

    bBox = sf::FloatRect(position.x, position.y, position.x + width, position.y + height);
}

void Button::draw(sf::RenderTarget& target, sf::View* view)
{
    if (!textured) {
        target.draw(background);
        TextManager::getInstance()->drawText(textId, target, nullptr, view);
        return;
    }
    target.draw(sprite);
    if (highlight) {
        if (hasHighlightTexture) {
            // A highlight image is added on top of the sprite; without one, the sprite is
            // multiplied onto itself, which darkens it.
            target.draw(highlightSprite, sf::RenderStates(sf::BlendAdd));
        } else {
            target.draw(sprite, sf::RenderStates(sf::BlendMultiply));
        }
    }
    if (notification) {
        // The notification adds the sprite onto itself, which brightens it, and it can stack with
        // the highlight.
        target.draw(sprite, sf::RenderStates(sf::BlendAdd));
    }
}

// This overload draws no highlight or notification overlay and does not use its view argument.
void Button::draw(sf::RenderTarget& target, sf::Shader& shader, sf::View* /*view*/)
{
    if (!textured) {
        target.draw(background, &shader);
        TextManager::getInstance()->drawText(textId, target, &shader, nullptr);
        return;
    }
    target.draw(sprite, &shader);
}
