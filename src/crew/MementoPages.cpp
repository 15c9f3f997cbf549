/*
 * Keeps the memento grid's selected character, page and hovered card. pointerMoved and showPage
 * both place a page's cards from its slot number, so hit tests match the drawn layout.
 */
#include "crew/MementoPages.h"

#include "crew/Character.h"

void MementoPages::select(Character* chosen)
{
    character = chosen;
    page = 0;
    hoveredIndex = -1;
}

int MementoPages::mementoCount() const
{
    return character != nullptr ? static_cast<int>(character->mementos.size()) : 0;
}

void MementoPages::nextPage()
{
    if (hasNextPage()) {
        ++page;
        hoveredIndex = -1;
    }
}

void MementoPages::prevPage()
{
    if (page > 0) {
        --page;
        hoveredIndex = -1;
    }
}

bool MementoPages::hasNextPage() const
{
    const int count = mementoCount();
    // The last page is (count - 1) / kPerPage: 20 mementos fill page 0 alone, and 21 add page 1.
    return count > 0 && (count - 1) / kPerPage > page;
}

void MementoPages::pointerMoved(sf::Vector2f point, sf::Vector2f cardSize)
{
    // Cleared first, so a point outside every card hovers nothing.
    hoveredIndex = -1;
    const int first = page * kPerPage;
    for (int i = first; i < mementoCount() && i < first + kPerPage; ++i) {
        const int slot = i - first;
        // Slot 5 sits in column 1, row 1, at (500, 109).
        const sf::Vector2f at(kFirstX + kColumnStep * static_cast<float>(slot % kColumns),
                              kFirstY + kRowStep * static_cast<float>(slot / kColumns));
        if (point.x >= at.x && point.x <= at.x + cardSize.x && point.y >= at.y && point.y <= at.y + cardSize.y) {
            hoveredIndex = i;
            return;
        }
    }
}

int MementoPages::hovered() const
{
    // Checked again against the current count, since the character's mementos may have changed
    // since the pointer last moved.
    return hoveredIndex >= 0 && hoveredIndex < mementoCount() ? hoveredIndex : -1;
}

std::vector<MementoPages::Card> MementoPages::showPage()
{
    std::vector<Card> cards;
    if (character == nullptr) {
        return cards;
    }
    character->unseenMementos = false;
    const int first = page * kPerPage;
    for (int i = first; i < mementoCount() && i < first + kPerPage; ++i) {
        const int slot = i - first;
        cards.push_back({i,
                         {kFirstX + kColumnStep * static_cast<float>(slot % kColumns),
                          kFirstY + kRowStep * static_cast<float>(slot / kColumns)},
                         i == hovered()});
    }
    return cards;
}
