/*
 * Keeps the new-game shuttle's eight seats in step with the crew manager's roster and selection.
 * layOut rebuilds the drag-and-drop's seat list for a seat count, then reconciles it in two
 * passes: each selection entry finds its seat again or leaves, and a seated roster card with no
 * matching open seat goes home. seat and sendHome are the single moves made between rebuilds; the
 * counters read the selection and seat list directly.
 */
#include "screens/setup/SetupSeating.h"

#include "crew/CardDragAndDrop.h"
#include "crew/CharacterManager.h"

SetupSeating::SetupSeating(CharacterManager& crew, CardDragAndDrop& board) : crew(crew), board(board) {}

// Seats run left to right, then down: index 3 is row 1, column 1, so it stands at (465+8+57,
// 55-1+51) = (530, 105).
sf::Vector2f SetupSeating::seatPosition(int index)
{
    const int row = index / 2;
    const int column = index % 2;
    return {static_cast<float>(kShuttleX + 8 + kColumnPitch * column), static_cast<float>(kShuttleY - 1 + kRowPitch * row)};
}

// Same grid as the seats, shifted: index 3 gives (465+11+56, 55+5+51) = (532, 111).
sf::Vector2f SetupSeating::lockPosition(int index)
{
    const int row = index / 2;
    const int column = index % 2;
    return {static_cast<float>(kShuttleX + 11 + 56 * column), static_cast<float>(kShuttleY + 5 + kRowPitch * row)};
}

sf::Vector2f SetupSeating::lockTagPosition(int index)
{
    const sf::Vector2f seat = seatPosition(index);
    return {seat.x - 17, seat.y + 31};
}

// Matches by Character equality, so the first equal roster card wins.
int SetupSeating::rosterIndexOf(const Character& chosen) const
{
    for (std::size_t i = 0; i < crew.crewRoster.size(); ++i) {
        if (crew.crewRoster[i] == chosen) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void SetupSeating::sendHome(const Character& chosen)
{
    for (Character& card : crew.crewRoster) {
        if (card == chosen) {
            card.seated = false;
            card.position = card.homePosition;
        }
    }
}

// The caller must pass an in-range roster index and a free, open seat; neither is checked here.
void SetupSeating::seat(int rosterIndex, int seatIndex)
{
    Character& card = crew.crewRoster[static_cast<std::size_t>(rosterIndex)];
    positionObject& place = board.seats[static_cast<std::size_t>(seatIndex)];
    place.occupied = true;
    place.occupant = rosterIndex;
    card.position = place.position;
    card.seated = true;
    crew.selectedCrew.add(card);
}

void SetupSeating::layOut(int seatCount)
{
    // Seat positions depend only on the index, so a card standing on seat i's spot is found there
    // again after the rebuild; locked seats are built taken, so nothing can be dropped on them.
    board.seats.clear();
    for (int i = 0; i < kSeats; ++i) {
        const bool locked = isLocked(i, seatCount);
        board.seats.emplace_back(seatPosition(i), locked, locked);
    }
    // Each chosen member keeps its seat while that seat stays open. The roster card is where the
    // member really stands (a swap on the seats moves the card, not its copy in the selection).
    for (std::size_t n = 0; n < crew.selectedCrew.size();) {
        Character& chosen = crew.selectedCrew[n];
        const int index = rosterIndexOf(chosen);
        positionObject* kept = nullptr;
        bool twice = false;
        // Only a seated roster card can keep a place, and its seat is found by the card's
        // position, not stored anywhere.
        if (index >= 0 && crew.crewRoster[static_cast<std::size_t>(index)].seated) {
            const sf::Vector2f at = crew.crewRoster[static_cast<std::size_t>(index)].position;
            for (positionObject& place : board.seats) {
                if (place.position == at) {
                    twice = place.occupant == index;
                    // A locked seat, or one an earlier entry already claimed, gives no place:
                    // going from 6 seats to 4, a member on seat 5 finds it locked and is sent
                    // home.
                    kept = place.occupied ? nullptr : &place;
                    break;
                }
            }
        }
        if (kept == nullptr) {
            // A second entry for a member already seated goes without taking the member along.
            if (!twice) {
                sendHome(chosen);
            }
            // n is not advanced, because take shifts the next entry into slot n.
            crew.selectedCrew.take(n);
            continue;
        }
        kept->occupied = true;
        kept->occupant = index;
        chosen.position = kept->position;
        chosen.seated = true;
        ++n;
    }
    // A card seated without a selection entry (none should be) goes home as well, so the shuttle
    // shows exactly the selection.
    for (std::size_t i = 0; i < crew.crewRoster.size(); ++i) {
        Character& card = crew.crewRoster[i];
        bool onSeat = false;
        for (const positionObject& place : board.seats) {
            // Only an open seat counts as holding the card.
            onSeat = onSeat || (place.occupant == static_cast<int>(i) && !place.locked);
        }
        if (card.seated && !onSeat) {
            card.seated = false;
            card.position = card.homePosition;
        }
    }
}

int SetupSeating::chosenCount() const
{
    return static_cast<int>(crew.selectedCrew.size());
}

int SetupSeating::remainingCount() const
{
    return static_cast<int>(crew.crewRoster.size()) - chosenCount();
}

bool SetupSeating::allSeatsFilled(int seatCount) const
{
    // Exact equality: with 4 open seats this is true only at 4 chosen.
    return chosenCount() == seatCount;
}

int SetupSeating::freeSeats() const
{
    int count = 0;
    for (const positionObject& place : board.seats) {
        count += !place.occupied && !place.locked ? 1 : 0;
    }
    return count;
}
