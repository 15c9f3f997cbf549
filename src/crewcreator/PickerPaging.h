#pragma once

#include <string>

// The character picker's pages: 16 cards to a page, the page shown, the arrows' availability
// and the page text.
class PickerPaging {
public:
    static constexpr int perPage = 16;

    // ceil(count / 16): 0 cards give 0 pages, 16 one, 17 two.
    static int pageCount(int cards);

    explicit PickerPaging(int cards = 0) : cards(cards) {}

    int page() const { return current; }
    int pages() const { return pageCount(cards); }
    // Index of the first card of the page shown.
    int firstCard() const { return current * perPage; }
    // "PAGE 2/3" (page 1 of 0 when there are no cards).
    std::string text() const;
    bool canGoBack() const { return current >= 1; }
    bool canGoOn() const { return current < pages() - 1; }
    // Turns one page; false (nothing changes) at either end.
    bool previous();
    bool next();
    // The list changed (a character was deleted): the page stays unless it no longer exists,
    // then the last page is shown.
    void setCardCount(int count);

private:
    int cards = 0;
    int current = 0;
};
