#pragma once

#include "crew/CharacterDeletion.h"
#include "crewcreator/TemplateCharacter.h"

#include <SFML/Graphics/RenderTarget.hpp>

#include <cstdint>
#include <string>

// What the character picker needs of the crew: the characters it offers, as cards the crew lays
// out and draws. Cards are counted from 0 in list order.
class PickerRoster {
public:
    virtual ~PickerRoster() = default;

    // Refills the list with every character that is not secret, in pool order, lays the cards
    // out from the first one (4 to a row from (202, 76), none seated) and empties the seats.
    virtual void rebuild() = 0;
    virtual int size() const = 0;
    // Lays the cards out from card `first` on (earlier cards parked off screen).
    virtual void layoutFrom(int first) = 0;
    // Draws the cards from card `first` on.
    virtual void draw(sf::RenderTarget& target, int first) = 0;
    virtual bool isCardAt(int card, float x, float y) = 0;
    virtual void setHighlight(int card, bool highlight) = 0;
    // The character came from the player's mod folder.
    virtual bool isMod(int card) const = 0;
    virtual std::uint32_t workshopId(int card) const = 0;
    virtual void setOriginBadge(int card, const std::string& textureKey) = 0;
    // What a copy or an edit takes from the character, and the file it was read from.
    virtual TemplateCharacter templateOf(int card) const = 0;
    virtual std::string fileOf(int card) const = 0;
    // Removes the character's own file from disk and reads the pool again; says whether it
    // went, or why not.
    virtual CharacterDeletion deleteCharacter(int card) = 0;
};
