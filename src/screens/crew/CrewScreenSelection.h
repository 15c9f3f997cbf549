#pragma once

#include "crew/MementoPages.h"

#include <SFML/System/Vector2.hpp>

class Character;
class CharacterManager;

// What the crew screen shows of its crew: which member is selected (highlighted, in the details
// panel) and which page of that member's mementos is open. The page arrows lead somewhere only
// while a member is selected and there is a page that way. Plain data over the crew manager, so
// it works without a display.
class CrewScreenSelection {
public:
    // Where the details panel's name stands on the crew screen.
    static constexpr float kDetailsX = 307.0f;
    static constexpr float kDetailsY = 105.0f;
    // The size of a memento card in the grid (for the hover).
    static constexpr float kMementoSize = 32.0f;

    explicit CrewScreenSelection(CharacterManager& crew);

    // Nothing selected, no highlight left on any card, an empty details panel, the first page.
    void clear();
    // Shows `member` (a living or a dead one) from its first memento page.
    void select(Character& member);
    Character* selected() const { return pages.selected(); }

    // The card under the point: the cards higher on the screen first, the living before the dead
    // within one row; nullptr for none.
    Character* cardAt(sf::Vector2f point);

    bool canShowPrevPage() const { return selected() != nullptr && pages.hasPrevPage(); }
    bool canShowNextPage() const { return selected() != nullptr && pages.hasNextPage(); }
    // Turns the page when the arrow leads somewhere; answers whether it did.
    bool showPrevPage();
    bool showNextPage();

    // The memento under the pointer (on the open page only).
    void pointerMoved(sf::Vector2f point);

    MementoPages& mementoPages() { return pages; }

private:
    CharacterManager& crew;
    MementoPages pages;
};
