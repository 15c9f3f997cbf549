// The deployment screen's two views on the screen.
#include "screens/deploy/DeployScreen.h"

#include "crew/CharacterManager.h"
#include "crew/CrewCardDrawing.h"
#include "presentation/text/TextManager.h"
#include "screens/CounterPlate.h"

// Asks the scaled card drawing for the one matching the text manager's scale, read afresh at each
// call, so a changed scale shows from the next frame on.
CrewCardDrawing& DeployScreen::cards()
{
    return cardDrawing.at(TextManager::getInstance()->scale.load());
}

namespace {

// The rim of the seat count's plate.
const sf::Color kSeatCountRim(24, 154, 214, 255);

// Divides all four fields by the text manager's scale; at scale 2 a box at (100, 40), 60 wide and
// 20 high, gives (50, 20, 30, 10).
sf::FloatRect inDesignUnits(const sf::FloatRect& pixels)
{
    const float scale = TextManager::getInstance()->scale.load();
    return {pixels.left / scale, pixels.top / scale, pixels.width / scale, pixels.height / scale};
}

} // namespace

// Text bounds are divided by the scale, so this box can be compared with the sprite boxes, which
// this class returns unconverted as design units.
sf::FloatRect DeployScreen::briefingTextBox() const
{
    return inDesignUnits(TextManager::getInstance()->getRichText(briefingRichText).getGlobalBounds());
}

// The tab of the view being shown, so the heading box follows the view switch.
sf::FloatRect DeployScreen::headingBox() const
{
    return (seatView ? deployTab : briefingTab).titleBox();
}

sf::FloatRect DeployScreen::planetNameBox() const
{
    return inDesignUnits(TextManager::getInstance()->getText(planetNameText).getGlobalBounds());
}

// Back to front: the view's own content, the tab's border, the leave button on its panel, then in
// the seat view the cards and the three tooltips over them, and the tab's title last so nothing
// covers it.
void DeployScreen::draw(sf::RenderTarget& target)
{
    if (seatView) {
        drawSeatView(target);
    } else {
        drawBriefingView(target);
    }
    const TitleTab& tab = seatView ? deployTab : briefingTab;
    tab.drawBorder(target);
    target.draw(leaveButtonPanel);
    leaveButton.draw(target, nullptr);
    if (seatView) {
        cards().drawInSetup(target, 0);
        engineerTooltip.draw(target);
        leaderTooltip.draw(target);
        medicTooltip.draw(target);
    }
    tab.drawTitle(target);
}

// The seat view's panels are drawn in the list's order, back to front, before the portrait, the
// details button, the seats and the deploy button are drawn over them.
void DeployScreen::drawSeatView(sf::RenderTarget& target)
{
    for (const sf::Sprite* sprite :
         {&deployBackground, &landingPartyPanel, &crewPanel, &stripes, &infoPanel, &experiencePanel, &detailsPlatform}) {
        target.draw(*sprite);
    }
    cards().drawPortrait(target);
    target.draw(detailsButtonPanel);
    detailsButton.draw(target, nullptr);
    drawSeats(target);
    target.draw(deployPanel);
    deployButton.draw(target, nullptr);
    target.draw(readyText);
    // On the landing party panel's top edge; placed at each frame, as the count and the font
    // may have changed since the last one.
    const sf::FloatRect panel = landingPartyPanel.getGlobalBounds();
    CounterPlate::standOn(seatCountText, panel.left + panel.width / 2.0f, panel.top);
    CounterPlate::drawPlate(target, seatCountText, kSeatCountRim);
    TextManager::getInstance()->drawText(seatCountText, target, nullptr, nullptr);
}

// For each seat, the name tag goes first, then the occupant's name, then the platform over both; a
// name is drawn only for an occupied, unlocked seat whose occupant index falls inside the roster,
// so an index of -1 or past the roster's end draws nothing.
void DeployScreen::drawSeats(sf::RenderTarget& target)
{
    CrewCardRenderer& renderer = cards().renderer();
    for (const positionObject& seat : drag.seats) {
        target.draw(seat.nameTagSprite);
        if (seat.occupied && !seat.locked && seat.occupant >= 0
            && static_cast<std::size_t>(seat.occupant) < crew.crewRoster.size()) {
            renderer.drawName(target, crew.crewRoster[static_cast<std::size_t>(seat.occupant)], seat.position);
        }
        target.draw(seat.platformSprite);
    }
}

void DeployScreen::drawBriefingView(sf::RenderTarget& target)
{
    TextManager* texts = TextManager::getInstance();
    target.draw(briefingBackground);
    target.draw(briefingPanel);
    texts->drawRichText(briefingRichText, target, nullptr, nullptr);
    target.draw(pictureFrame);
    // Without a mission there is no planet to name and nothing to go on to.
    if (!useShipPicture && mission != nullptr) {
        target.draw(planetBase);
        texts->drawText(planetNameText, target, nullptr, nullptr);
    }
    if (mission != nullptr) {
        target.draw(missionPicture);
    }
    // The crew button and the not-enough-crew text share a place: a mission without the button
    // shows the text, and with no mission neither is drawn.
    if (offersCrewButton()) {
        target.draw(crewButtonPanel);
        crewButton.draw(target, nullptr);
    } else if (mission != nullptr) {
        texts->drawText(notEnoughCrewText, target, nullptr, nullptr);
    }
}
