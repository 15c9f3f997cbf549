/*
 * Owns one title text in the TextManager, added at construction and removed at destruction, and
 * centres it again before each draw. Measurements come from the manager in pixels and are divided
 * by its current scale to get design units.
 */
#include "screens/TitleTab.h"

#include "presentation/resources/FontManager.h"
#include "presentation/text/TextManager.h"
#include "screens/SheetPieces.h"

#include <cmath>

namespace {

// Each edge is divided by the text scale; at scale 2 a box 640 px from the left comes out at 320.
sf::FloatRect tabInDesignUnits(const sf::FloatRect& pixels)
{
    const float scale = TextManager::getInstance()->scale.load();
    return {pixels.left / scale, pixels.top / scale, pixels.width / scale, pixels.height / scale};
}

} // namespace

TitleTab::TitleTab(const std::string& title) : border(SheetPieces::spriteAt("general/topborder_screen.png", 279, 0))
{
    text = TextManager::getInstance()->addText(title, 0, 0, -1);
    TextManager::getInstance()->getText(text).setFillColor(sf::Color::White);
    place();
}

TitleTab::~TitleTab()
{
    TextManager::removeTextIfAlive(text);
}

sf::FloatRect TitleTab::titleBox() const
{
    return tabInDesignUnits(TextManager::getInstance()->getText(text).getGlobalBounds());
}

void TitleTab::place() const
{
    // Centred on x 320 and close under the top edge; a font whose capitals rise higher is moved
    // down just enough to keep them on the screen.
    TextManager* texts = TextManager::getInstance();
    // Width in pixels over scale gives design units: a 120 px title at scale 2 is 60 wide, so x is
    // 320 - 30 = 290.
    const float width = texts->getText(text).getLocalBounds().width / texts->scale.load();
    const int x = static_cast<int>(320.0f - width / 2.0f);
    const int y = static_cast<int>(5.0f - FontManager::getInstance()->defaultFontSize);
    texts->setTextPosition(text, x, y);
    // The box is measured after the first placement; a top at -0.5 gives 1.5 above, so the text
    // moves down ceil(1.5) = 2 units and its top ends at or below 1.
    const float above = 1.0f - titleBox().top;
    if (above > 0.0f) {
        texts->setTextPosition(text, x, y + static_cast<int>(std::ceil(above)));
    }
}

void TitleTab::drawBorder(sf::RenderTarget& target) const
{
    target.draw(border);
}

void TitleTab::drawTitle(sf::RenderTarget& target) const
{
    place();
    TextManager::getInstance()->drawText(text, target, nullptr, nullptr);
}
