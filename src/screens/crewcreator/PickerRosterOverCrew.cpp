#include "screens/crewcreator/PickerRosterOverCrew.h"

#include "crew/CharacterManager.h"
#include "crew/CrewCardDrawing.h"
#include "crew/CrewCardRenderer.h"
#include "crew/CrewLayout.h"
#include "presentation/resources/TextureManager.h"
#include "presentation/text/TextManager.h"

#include <SFML/Graphics/Sprite.hpp>

#include <algorithm>

namespace {

// The picker's grid: four cards to a row from (202, 76).
constexpr int kGridX = 202;
constexpr int kGridY = 76;
constexpr int kPerRow = 4;
// The origin badge stands where a rank badge would, right of the card's cell.
constexpr float kBadgeOffsetX = 14.0f;

CrewCardRenderer cardRenderer()
{
    return CrewCardRenderer(TextManager::getInstance()->scale.load());
}

} // namespace

Character& PickerRosterOverCrew::cardAt(int card) const
{
    return crew.crewRoster[static_cast<std::size_t>(card)];
}

void PickerRosterOverCrew::rebuild()
{
    crew.generate();
    CrewLayout::setPosition(crew, kGridX, kGridY, kPerRow, 0.0f, true);
    badges.assign(crew.crewRoster.size(), std::string());
}

int PickerRosterOverCrew::size() const
{
    return static_cast<int>(crew.crewRoster.size());
}

void PickerRosterOverCrew::layoutFrom(int first)
{
    CrewLayout::setPosition(crew, kGridX, kGridY, kPerRow, static_cast<float>(first), false);
}

void PickerRosterOverCrew::draw(sf::RenderTarget& target, int first)
{
    // The crew's page: sixteen cards from `first`, the selection marker on the highlighted one.
    first = std::max(first, 0);
    CrewCardDrawing(crew, TextManager::getInstance()->scale.load()).draw(target, static_cast<float>(first));
    // The origin badge stands in the rank badge's place on cards never deployed.
    const int end = std::min(size(), first + CharacterManager::kPageCards);
    for (int card = first; card < end; ++card) {
        const Character& character = cardAt(card);
        const bool hasBadge = card < static_cast<int>(badges.size()) && !badges[card].empty();
        if (hasBadge && character.timesDeployed == 0) {
            sf::Sprite badge(*TextureManager::getInstance()->getTexture(badges[card]));
            badge.setPosition(character.homePosition.x + kBadgeOffsetX, character.homePosition.y);
            target.draw(badge);
        }
    }
}

bool PickerRosterOverCrew::isCardAt(int card, float x, float y)
{
    if (!isCard(card)) {
        return false;
    }
    // A card is hit by its picture, whose size is known once its textures are bound.
    cardRenderer().bindCard(cardAt(card));
    return cardAt(card).isClicked(x, y);
}

void PickerRosterOverCrew::setHighlight(int card, bool highlight)
{
    if (isCard(card)) {
        cardAt(card).setHighlight(highlight);
    }
}

bool PickerRosterOverCrew::isMod(int card) const
{
    return isCard(card) && cardAt(card).isMod;
}

std::uint32_t PickerRosterOverCrew::workshopId(int card) const
{
    return isCard(card) ? cardAt(card).workshopId : 0;
}

void PickerRosterOverCrew::setOriginBadge(int card, const std::string& textureKey)
{
    if (isCard(card) && card < static_cast<int>(badges.size())) {
        badges[static_cast<std::size_t>(card)] = textureKey;
    }
}

TemplateCharacter PickerRosterOverCrew::templateOf(int card) const
{
    // The save form carries the embedded picture ("imageBinary"), which the file form leaves to
    // the file on disk.
    return isCard(card) ? TemplateCharacter::fromJson(cardAt(card).toJson(true)) : TemplateCharacter{};
}

std::string PickerRosterOverCrew::fileOf(int card) const
{
    return isCard(card) ? cardAt(card).filePath : std::string();
}

CharacterDeletion PickerRosterOverCrew::deleteCharacter(int card)
{
    if (!isCard(card)) {
        return {false, "there is no such character"};
    }
    return crew.deleteCharacterFromDisk(&cardAt(card));
}
