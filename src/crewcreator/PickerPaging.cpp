/*
 * Keeps a card count and a zero-based page index; page counts come from ceiling division.
 */
#include "crewcreator/PickerPaging.h"

#include <algorithm>

int PickerPaging::pageCount(int cards)
{
    return cards <= 0 ? 0 : (cards + perPage - 1) / perPage;
}

std::string PickerPaging::text() const
{
    return "PAGE " + std::to_string(current + 1) + "/" + std::to_string(pages()) + "\n";
}

bool PickerPaging::previous()
{
    if (!canGoBack()) {
        return false;
    }
    --current;
    return true;
}

bool PickerPaging::next()
{
    if (!canGoOn()) {
        return false;
    }
    ++current;
    return true;
}

void PickerPaging::setCardCount(int count)
{
    cards = std::max(count, 0);
    // At index 2 with 33 cards, a drop to 32 leaves two pages and clamps the index to 1; zero
    // cards clamp it to 0.
    current = std::clamp(current, 0, std::max(pages() - 1, 0));
}
