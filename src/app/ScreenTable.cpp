/*
 * Keeps one entry per state slot, holding either a screen or the reason the state has none;
 * anything left with neither is reported as a gap.
 */
#include "app/ScreenTable.h"

#include "core/StateTraits.h"

#include <stdexcept>

namespace {
std::size_t slotOf(int state)
{
    // A state below 0 or at kStateSlots and above throws instead of indexing past the array.
    if (state < 0 || state >= Qor::kStateSlots) {
        throw std::out_of_range("game state " + std::to_string(state) + " has no slot in the screen table");
    }
    return static_cast<std::size_t>(state);
}
} // namespace

const std::vector<Qor::GameState>& ScreenTable::allStates()
{
    // Built once on the first call, from the state traits in their order.
    static const std::vector<Qor::GameState> states = [] {
        std::vector<Qor::GameState> all;
        for (const Qor::StateTraits& row : Qor::allStateTraits()) {
            all.push_back(row.state);
        }
        return all;
    }();
    return states;
}

void ScreenTable::setScreen(Qor::GameState state, StateScreen& screen)
{
    Entry& entry = entries[slotOf(state)];
    entry.screen = &screen;
    entry.screenlessReason.clear();
}

void ScreenTable::setScreenless(Qor::GameState state, std::string reason)
{
    Entry& entry = entries[slotOf(state)];
    entry.screen = nullptr;
    // An empty reason becomes "no screen", so a screenless state never counts as unassigned.
    entry.screenlessReason = reason.empty() ? "no screen" : std::move(reason);
}

StateScreen* ScreenTable::screenFor(int state) const
{
    // Out-of-range states give null here rather than throwing.
    if (state < 0 || state >= Qor::kStateSlots) {
        return nullptr;
    }
    return entries[static_cast<std::size_t>(state)].screen;
}

std::vector<Qor::GameState> ScreenTable::unassignedStates() const
{
    std::vector<Qor::GameState> gaps;
    for (Qor::GameState state : allStates()) {
        const Entry& entry = entries[slotOf(state)];
        if (entry.screen == nullptr && entry.screenlessReason.empty()) {
            gaps.push_back(state);
        }
    }
    return gaps;
}

const std::string& ScreenTable::screenlessReason(Qor::GameState state) const
{
    return entries[slotOf(state)].screenlessReason;
}
