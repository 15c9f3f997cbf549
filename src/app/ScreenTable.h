#pragma once

#include "core/GameState.h"

#include <array>
#include <string>
#include <vector>

class StateScreen;

// The screen of every game state, filled once by the app. A state either has a screen or is
// marked screenless with the reason (never shown, or not part of the game yet), so that a state
// nobody thought about shows up as a gap instead of a black window.
class ScreenTable {
public:
    // Every state the game defines, in order.
    static const std::vector<Qor::GameState>& allStates();

    void setScreen(Qor::GameState state, StateScreen& screen);
    void setScreenless(Qor::GameState state, std::string reason);

    // The screen of `state`, or null when it has none.
    StateScreen* screenFor(int state) const;
    // States that are neither given a screen nor marked screenless.
    std::vector<Qor::GameState> unassignedStates() const;
    // Why `state` has no screen (empty when it has one or is unassigned).
    const std::string& screenlessReason(Qor::GameState state) const;

private:
    struct Entry {
        StateScreen* screen = nullptr;
        std::string screenlessReason;
    };
    std::array<Entry, Qor::kStateSlots> entries{};
};
