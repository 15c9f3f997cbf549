#include "core/StateManager.h"

#include "core/InputManager.h"
#include "core/StateAudio.h"
#include "core/StateHooks.h"
#include "core/StateTraits.h"
#include "platform/Folders.h"
#include "platform/LoggerManager.h"

#include <ostream>

StateManager* StateManager::instance = nullptr;

namespace {
constexpr float kCreditsFadeOutSeconds = 5.0f;
constexpr float kMusicFadeInSeconds = 10.0f;
constexpr float kCreditsTrackOffsetSeconds = 70.0f;
} // namespace

StateManager* StateManager::getInstance()
{
    if (instance == nullptr) {
        instance = new StateManager();
    }
    return instance;
}

StateManager::~StateManager()
{
    if (instance == this) {
        instance = nullptr;
    }
}

void StateManager::setAudio(StateAudio* newAudio)
{
    audio = newAudio;
}

void StateManager::setHooks(StateHooks* newHooks)
{
    hooks = newHooks;
}

void StateManager::setGameState(Qor::GameState state, bool setup, bool hold)
{
    playEnteringEffects(state);
    requestedState = state;
    setupPending = setup;
    switchingStates = true;
    switchingTimerNeeded = hold;
}

void StateManager::playEnteringEffects(Qor::GameState state)
{
    const Qor::StateTraits& entering = Qor::traitsOf(state);
    // Opening one of these screens over the other keeps the way back to where the player came
    // from; recording the other screen would make the two leave buttons bounce between each other.
    if (entering.recordsReturnState && hooks != nullptr && !Qor::traitsOf(currentState).recordsReturnState) {
        hooks->setReturnState(static_cast<Qor::GameState>(currentState));
    }
    if (audio == nullptr) {
        return;
    }
    switch (entering.music) {
    case Qor::EntryMusic::SpaceSounds:
        audio->playSpaceSounds();
        break;
    case Qor::EntryMusic::CreditsTrack:
        audio->FadeoutAllMusic(kCreditsFadeOutSeconds);
        audio->playMusic(Qor::getAssetFolder() + "sounds/music/PROTOSYNTHESIS.ogg", true, kMusicFadeInSeconds,
                         kCreditsTrackOffsetSeconds);
        break;
    case Qor::EntryMusic::TitleTrack:
        // Coming back from a side screen, the title music is still playing: leave it.
        if (!Qor::traitsOf(currentState).sideScreen) {
            audio->removeAllMusic();
            audio->playMusic(Qor::getAssetFolder() + "sounds/music/MainMenu.ogg", true, kMusicFadeInSeconds, 0.0f);
        }
        break;
    case Qor::EntryMusic::Keep:
        break;
    }
}

void StateManager::endSwitchingStates()
{
    // The run log shows where the player went, and whoever drives the game from outside can wait
    // for each screen to be in place. Every frame ends a switch; only a requested one is logged.
    if (switchingStates) {
        getStarlog() << "Entering state " << Qor::traitsOf(requestedState).logName << std::endl;
    }
    currentState = requestedState;
    switchingStates = false;
}

void StateManager::endSetup()
{
    setupPending = false;
}

int StateManager::getGameState() const
{
    return currentState;
}

bool StateManager::isSwitchingStates() const
{
    return switchingStates;
}

bool StateManager::isSwitchingTimerNeeded() const
{
    return switchingTimerNeeded;
}

bool StateManager::shouldSetup() const
{
    return setupPending;
}

bool StateManager::shouldShowPopup() const
{
    return showingPopup;
}

void StateManager::setShowingPopup(bool show)
{
    showingPopup = show;
    if (show && InputManager::getInstance()->getInputType() == InputManager::kMouseInput && hooks != nullptr) {
        hooks->clearPauseMenuHighlights();
    }
}

void StateManager::deleteInstance()
{
    delete instance; // the destructor clears the pointer
    instance = nullptr;
}
