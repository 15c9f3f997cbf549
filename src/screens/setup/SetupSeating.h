#pragma once

#include <SFML/System/Vector2.hpp>

class CardDragAndDrop;
class Character;
class CharacterManager;

// The shuttle of the new-game screen: eight seats in four rows of two, of which the difficulty
// opens the first 8, 6 or 4; the others are locked (taken, so no card can be dropped there).
// Laying the seats out again after a difficulty change keeps every chosen member whose seat
// stays open where it sits and sends the others back to the list.
//
// Plain data over the crew manager's lists and the drag-and-drop's seats, so it needs no display.
// Every operation keeps this invariant: each selection entry matches exactly one seated roster
// card, and that card stands on an open seat. Main thread only.
class SetupSeating {
public:
    static constexpr int kSeats = 8;
    // Where the shuttle's seat block starts (design units).
    static constexpr int kShuttleX = 465;
    static constexpr int kShuttleY = 55;
    static constexpr int kColumnPitch = 57;
    static constexpr int kRowPitch = 51;

    SetupSeating(CharacterManager& crew, CardDragAndDrop& board);

    // Where a card seated on seat `index` stands.
    static sf::Vector2f seatPosition(int index);
    // The padlock picture over a locked seat (its columns are 56 apart, not 57).
    static sf::Vector2f lockPosition(int index);
    // The plate under a locked seat that names the difficulty which opens it.
    static sf::Vector2f lockTagPosition(int index);
    // Whether seat `index` is closed at this seat count.
    static bool isLocked(int index, int seatCount) { return index >= seatCount; }

    // Rebuilds the eight seats for `seatCount` open ones and seats the chosen members again.
    void layOut(int seatCount);
    // Every roster card equal to `chosen` back to its place in the list.
    void sendHome(const Character& chosen);
    // Seats roster card `rosterIndex` on the free seat `seatIndex` and adds it to the selection.
    void seat(int rosterIndex, int seatIndex);

    int chosenCount() const;
    // Listed characters that are not chosen.
    int remainingCount() const;
    bool allSeatsFilled(int seatCount) const;
    // Open seats that nobody sits on.
    int freeSeats() const;

private:
    // The roster card the selection entry stands for, or -1.
    int rosterIndexOf(const Character& chosen) const;

    CharacterManager& crew;
    CardDragAndDrop& board;
};
