#pragma once

#include <SFML/Graphics/Sprite.hpp>
#include <SFML/System/Vector2.hpp>

// One seat of the shuttle: a place on the new-game or deployment screen where a crew card can be
// dropped. Plain data: the screens and the crew manager read and write the fields directly, and
// rebuild the seats from scratch whenever they lay out the shuttle.
//
// Copies keep every field, the sprites included (which keep pointing at the same textures). The
// name text belongs to the seated crew member: the seat only refers to it and never removes it.
struct positionObject {
    positionObject(sf::Vector2f position, bool occupied, bool locked)
        : position(position), occupied(occupied), locked(locked)
    {
    }

    // Index of the seated crew member in the list the screen works on; -1 for an empty seat.
    int occupant = -1;
    // The seat's point in design units; a dropped card near enough snaps to it.
    sf::Vector2f position;
    // The platform image at the seat (origin (6, 6)); its texture shows the seat's state.
    sf::Sprite platformSprite;
    // The name plate under the seat; a copy of the occupant's own plate while someone sits here.
    sf::Sprite nameTagSprite;
    // New-game screen only: the plate of a seat that the chosen difficulty closes.
    sf::Sprite difficultyTagSprite;
    // The occupant's name text in the text registry (owned by the crew member); -1 for none.
    int nameTextId = -1;
    bool occupied = false;
    bool locked = false;
    bool engineerSeat = false;
    bool medicSeat = false;
    bool leaderSeat = false;
};
