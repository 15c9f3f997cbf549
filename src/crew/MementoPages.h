#pragma once

#include <SFML/System/Vector2.hpp>

#include <vector>

class Character;

// The crew screen's memento grid: the selected character's mementos, 4 x 5 to a page, paged with
// two arrows. Positions only; the drawer draws each card and the hovered one's description.
class MementoPages {
public:
    static constexpr int kColumns = 4;
    static constexpr int kRows = 5;
    static constexpr int kPerPage = kColumns * kRows;
    // The first card's place and the steps between cards, in design units.
    static constexpr float kFirstX = 459.0f;
    static constexpr float kFirstY = 64.0f;
    static constexpr float kColumnStep = 41.0f;
    static constexpr float kRowStep = 45.0f;

    struct Card {
        int index; // into the character's mementos
        sf::Vector2f position;
        bool hovered;
    };

    // Shows another character (or none), from its first page, nothing hovered.
    void select(Character* character);
    Character* selected() const { return character; }

    void nextPage();
    void prevPage();
    // Whether the arrows lead anywhere (never onto an empty page).
    bool hasNextPage() const;
    bool hasPrevPage() const { return page > 0; }
    int currentPage() const { return page; }

    // The hovered memento (the first card of the page under the point, edges included, cards of
    // `cardSize`), or -1.
    void pointerMoved(sf::Vector2f point, sf::Vector2f cardSize);
    // The hovered index when it is a memento of the selected character, else -1.
    int hovered() const;

    // The cards of the shown page. Showing them clears the character's unseen-mementos flag.
    std::vector<Card> showPage();

private:
    int mementoCount() const;

    Character* character = nullptr;
    int page = 0;
    int hoveredIndex = -1;
};
