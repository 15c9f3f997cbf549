/*
 * Shows the sector recap popup: the blueprint and summary pictures, the four recap texts in amber,
 * and a resume button. The texts are rich texts held by the shared TextManager; the constructor
 * creates them and the destructor removes them. When an input event closes the window, the map's
 * sector button gets its up picture back.
 */
#include "voyage/SectorWindowScreen.h"

#include "core/Colours.h"
#include "presentation/resources/TextureManager.h"
#include "presentation/text/TextManager.h"
#include "presentation/widgets/Button.h"

#include <SFML/System/String.hpp>

namespace {

int amberText(int x, int y, const std::string& text)
{
    TextManager& texts = *TextManager::getInstance();
    // The text is converted from UTF-8 so that characters beyond ASCII come through as characters,
    // not bytes.
    const int id = texts.addRichText(x, y, -1);
    texts.getRichText(id) << Qor::AMBER << sf::String::fromUtf8(text.begin(), text.end());
    return id;
}

} // namespace

SectorWindowScreen::SectorWindowScreen(std::string jumpLog, std::string pointsOfInterest, std::string recap,
                                       std::string lifeSupport, Button* sectorButton)
    : sectorButton(sectorButton)
{
    resumeButton.setPosition(62, 300);
    TextureManager& textures = *TextureManager::getInstance();
    blueprintSprite.setTexture(*textures.getTexture("sector_summary/ship_aft_blueprints.png"), true);
    blueprintSprite.setPosition(55, 70);
    summarySprite.setTexture(*textures.getTexture("sector_summary/sector_summary_bg.png"), true);
    summarySprite.setPosition(62, 75);
    // Positions are in design units. The four texts match the panels of the summary background.
    jumpLogTextId = amberText(73, 206, jumpLog);
    pointsOfInterestTextId = amberText(244, 102, pointsOfInterest);
    recapTextId = amberText(244, 139, recap);
    lifeSupportTextId = amberText(416, 206, lifeSupport);
    resumeButton.setHighlight(false);
}

SectorWindowScreen::~SectorWindowScreen()
{
    for (int id : {jumpLogTextId, pointsOfInterestTextId, recapTextId, lifeSupportTextId}) {
        TextManager::removeRichTextIfAlive(id);
    }
}

void SectorWindowScreen::draw(sf::RenderTarget& target)
{
    WindowScreen::draw(target);
    target.draw(blueprintSprite);
    target.draw(summarySprite);
    resumeButton.draw(target, nullptr);
    TextManager::getInstance()->drawRichTexts({jumpLogTextId, pointsOfInterestTextId, recapTextId, lifeSupportTextId},
                                              target, nullptr, nullptr);
}

void SectorWindowScreen::handleInput(sf::Event event, sf::RenderWindow& window, sf::View& view)
{
    // The earlier state is kept so that the sector button is reset only on the event that closes
    // the window, not on every later one.
    const bool wasClosed = closed;
    WindowScreen::handleInput(event, window, view);
    if (closed && !wasClosed && sectorButton != nullptr) {
        sectorButton->setTexture(*TextureManager::getInstance()->getTexture("mapscreen/button_sector.png_Up"));
    }
    // The resume button's highlight is cleared after every event, as it was in the constructor.
    resumeButton.setHighlight(false);
}
