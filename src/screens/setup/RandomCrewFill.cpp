/*
 * Seats random free characters in the setup screen's open seats. fill reads the seats from the
 * drag-and-drop board and tests each roster card with isFree. It leaves the seating itself, and
 * the reset when no seat is free, to SetupSeating.
 */
#include "screens/setup/RandomCrewFill.h"

#include "crew/CardDragAndDrop.h"
#include "crew/CharacterManager.h"
#include "screens/setup/SetupSeating.h"

RandomCrewFill::RandomCrewFill(CharacterManager& crew, CardDragAndDrop& board, SetupSeating& seating)
    : crew(crew), board(board), seating(seating)
{
}

bool RandomCrewFill::isFree(int rosterIndex) const
{
    // The card in the player's hand is theirs to drop.
    return !crew.crewRoster[static_cast<std::size_t>(rosterIndex)].seated && rosterIndex != crew.heldIndex;
}

bool RandomCrewFill::anyCardFree() const
{
    for (std::size_t i = 0; i < crew.crewRoster.size(); ++i) {
        if (isFree(static_cast<int>(i))) {
            return true;
        }
    }
    return false;
}

int RandomCrewFill::fill(std::mt19937& rng, int seatCount)
{
    // When the shuttle is full, everyone chosen goes home and a fresh layout is made, so pressing
    // again redraws the whole crew.
    if (seating.freeSeats() == 0) {
        for (const Character& chosen : crew.selectedCrew) {
            seating.sendHome(chosen);
        }
        crew.selectedCrew.clear();
        seating.layOut(seatCount);
    }
    int filled = 0;
    for (std::size_t s = 0; s < board.seats.size(); ++s) {
        const positionObject& place = board.seats[s];
        if (place.occupied || place.locked) {
            continue;
        }
        // This is asked before each seat, so the draw below always has a free card to find and
        // never takes a modulo by an empty roster.
        if (!anyCardFree()) {
            break;
        }
        const auto listed = static_cast<std::uint32_t>(crew.crewRoster.size());
        int index = 0;
        do {
            // The raw draw is reduced by modulo, and a card that is seated or in hand is simply
            // drawn again.
            index = static_cast<int>(rng() % listed);
        } while (!isFree(index));
        seating.seat(index, static_cast<int>(s));
        ++filled;
    }
    return filled;
}
