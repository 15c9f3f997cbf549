#pragma once

#include "core/GameState.h"

// Whether the pause menu's Save may write the running game. Saving writes whatever voyage is in
// memory over "sessionSave.json", so it is offered only while a real voyage runs under the menu:
// never over screens reached from the title (the crew lists there are not a voyage), never while
// a mission is deployed, never once the run is over.
struct PauseSaveContext {
    bool gameInProgress = false;
    bool gameOver = false;
    // A mission script may still act.
    bool deployed = false;
    // The state under the pause menu.
    Qor::GameState state = Qor::NONE;
    // Where the settings and achievements screens return to.
    Qor::GameState returnState = Qor::NONE;
};

bool isPauseSaveAvailable(const PauseSaveContext& context);
