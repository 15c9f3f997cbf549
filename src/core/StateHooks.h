#pragma once

#include "core/GameState.h"

// What a state change touches outside the audio: the settings store's return state (where the
// settings and achievements screens go back to) and the pause menu's highlights.
class StateHooks {
public:
    virtual ~StateHooks() = default;

    virtual Qor::GameState getReturnState() const = 0;
    virtual void setReturnState(Qor::GameState state) = 0;
    // Clears the highlight of every element of the pause menu's focus list.
    virtual void clearPauseMenuHighlights() = 0;
};
