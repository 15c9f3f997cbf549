#include "screens/CounterPlate.h"

#include "presentation/text/TextManager.h"

#include <SFML/Graphics/RectangleShape.hpp>

#include <cmath>

namespace {

// Room between the counter's glyphs and the plate's edge.
constexpr float kPadX = 4.0f;
constexpr float kPadY = 2.0f;
// How far the plate's foot reaches down over the panel: across the panel's outer rim (its top
// two rows), so that the plate reads as fixed to the panel, and short of the title plate that
// the panel's picture paints further in.
constexpr float kFootOverRim = 2.0f;

sf::FloatRect drawnBox(int textId)
{
    TextManager& texts = *TextManager::getInstance();
    const sf::FloatRect pixels = texts.getText(textId).getGlobalBounds();
    const float scale = texts.scale.load();
    return {pixels.left / scale, pixels.top / scale, pixels.width / scale, pixels.height / scale};
}

} // namespace

namespace CounterPlate {

void standOn(int textId, float centreX, float edge)
{
    TextManager& texts = *TextManager::getInstance();
    // Where the glyphs stand from the text's position depends on the font: measure at the origin.
    texts.setTextPosition(textId, 0, 0);
    const sf::FloatRect box = drawnBox(textId);
    const float x = centreX - box.width / 2.0f - box.left;
    const float y = edge + kFootOverRim - kPadY - box.height - box.top;
    texts.setTextPosition(textId, static_cast<int>(std::lround(x)), static_cast<int>(std::floor(y)));
}

sf::FloatRect plateOf(int textId)
{
    const sf::FloatRect box = drawnBox(textId);
    return {box.left - kPadX, box.top - kPadY, box.width + 2.0f * kPadX, box.height + 2.0f * kPadY};
}

void drawPlate(sf::RenderTarget& target, int textId, sf::Color outline)
{
    const sf::FloatRect plate = plateOf(textId);
    if (drawnBox(textId).width <= 0.0f) {
        return;
    }
    sf::RectangleShape shape({plate.width, plate.height});
    shape.setPosition(plate.left, plate.top);
    shape.setFillColor(sf::Color(8, 16, 14, 235));
    shape.setOutlineColor(sf::Color(outline.r, outline.g, outline.b, 200));
    // Drawn inside the plate, so the plate's box is all it covers.
    shape.setOutlineThickness(-1.0f);
    target.draw(shape);
}

} // namespace CounterPlate
