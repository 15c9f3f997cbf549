#pragma once

#include "platform/Clock.h"
#include "presentation/widgets/PositionObject.h"

#include <SFML/System/Vector2.hpp>
#include <SFML/Window/Event.hpp>

#include <functional>
#include <string>
#include <vector>

class Character;
class CharacterManager;

// Dragging crew cards onto seats: on the deployment screen to choose the landing party, on the
// new-game screen to choose the starting crew. A press on a card picks it up, the card follows
// the pointer, and the release seats it on the first seat within reach (swapping with or
// displacing the occupant) or sends it home; a double click seats a free card at once or sends a
// seated card home.
//
// Press and release are read from the events themselves, so a press and release that arrive in
// the same frame still make a complete pick-and-drop. Points are in design units (the caller maps
// the event's pixel position into the view first). Main thread only; plain data, so it works
// without a display.
class CardDragAndDrop {
public:
    enum class Screen { Deployment, Setup };

    CardDragAndDrop(CharacterManager& crew, Screen screen);

    // The seats of the screen (rebuilt by the screen when it lays out the shuttle).
    std::vector<positionObject> seats;
    // Setup screen: only cards from pageStart to pageStart + 15 can be picked up (besides seated
    // ones).
    int pageStart = 0;
    // Told the name of every sound to play ("character_interact_3.wav" on a pick-up,
    // "character_interact_1.wav" on a release); may be empty.
    std::function<void(const std::string&)> playSound;
    // Told of every card picked up (to fill the details panel); may be empty.
    std::function<void(Character&)> cardPicked;

    // Handles one event at the design-unit point it happened at.
    void handleEvent(const sf::Event& event, sf::Vector2f point);
    // The fixed step: carries out a pending release, then sends every card that is neither seated
    // nor held home, so that the landing party (or selection) is exactly the seated cards.
    void update();

    // Roster index of the held card, -1 for none. It is the crew manager's heldIndex, which the
    // crew's drawing reads to draw the dragged card over everything else.
    int heldIndex() const;

    static constexpr int kReleaseReach = 30;
    static constexpr std::int64_t kDoubleClickMicroseconds = 500000;
    static constexpr int kUndraggedDistance = 25;

private:
    bool holding() const;
    void press(sf::Vector2f point);
    int cardAt(sf::Vector2f point) const;
    bool isCandidate(int index) const;
    int liftDistance() const;
    int seatWithin(const Character& card, int distance, bool skipLocked) const;
    void seat(int cardIndex, int seatIndex);
    void sendHome(Character& card);
    void release();
    void join(int cardIndex);
    void leave(int cardIndex);

    CharacterManager& crew;
    Screen screen;
    int pickedFromSeat = -1;
    const Character* lastPicked = nullptr;
    GameClock pickClock;
    bool releasePending = false;
};
