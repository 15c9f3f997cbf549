#pragma once

#include <random>

class CardDragAndDrop;
class CharacterManager;
class SetupSeating;

// The new-game screen's random crew: every free open seat gets a listed character that is not
// seated yet, drawn from the whole list (every page). When no seat is free, everybody goes back
// to the list first and the whole shuttle is drawn again.
//
// Each seat draws i = rng() mod the list's size until it meets a card that is free. When no free
// card is left (fewer characters than seats, or none listed at all) the remaining seats stay
// empty: the deploy button then stays grey until the player changes the difficulty, instead of
// the draw running for ever or dividing by an empty list.
class RandomCrewFill {
public:
    RandomCrewFill(CharacterManager& crew, CardDragAndDrop& board, SetupSeating& seating);

    // Fills the free seats; a layout for `seatCount` open seats is made first when none is free.
    // Answers how many seats were filled.
    int fill(std::mt19937& rng, int seatCount);

private:
    // Whether some listed card can still be drawn.
    bool anyCardFree() const;
    bool isFree(int rosterIndex) const;

    CharacterManager& crew;
    CardDragAndDrop& board;
    SetupSeating& seating;
};
