/*
 * Creates and removes a mission marker's label in the shared text registry. A labelTextId of -1
 * means not made, so repeated calls of either method do nothing extra.
 */
#include "voyage/MissionMarkerObject.h"

#include "presentation/resources/TextureManager.h"
#include "presentation/text/TextManager.h"

#include <cmath>
#include <utility>

MissionMarkerObject::MissionMarkerObject(std::string name, sf::Vector2f position)
    : position(position), name(std::move(name))
{
    icon.setPosition(position);
}

void MissionMarkerObject::makeLabel()
{
    if (labelTextId >= 0) {
        return;
    }
    TextManager& texts = *TextManager::getInstance();
    labelTextId = texts.addRichText(0, 0, -1);
    sfe::RichText& label = texts.getRichText(labelTextId);
    label << sf::Color::Green << sf::String::fromUtf8(name.begin(), name.end());
    label.setColorOutline(sf::Color::Green, sf::Color::Black, 1.0f);
    // Bounds come in scaled pixels; dividing by the registry's scale gives map units for centring.
    const float width = label.getGlobalBounds().width / texts.scale.load();
    // For example, a label 40 units wide at x = 100 starts at 100 - 20 + 10 = 90, truncated to an
    // integer.
    texts.setRichTextPosition(labelTextId, static_cast<int>(std::trunc(position.x - width / 2.0f + 10.0f)),
                              static_cast<int>(std::trunc(position.y - 5.0f)));
    icon.setTexture(*TextureManager::getInstance()->getTexture("mapscreen/map_icon_small.png"), true);
}

void MissionMarkerObject::removeLabel()
{
    if (labelTextId >= 0) {
        // Setting the id back to -1 lets makeLabel build a fresh label later.
        TextManager::removeRichTextIfAlive(labelTextId);
        labelTextId = -1;
    }
}
