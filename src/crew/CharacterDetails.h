#pragma once

#include <SFML/System/Vector2.hpp>

class Character;

// What the details panel shows: the character whose name, history and traits are listed, the
// place of the name (the rest of the panel is laid out from it, in design units), and whether
// the three role rows with their experience pips are shown. No character: an empty panel.
struct CharacterDetails {
    Character* character = nullptr;
    sf::Vector2f position;
    bool showRoles = false;
};
