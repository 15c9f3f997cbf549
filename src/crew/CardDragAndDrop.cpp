/*
 * Moves crew cards between their home cells and the screen's seats. handleEvent runs a press at
 * once, moves the held card with the pointer and only marks a release; update, on the fixed step,
 * carries out that release and then sends every unseated, unheld card home. Seating and unseating
 * go through join and leave, which update the deployment list on the deployment screen and the
 * selectedCrew list on the setup screen. All state shared with the drawing lives in the crew
 * manager's heldIndex and the cards' position and seated fields.
 */
#include "crew/CardDragAndDrop.h"

#include "crew/CharacterManager.h"
#include "crew/CrewLayout.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Both axis differences, truncated toward zero, at most `distance`.
bool within(sf::Vector2f a, sf::Vector2f b, int distance)
{
    // Truncation widens the reach by almost one unit: a difference of 30.9 becomes 30 and still
    // counts as within 30.
    return std::abs(static_cast<int>(a.x - b.x)) <= distance && std::abs(static_cast<int>(a.y - b.y)) <= distance;
}

} // namespace

CardDragAndDrop::CardDragAndDrop(CharacterManager& crew, Screen screen) : crew(crew), screen(screen) {}

int CardDragAndDrop::heldIndex() const
{
    return crew.heldIndex;
}

// Checked before every use of heldIndex as a roster index, because the index can be left over from
// another screen or outlive a shrunken roster.
bool CardDragAndDrop::holding() const
{
    // The mission screen keeps its hovered card in the same index; one left over never names a
    // roster card to drag.
    return crew.heldIndex >= 0 && static_cast<std::size_t>(crew.heldIndex) < crew.crewRoster.size();
}

void CardDragAndDrop::handleEvent(const sf::Event& event, sf::Vector2f point)
{
    if (event.type == sf::Event::MouseButtonPressed && event.mouseButton.button == sf::Mouse::Left) {
        press(point);
    } else if (event.type == sf::Event::MouseButtonReleased && event.mouseButton.button == sf::Mouse::Left) {
        // The release is only recorded here and carried out by update(); a later press in the same
        // frame clears it again.
        releasePending = holding();
    } else if (event.type == sf::Event::MouseMoved && holding()) {
        Character& card = crew.crewRoster[static_cast<std::size_t>(crew.heldIndex)];
        // Centres the picture on the pointer: point (100, 100) with a 40 x 60 picture puts the
        // card at (80, 70).
        card.position = point - card.pictureSize / 2.0f;
    }
}

int CardDragAndDrop::liftDistance() const
{
    // How close a pressed card must be to a seat to count as lifted from it.
    return screen == Screen::Setup ? 5 : 10;
}

bool CardDragAndDrop::isCandidate(int index) const
{
    if (screen != Screen::Setup) {
        return true;
    }
    const Character& card = crew.crewRoster[static_cast<std::size_t>(index)];
    // The inclusive range admits 16 cards: with pageStart 16, indices 16 to 31.
    return card.seated || index == crew.heldIndex || (index >= pageStart && index <= pageStart + 15);
}

// The card under the point. The deployment screen looks at the cards lower on the screen first
// (larger truncated y, ties in roster order); the setup screen walks the roster in order.
int CardDragAndDrop::cardAt(sf::Vector2f point) const
{
    std::vector<const Character*> cards;
    for (const Character& card : crew.crewRoster) {
        cards.push_back(&card);
    }
    // depthOrder gives the deployment screen's front-to-back order; sorting the indices turns it
    // back into plain roster order for the setup screen.
    std::vector<int> order = CrewLayout::depthOrder(cards);
    if (screen == Screen::Setup) {
        std::sort(order.begin(), order.end());
    }
    for (int index : order) {
        if (isCandidate(index) && crew.crewRoster[static_cast<std::size_t>(index)].isClicked(point.x, point.y)) {
            return index;
        }
    }
    return -1;
}

