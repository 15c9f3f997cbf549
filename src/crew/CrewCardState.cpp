// The crew manager's state of the cards on screen: the details panel, the mission hover and the
// unseen-memento flash.
#include "crew/CharacterManager.h"
#include "crew/CrewLayout.h"

#include <cmath>

void CharacterManager::fillCharacterDetails(Character* card, float x, float y, bool showRoles)
{
    details.character = card;
    details.position = sf::Vector2f(std::trunc(x), std::trunc(y));
    details.showRoles = showRoles;
}

void CharacterManager::clearCharacterDetails()
{
    details = CharacterDetails{};
}

void CharacterManager::hoverInMission(sf::Vector2f point, float experiencePanelHeight)
{
    heldIndex = CrewLayout::hoveredMember(*this, point);
    // Members past the eighth are not drawn, so there is no card of theirs to point at.
    if (heldIndex >= kMissionCards) {
        heldIndex = -1;
    }
    if (heldIndex < 0) {
        clearCharacterDetails();
        return;
    }
    const CrewLayout::HoverPanel panel = CrewLayout::hoverPanel(point, experiencePanelHeight);
    fillCharacterDetails(deployChars[static_cast<std::size_t>(heldIndex)], panel.details.x, panel.details.y, true);
}

void CharacterManager::advanceBlink()
{
    ++blinkCounter;
    if (blinkCounter > 5 * blinkPeriod) {
        blinkCounter = 0;
    }
}

void CharacterManager::refreshUnseenMementos()
{
    anyUnseenMementos = false;
    for (const Character& member : crewRoster) {
        anyUnseenMementos = anyUnseenMementos || member.unseenMementos;
    }
}

bool CharacterManager::flashes(const Character& card) const
{
    return card.unseenMementos && blinkCounter < blinkPeriod && anyUnseenMementos;
}
