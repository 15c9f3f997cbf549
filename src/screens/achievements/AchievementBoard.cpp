/*
 * Works out one page of placements and the two summary slots from the entry list. The paging
 * methods only move pageStart, by whole pages or to a page boundary. The screen calls refresh
 * after each move to rebuild placements, arrow flags, the count and the slot indices.
 */
#include "screens/achievements/AchievementBoard.h"

namespace {

// The first place of a page, the step down a column and the step to the second column.
constexpr int kFirstX = 37;
constexpr int kFirstY = 33;
constexpr int kRowStep = 69;
constexpr int kColumnStep = 290;
constexpr std::size_t kRowsPerColumn = 3;

} // namespace

void AchievementBoard::refresh(const std::vector<Achievement>& entries, const std::vector<std::string>* unlockedIds)
{
    refreshed = true;
    const std::size_t count = entries.size();
    entryCount = static_cast<int>(count);
    previousAvailable = pageStart != 0;
    // Next stays on while entries remain past this page: pageStart 6 with 13 entries gives 12 <
    // 13.
    nextAvailable = pageStart + pageSize < count;

    page.clear();
    int x = kFirstX;
    int y = kFirstY;
    for (std::size_t i = pageStart; i < count && i < pageStart + pageSize; ++i) {
        page.push_back({i, x, y});
        // With pageStart 0, entries 0, 1 and 2 sit at x 37, y 33, 102 and 171; entry 2 ends the
        // column, so 3, 4 and 5 start again at x 327, y 33.
        if (i % kRowsPerColumn == kRowsPerColumn - 1) {
            x += kColumnStep;
            y = kFirstY;
        } else {
            y += kRowStep;
        }
    }

    unlockedCount = 0;
    for (const Achievement& entry : entries) {
        if (entry.unlocked) {
            ++unlockedCount;
        }
    }
    // Runs only while something is locked, so -1 means all entries are unlocked or there are none.
    upcomingIndex = unlockedCount < entryCount ? chooseUpcoming(entries) : -1;
    mostRecentIndex = chooseMostRecent(entries, unlockedIds);
}

int AchievementBoard::chooseUpcoming(const std::vector<Achievement>& entries)
{
    long long bestScore = -1;
    int best = -1;
    for (std::size_t m = 0; m < entries.size(); ++m) {
        const Achievement& entry = entries[m];
        if (entry.target > 0 && !entry.unlocked) {
            // Whole percent, truncated: 2 of 3 scores 66 and beats 1 of 2 at 50; entries without a
            // target are never scored.
            const long long score = static_cast<long long>(entry.current) * 100 / entry.target;
            if (score > bestScore) {
                bestScore = score;
                best = static_cast<int>(m);
            }
        }
    }
    if (bestScore == -1) {
        for (std::size_t m = 0; m < entries.size(); ++m) {
            if (!entries[m].unlocked) {
                return static_cast<int>(m);
            }
        }
    }
    return best;
}

int AchievementBoard::chooseMostRecent(const std::vector<Achievement>& entries,
                                       const std::vector<std::string>* unlockedIds)
{
    if (unlockedIds == nullptr || unlockedIds->empty()) {
        return -1;
    }
    // Only the last id counts; an id missing from the table gives -1.
    const std::string& last = unlockedIds->back();
    for (std::size_t m = 0; m < entries.size(); ++m) {
        if (entries[m].id == last) {
            return static_cast<int>(m);
        }
    }
    return -1;
}

bool AchievementBoard::turnToNextPage(std::size_t count)
{
    if (pageStart + pageSize >= count) {
        return false;
    }
    pageStart += pageSize;
    return true;
}

void AchievementBoard::turnToPreviousPage()
{
    // Never goes below zero: pageStart 6 with pageSize 6 gives 0.
    pageStart = pageStart > pageSize ? pageStart - pageSize : 0;
}

bool AchievementBoard::seekPageOf(int index, std::size_t count)
{
    if (index < 0 || static_cast<std::size_t>(index) >= count) {
        return false;
    }
    const unsigned int entry = static_cast<unsigned int>(index);
    // Rounds down to the page boundary: entry 8 with pages of 6 gives pageStart 6.
    pageStart = entry - entry % pageSize;
    return true;
}

std::string AchievementBoard::countText() const
{
    if (!refreshed) {
        return "Unlocked: 0/0";
    }
    return "Unlocked: " + std::to_string(unlockedCount) + " / " + std::to_string(entryCount);
}