int CardDragAndDrop::seatWithin(const Character& card, int distance, bool skipLocked) const
{
    // Seats are tried in their vector order, so when two are in reach the earlier one wins.
    for (std::size_t i = 0; i < seats.size(); ++i) {
        if (skipLocked && seats[i].locked) {
            continue;
        }
        if (within(card.position, seats[i].position, distance)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void CardDragAndDrop::press(sf::Vector2f point)
{
    const int index = cardAt(point);
    if (index < 0) {
        return;
    }
    // A press that lands on a card cancels any release still waiting from earlier in the frame,
    // since heldIndex is about to name this card.
    releasePending = false;
    Character& card = crew.crewRoster[static_cast<std::size_t>(index)];
    if (playSound) {
        playSound("character_interact_3.wav");
    }
    crew.heldIndex = index;
    if (cardPicked) {
        cardPicked(card);
    }

    // The card stays marked seated while its seat is freed; release() uses that, together with
    // pickedFromSeat, to tell a card taken from a seat from one taken from home.
    const int lifted = seatWithin(card, liftDistance(), false);
    if (lifted >= 0) {
        seats[static_cast<std::size_t>(lifted)].occupied = false;
        seats[static_cast<std::size_t>(lifted)].occupant = -1;
        pickedFromSeat = lifted;
        leave(index);
    }

    // The interval runs from the previous press of the same card, because the clock restarts at
    // the end of every press.
    const bool doubleClick = lastPicked == &card && pickClock.elapsedMicroseconds() <= kDoubleClickMicroseconds;
    lastPicked = doubleClick ? nullptr : &card; // a third quick press starts a new pair
    if (doubleClick && card.seated) {
        // On the deployment screen the card keeps seated = true here, and the hold stays on it.
        card.position = card.homePosition;
        if (screen == Screen::Setup) {
            card.seated = false;
        }
    } else if (doubleClick && !within(card.position, card.homePosition, kUndraggedDistance - 1)) {
        // dragged away from home: not a double click that seats
    } else if (doubleClick) {
        for (std::size_t i = 0; i < seats.size(); ++i) {
            if (!seats[i].occupied && !seats[i].locked) {
                seat(index, static_cast<int>(i));
                // Clearing the hold makes the following button release find nothing to drop, so
                // the card stays on the seat just chosen.
                crew.heldIndex = -1;
                break;
            }
        }
    }
    pickClock.restart();
}

void CardDragAndDrop::seat(int cardIndex, int seatIndex)
{
    Character& card = crew.crewRoster[static_cast<std::size_t>(cardIndex)];
    positionObject& place = seats[static_cast<std::size_t>(seatIndex)];
    place.occupied = true;
    place.occupant = cardIndex;
    card.position = place.position;
    card.seated = true;
    // The seat's occupant index and the card's seated flag are set before the card joins the
    // party, so both lists agree with the seat.
    join(cardIndex);
}

void CardDragAndDrop::sendHome(Character& card)
{
    card.seated = false;
    card.position = card.homePosition;
}

void CardDragAndDrop::join(int cardIndex)
{
    if (screen == Screen::Deployment) {
        crew.setDeploy(cardIndex);
        return;
    }
    // Removing first keeps the card from appearing twice in selectedCrew when it is seated again.
    leave(cardIndex);
    crew.selectedCrew.add(crew.crewRoster[static_cast<std::size_t>(cardIndex)]);
}

void CardDragAndDrop::leave(int cardIndex)
{
    if (screen == Screen::Deployment) {
        crew.removeDeploy(cardIndex);
        return;
    }
    const Character& card = crew.crewRoster[static_cast<std::size_t>(cardIndex)];
    // The index advances only when nothing was taken, so every entry equal to the card (by
    // Character::operator==) is removed, not just the first.
    for (std::size_t i = 0; i < crew.selectedCrew.size();) {
        if (crew.selectedCrew[i] == card) {
            crew.selectedCrew.take(i);
        } else {
            ++i;
        }
    }
}

void CardDragAndDrop::release()
{
    Character& card = crew.crewRoster[static_cast<std::size_t>(crew.heldIndex)];
    if (playSound) {
        playSound("character_interact_1.wav");
    }
    const int target = seatWithin(card, kReleaseReach, true); // a locked seat is closed on every screen
    if (target < 0) {
        sendHome(card);
    } else {
        positionObject& place = seats[static_cast<std::size_t>(target)];
        // An occupant equal to the held card is its own former seat, so nothing is moved.
        if (place.occupied && place.occupant >= 0 && place.occupant != crew.heldIndex) {
            Character& occupant = crew.crewRoster[static_cast<std::size_t>(place.occupant)];
            // Swap: the occupant takes the seat the held card was lifted from, and stays seated
            // and in the party.
            if (card.seated && pickedFromSeat >= 0) {
                positionObject& previous = seats[static_cast<std::size_t>(pickedFromSeat)];
                occupant.position = previous.position;
                previous.occupied = true;
                previous.occupant = place.occupant;
            } else {
                sendHome(occupant); // the fixed step below takes it out of the party
            }
        }
        // Seating overwrites the target's occupant, which by now has moved to the other seat or
        // been sent home.
        seat(crew.heldIndex, target);
    }
    crew.heldIndex = -1;
    // Both are cleared on every release, so the next pick starts with no held card and no
    // remembered seat.
    pickedFromSeat = -1;
}

void CardDragAndDrop::update()
{
    if (holding() && releasePending) {
        release();
    }
    releasePending = false;
    // This sweep is what removes a displaced or dropped card from the party; a held card is spared
    // until it is released.
    for (std::size_t i = 0; i < crew.crewRoster.size(); ++i) {
        Character& card = crew.crewRoster[i];
        if (!card.seated && static_cast<int>(i) != crew.heldIndex) {
            sendHome(card);
            leave(static_cast<int>(i));
        }
    }
}
