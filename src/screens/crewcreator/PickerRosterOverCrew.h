#pragma once

#include "screens/crewcreator/PickerRoster.h"

#include <string>
#include <vector>

class Character;
class CharacterManager;

// The character picker's cards are the crew's own: the roster the crew offers for a new run,
// laid out on the crew's grid and drawn a page of sixteen at a time by the crew's card drawing,
// the selection being the card's focus highlight. The origin badge is the picker's business, so
// it is kept here, one entry per card.
//
// Main thread only (it draws and binds textures).
class PickerRosterOverCrew : public PickerRoster {
public:
    explicit PickerRosterOverCrew(CharacterManager& crew) : crew(crew) {}

    void rebuild() override;
    int size() const override;
    void layoutFrom(int first) override;
    void draw(sf::RenderTarget& target, int first) override;
    bool isCardAt(int card, float x, float y) override;
    void setHighlight(int card, bool highlight) override;
    bool isMod(int card) const override;
    std::uint32_t workshopId(int card) const override;
    void setOriginBadge(int card, const std::string& textureKey) override;
    TemplateCharacter templateOf(int card) const override;
    std::string fileOf(int card) const override;
    CharacterDeletion deleteCharacter(int card) override;

private:
    Character& cardAt(int card) const;
    // Card numbers outside the roster (a stale selection) are ignored rather than trusted.
    bool isCard(int card) const { return card >= 0 && card < size(); }

    CharacterManager& crew;
    std::vector<std::string> badges;
};
