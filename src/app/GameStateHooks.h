#pragma once

#include "core/StateHooks.h"

// What a state change touches outside the audio, as the game wires it: the return state lives
// in the settings store, the highlights in the pause menu.
class GameStateHooks : public StateHooks {
public:
    Qor::GameState getReturnState() const override;
    void setReturnState(Qor::GameState state) override;
    void clearPauseMenuHighlights() override;
};
