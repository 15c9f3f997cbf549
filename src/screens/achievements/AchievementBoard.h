#pragma once

#include "achievements/Achievement.h"

#include <cstddef>
#include <string>
#include <vector>

// What the achievements screen shows, worked out without drawing anything: the page (six
// entries, two columns of three), whether each arrow can turn it, where the entries of the page
// go, how many entries are unlocked, and which entries the "Most recent" and "Upcoming" slots
// show. The page is kept from one visit to the next; everything else is recomputed by refresh().
class AchievementBoard {
public:
    struct Placement {
        std::size_t index;
        int x;
        int y;
    };

    // Recomputes everything but the page from the entries (in table order) and the profile's
    // unlocked ids (the last one is the most recent; null or empty for none).
    void refresh(const std::vector<Achievement>& entries, const std::vector<std::string>* unlockedIds);

    // Turns to the next page when there is one; answers whether it did (the screen then resets).
    bool turnToNextPage(std::size_t count);
    // Turns back a page (or stays on the first); the screen resets either way.
    void turnToPreviousPage();
    // Turns to the page holding entry `index`; answers false and changes nothing for an index
    // outside the list.
    bool seekPageOf(int index, std::size_t count);

    // "Unlocked: N / M", or "Unlocked: 0/0" before the first refresh.
    std::string countText() const;
    // The page shown, in entry order.
    const std::vector<Placement>& placements() const { return page; }

    unsigned int pageStart = 0;
    unsigned int pageSize = 6;
    bool previousAvailable = false;
    bool nextAvailable = true;
    int unlockedCount = 0;
    int entryCount = 0;
    int mostRecentIndex = -1;
    int upcomingIndex = -1;

private:
    // The locked entry closest to its target (whole percent, lowest index on a tie); when no
    // locked entry has a target, the first locked entry; -1 when everything is unlocked.
    static int chooseUpcoming(const std::vector<Achievement>& entries);
    static int chooseMostRecent(const std::vector<Achievement>& entries, const std::vector<std::string>* unlockedIds);

    std::vector<Placement> page;
    bool refreshed = false;
};
