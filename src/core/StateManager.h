#pragma once

#include "core/GameState.h"

class StateAudio;
class StateHooks;

// The current game state and the request for the next one. A request takes effect at the start
// of the next frame (endSwitchingStates); the music and bookkeeping of entering a state happen
// at the moment of the request. Also carries whether the pause menu is shown. Main thread only.
class StateManager {
public:
    static StateManager* getInstance();
    // Shutdown: deletes the instance; a later getInstance() makes a fresh one.
    static void deleteInstance();

    StateManager() = default;
    ~StateManager();
    StateManager(const StateManager&) = delete;
    StateManager& operator=(const StateManager&) = delete;

    // Where the entering effects go; none installed skips them. Not owned.
    void setAudio(StateAudio* audio);
    void setHooks(StateHooks* hooks);

    // Requests `state` for the next frame, replacing any earlier request entirely. `setup` runs
    // the state's one-time setup when it becomes current; `hold` shows the old screen 0.25 s first.
    void setGameState(Qor::GameState state, bool setup, bool hold);
    // Makes the requested state current (the hold flag is left as it is).
    void endSwitchingStates();
    void endSetup();

    int getGameState() const;
    bool isSwitchingStates() const;
    bool isSwitchingTimerNeeded() const;
    bool shouldSetup() const;
    bool shouldShowPopup() const;

    // Shows or hides the pause menu; showing it in mouse mode clears its highlights.
    void setShowingPopup(bool show);

private:
    void playEnteringEffects(Qor::GameState state);

    bool setupPending = false;
    bool switchingStates = false;
    bool showingPopup = false;
    bool switchingTimerNeeded = false;
    int currentState = Qor::NONE;
    int requestedState = Qor::NONE;

    StateAudio* audio = nullptr;
    StateHooks* hooks = nullptr;

    static StateManager* instance;
};
