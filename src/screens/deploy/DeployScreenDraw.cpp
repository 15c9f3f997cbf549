// The deployment screen's two views on the screen.
#include "screens/deploy/DeployScreen.h"

#include "crew/CharacterManager.h"
#include "crew/CrewCardDrawing.h"
#include "presentation/text/TextManager.h"

CrewCardDrawing& DeployScreen::cards()
{
    return cardDrawing.at(TextManager::getInstance()->scale.load());
}

namespace {

sf::FloatRect inDesignUnits(const sf::FloatRect& pixels)
{
    const float scale = TextManager::getInstance()->scale.load();
    return {pixels.left / scale, pixels.top / scale, pixels.width / scale, pixels.height / scale};
}

} // namespace

sf::FloatRect DeployScreen::briefingTextBox() const
{
    return inDesignUnits(TextManager::getInstance()->getRichText(briefingRichText).getGlobalBounds());
}

sf::FloatRect DeployScreen::headingBox() const
{
    return inDesignUnits(TextManager::getInstance()->getText(seatView ? deployHeading : briefingHeading).getGlobalBounds());
}

void DeployScreen::draw(sf::RenderTarget& target)
{
    if (seatView) {
        drawSeatView(target);
    } else {
        drawBriefingView(target);
    }
    target.draw(topBorder);
    target.draw(leaveButtonPanel);
    leaveButton.draw(target, nullptr);
    TextManager* texts = TextManager::getInstance();
    if (seatView) {
        cards().drawInSetup(target, 0);
        engineerTooltip.draw(target);
        leaderTooltip.draw(target);
        medicTooltip.draw(target);
        // Centred again at each frame: the font in use may have changed since the last one.
        centreHeading(deployHeading);
        texts->drawText(deployHeading, target, nullptr, nullptr);
    } else {
        centreHeading(briefingHeading);
        texts->drawText(briefingHeading, target, nullptr, nullptr);
    }
}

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
    TextManager::getInstance()->drawText(seatCountText, target, nullptr, nullptr);
}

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
    if (offersCrewButton()) {
        target.draw(crewButtonPanel);
        crewButton.draw(target, nullptr);
    } else if (mission != nullptr) {
        texts->drawText(notEnoughCrewText, target, nullptr, nullptr);
    }
}
