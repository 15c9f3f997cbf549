/*
 * Keeps four option lists with their selected indices and enforces the trait rule on every outside
 * selection. select tracks nesting in depth, and the outermost call resets the step budget.
 * runRule then calls move, which calls select again for each cascading step until moveBudget steps
 * are used. If the budget ran out, settleConflicts reassigns the conflicting slots directly. fill
 * bypasses all of this. Every reader treats -1 in selected as nothing chosen.
 */
#include "crewcreator/TraitSlots.h"

#include "crewcreator/AsciiCase.h"
#include "crewcreator/TraitTables.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

const std::string TraitSlots::noSelection = "-*-";

namespace {

// The other slots (0-based) in the order the rule visits them.
const std::array<std::array<int, 3>, TraitSlots::slotCount> otherSlots = {{
    {2, 3, 1}, // slot 1: 3, 4, 2
    {2, 3, 0}, // slot 2: 3, 4, 1
    {3, 1, 0}, // slot 3: 4, 2, 1
    {2, 1, 0}, // slot 4: 3, 2, 1
}};

// This is true only when the table lists `other` among trait's opposites; the lookup goes in that
// one direction.
bool isOpposite(const std::string& trait, const std::string& other)
{
    const auto& table = oppositeTraits();
    const auto found = table.find(trait);
    return found != table.end() && std::find(found->second.begin(), found->second.end(), other) != found->second.end();
}


bool validSlot(int slot)
{
    return slot >= 1 && slot <= TraitSlots::slotCount;
}

} // namespace

TraitSlots::TraitSlots()
{
    // -1 marks an unselected slot, for which selectedItem answers noSelection.
    selected.fill(-1);
}

void TraitSlots::fill(int slot, const std::vector<std::string>& options, int index)
{
    if (!validSlot(slot)) {
        return;
    }
    lists[slot - 1] = options;
    // An out-of-range index, such as 5 for a four-entry list, leaves the slot unselected rather
    // than clamping it.
    selected[slot - 1] = index >= 0 && index < static_cast<int>(options.size()) ? index : -1;
}

void TraitSlots::setList(int slot, const std::vector<std::string>& options)
{
    if (!validSlot(slot)) {
        return;
    }
    lists[slot - 1] = options;
    // The slot is cleared first because select returns early for an empty list. Without this, a
    // stale index would point past the new list.
    selected[slot - 1] = -1;
    select(slot, 0);
}

void TraitSlots::select(int slot, int index)
{
    if (!validSlot(slot) || index < 0 || index >= static_cast<int>(lists[slot - 1].size())) {
        return;
    }
    // depth 0 means the call comes from outside. Nested calls made through move share this budget
    // and counter.
    const bool outsideSelection = depth == 0;
    if (outsideSelection) {
        movesLeft = moveBudget;
        budgetSpent = false;
        selections = 0;
    }
    ++selections;
    selected[slot - 1] = index;
    ++depth;
    runRule(lists[slot - 1][index], slot);
    --depth;
    // Only the outermost call settles, once the whole cascade has unwound.
    if (outsideSelection && budgetSpent) {
        settleConflicts();
    }
}

bool TraitSlots::selectText(int slot, const std::string& text)
{
    if (!validSlot(slot)) {
        return false;
    }
    const auto& options = lists[slot - 1];
    const auto found = std::find_if(options.begin(), options.end(),
                                    [&](const std::string& option) { return equalIgnoringAsciiCase(option, text); });
    if (found == options.end()) {
        return false;
    }
    // When several entries differ only by case, the first match wins.
    select(slot, static_cast<int>(found - options.begin()));
    return true;
}

void TraitSlots::applySpecies(const std::string& species)
{
    // Slots 2 and 4 keep their lists. Replacing slot 1 runs the rule before slot 3 is replaced.
    const SpeciesSlotLists species_lists = slotListsForSpecies(species);
    setList(1, *species_lists.slot1);
    setList(3, *species_lists.slot3);
}

void TraitSlots::randomize(std::mt19937& rng)
{
    for (int slot = 1; slot <= slotCount; ++slot) {
        const auto size = static_cast<std::uint32_t>(lists[slot - 1].size());
        if (size == 0) {
            continue;
        }
        // The index is a 32-bit draw modulo the list size. For example, a draw of 25 with 9
        // options picks index 7.
        select(slot, static_cast<int>(static_cast<std::uint32_t>(rng()) % size));
    }
}

const std::string& TraitSlots::selectedItem(int slot) const
{
    if (!validSlot(slot) || selected[slot - 1] < 0) {
        return noSelection;
    }
    return lists[slot - 1][selected[slot - 1]];
}

int TraitSlots::selectedIndex(int slot) const
{
    return validSlot(slot) ? selected[slot - 1] : -1;
}

const std::vector<std::string>& TraitSlots::options(int slot) const
{
    static const std::vector<std::string> none;
    return validSlot(slot) ? lists[slot - 1] : none;
}

std::array<std::string, TraitSlots::slotCount> TraitSlots::selectedItems() const
{
    std::array<std::string, slotCount> items;
    for (int slot = 1; slot <= slotCount; ++slot) {
        items[slot - 1] = selectedItem(slot);
    }
    return items;
}

void TraitSlots::runRule(const std::string& trait, int slot)
{
    // The trait is copied: a step below may replace what `trait` referred to.
    const std::string shown = trait;
    // All opposites are handled in one full pass before any repeats. Each move may recurse and
    // change selected, so the index is reread for every slot.
    for (const int other : otherSlots[slot - 1]) {
        const int index = selected[other];
        if (index >= 0 && isOpposite(shown, lists[other][index])) {
            // The step goes back one entry, or from entry 0 to entry 1. With a one-entry list that
            // index lies outside the list, and select ignores it.
            move(other + 1, index == 0 ? 1 : index - 1);
        }
    }
    for (const int other : otherSlots[slot - 1]) {
        const int index = selected[other];
        if (index >= 0 && lists[other][index] == shown) {
            const int last = static_cast<int>(lists[other].size()) - 1;
            // The step goes forward one entry, or back from the last. In a 12-entry list, index 11
            // moves to 10 and index 4 moves to 5.
            move(other + 1, index == last ? index - 1 : index + 1);
        }
    }
}

void TraitSlots::move(int slot, int index)
{
    // Once the budget is spent, further steps are only flagged and change nothing while the
    // cascade unwinds.
    if (movesLeft == 0) {
        budgetSpent = true;
        return;
    }
    --movesLeft;
    select(slot, index);
}

bool TraitSlots::inConflict(int slot, const std::string& item) const
{
    for (int other = 1; other <= slotCount; ++other) {
        if (other == slot || selected[other - 1] < 0) {
            continue;
        }
        const std::string& shown = selectedItem(other);
        // The opposite check looks up only from item's side of the table.
        if (shown == item || isOpposite(item, shown)) {
            return true;
        }
    }
    return false;
}

void TraitSlots::settleConflicts()
{
    // Slots are settled from 1 to 4, each against the others as they stand at that moment, so
    // later slots see earlier fixes.
    for (int slot = 1; slot <= slotCount; ++slot) {
        if (selected[slot - 1] < 0 || !inConflict(slot, selectedItem(slot))) {
            continue;
        }
        const auto& options = lists[slot - 1];
        for (std::size_t i = 0; i < options.size(); ++i) {
            if (!inConflict(slot, options[i])) {
                // The index is set directly, so no rule runs and no budget is used. If every
                // option conflicts, the slot keeps its current selection.
                selected[slot - 1] = static_cast<int>(i);
                break;
            }
        }
    }
}
