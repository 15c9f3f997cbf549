/*
 * Keeps the box as a rectangle in design units and the text in the registry. setText sizes the box
 * from the text's drawn bounds, updatePosition places both through placeTooltip, and draw paints
 * the box, then the text, only while the last update showed the tooltip.
 */
#include "presentation/widgets/Tooltip.h"

#include "presentation/text/TextManager.h"
#include "presentation/widgets/TooltipPlacement.h"

#include <SFML/Graphics/Text.hpp>

#include <algorithm>

Tooltip::Tooltip() : textId(TextManager::getInstance()->addText("", 0, 0, -1)) {}

Tooltip::~Tooltip()
{
    // A tooltip destroyed after the registry's teardown must not bring it back.
    TextManager::removeTextIfAlive(textId);
}

void Tooltip::setSize(float width, float height)
{
    box.setSize(sf::Vector2f(width, height));
}

void Tooltip::setBackground(sf::Color color)
{
    box.setFillColor(color);
}

void Tooltip::setText(std::string text)
{
    // The growth starts from the current box size, not from a stored minimum.
    const sf::Vector2f minimum = box.getSize();
    TextManager* texts = TextManager::getInstance();
    sf::Text& shown = texts->getText(textId);
    shown.setString(sf::String::fromUtf8(text.begin(), text.end()));

    const float scale = texts->scale;
    const sf::FloatRect bounds = shown.getLocalBounds();
    // The pixel bounds are divided by the scale. The width gets the offset on both sides, the
    // height only once. Example: a 40 by 10 box, text 100 pixels wide at scale 2 and an offset of
    // 3 give a width of 56.
    const float width = std::max(minimum.x, bounds.width / scale) + 2.0f * textOffset;
    const float height = std::max(minimum.y, bounds.height / scale) + textOffset;
    box.setSize(sf::Vector2f(width, height));
}

void Tooltip::setFontSize(float size)
{
    TextManager::getInstance()->setTextSize(textId, size);
}

void Tooltip::setTextColor(sf::Color color)
{
    TextManager::getInstance()->getText(textId).setFillColor(color);
}

void Tooltip::setOffsetY(float offset)
{
    offsetY = offset;
}

void Tooltip::setTextOffset(float offset)
{
    textOffset = offset;
}

void Tooltip::updatePosition(float x, float y)
{
    // A -1 in either coordinate means the mouse is on no subject.
    if (x == -1.0f || y == -1.0f) {
        visible = false;
        return;
    }
    visible = true;
    const sf::Vector2f corner = Qor::placeTooltip(x, y, box.getSize(), offsetY);
    box.setPosition(corner);
    // The text is shifted by the offset in x only and truncated to whole units.
    TextManager::getInstance()->setTextPosition(textId, static_cast<int>(corner.x + textOffset), static_cast<int>(corner.y));
}

void Tooltip::draw(sf::RenderTarget& target)
{
    if (!visible) {
        return;
    }
    target.draw(box);
    TextManager::getInstance()->drawText(textId, target, nullptr, nullptr);
}
