/*
 * Routes input, fixed steps and drawing through what stands in front of the current screen: the
 * pause menu, shown while StateManager's popup flag is set, and the single popup held by
 * WindowScreenManager. handleEvent gives each event to the pause menu first, then to an open
 * popup, and pressPauseMenu turns a mouse press on the menu into a state change. fixedStep runs
 * stepUnderPauseMenu while the menu is shown, which pauses the thruster loop, records that in
 * thrustersPausedByPopup and refreshes the save button through offerSaveFor. Once the menu is
 * gone, the loop resumes in a state whose traits allow it.
 */
#include "screens/overlay/ScreenOverlay.h"

#include "core/InputManager.h"
#include "core/StateManager.h"
#include "core/StateTraits.h"
#include "presentation/popups/WindowScreenManager.h"
#include "presentation/resources/AudioManager.h"
#include "presentation/resources/TextureManager.h"
#include "presentation/views/SharedViews.h"
#include "screens/ScreenHost.h"
#include "screens/pause/PauseSaveRule.h"
#include "screens/pause/PopupMenu.h"
#include "settings/SettingsStore.h"
#include "voyage/Player.h"
#include "voyage/Voyage.h"

ScreenOverlay::ScreenOverlay(ScreenHost& host, Voyage& voyage) : host(host), voyage(voyage) {}

void ScreenOverlay::handleEscape(const sf::Event& event, bool screenAllowsPauseMenu)
{
    const bool escape = event.type == sf::Event::KeyPressed && event.key.code == sf::Keyboard::Escape;
    // Escape does nothing while a popup is open, so the pause menu never opens over a modal popup.
    if (!escape || !screenAllowsPauseMenu || WindowScreenManager::getInstance()->getWindowScreen() != nullptr) {
        return;
    }
    StateManager* states = StateManager::getInstance();
    // Escape toggles the menu: a closed menu opens and an open one closes. Only opening resets the
    // images, so the menu never reopens showing a pressed resume button; the save button is set at
    // the next fixed step by stepUnderPauseMenu.
    const bool opening = !states->shouldShowPopup();
    if (opening) {
        PopupMenu::getInstance()->showAtRest();
    }
    states->setShowingPopup(opening);
}

bool ScreenOverlay::fixedStep(int state)
{
    if (StateManager::getInstance()->shouldShowPopup()) {
        stepUnderPauseMenu(state);
        // False skips the screen's step; the popup manager's fixed step is skipped as well while
        // the menu is shown.
        return false;
    }
    // The flag stays set through states that do not resume thrusters, so the loop comes back in
    // the first later state that does.
    if (thrustersPausedByPopup && Qor::traitsOf(state).thrustersResumeAfterPause) {
        if (ShipSounds* sounds = Player::getInstance()->ship.sounds()) {
            sounds->resumeThrusterLoop();
        }
        thrustersPausedByPopup = false;
    }
    // With no pause menu, the popup manager decides whether the screen's step runs.
    return WindowScreenManager::getInstance()->runFixedStep();
}

void ScreenOverlay::stepUnderPauseMenu(int state)
{
    PopupMenu* pauseMenu = PopupMenu::getInstance();
    // Each step under the menu clears every menu highlight.
    for (FocusableUI* element : pauseMenu->focusList) {
        element->setHighlight(false);
    }
    if (ShipSounds* sounds = Player::getInstance()->ship.sounds()) {
        // Only a loop that was playing sets the flag, so a loop that was already silent is never
        // restarted. The space loop is stopped rather than paused, and nothing here starts it
        // again.
        if (sounds->thrusterLoopPlaying()) {
            thrustersPausedByPopup = true;
            sounds->pauseThrusterLoop();
        }
        if (sounds->spaceLoopPlaying()) {
            sounds->stopSpaceLoop();
        }
    }
    // Recomputed on every step under the menu, so the save button follows the voyage while the
    // menu stays open, for example dimming once the run is over.
    offerSaveFor(state);
}

void ScreenOverlay::offerSaveFor(int state)
{
    PauseSaveContext context;
    context.gameInProgress = voyage.inProgress();
    context.gameOver = voyage.isGameOver();
    context.deployed = voyage.deployed();
    // The int state is taken as a Qor::GameState; returnState matters only for screens that record
    // where they return to.
    context.state = static_cast<Qor::GameState>(state);
    context.returnState = SettingsStore::activeReturnState();
    PopupMenu::getInstance()->setSaveAvailable(isPauseSaveAvailable(context));
}

void ScreenOverlay::openPauseMenu(int state)
{
    // Unlike Escape, a screen's menu button sets the save button at once, before the menu is first
    // drawn.
    PopupMenu::getInstance()->showAtRest();
    offerSaveFor(state);
    StateManager::getInstance()->setShowingPopup(true);
}

bool ScreenOverlay::handleEvent(const sf::Event& event, sf::Vector2f cursor)
{
    InputManager* inputMode = InputManager::getInstance();
    sf::View& mainView = SharedViews::getInstance().mainView;

    if (StateManager::getInstance()->shouldShowPopup()) {
        // While the menu is shown the input-mode tracker sees every event, but only a mouse press
        // in mouse input mode reaches the buttons. True is returned even for ignored events, so
        // the screen sees none of them.
        inputMode->handleInput(event, host.getWindow(), mainView);
        if (inputMode->getInputType() == InputManager::kMouseInput && event.type == sf::Event::MouseButtonPressed) {
            pressPauseMenu(cursor);
        }
        return true;
    }
    // The popup gets the event before the input-mode tracker does.
    if (WindowScreen* popup = WindowScreenManager::getInstance()->getWindowScreen()) {
        popup->handleInput(event, host.getWindow(), mainView);
        inputMode->handleInput(event, host.getWindow(), mainView);
        return true;
    }
    return false;
}

void ScreenOverlay::pressPauseMenu(sf::Vector2f cursor)
{
    StateManager* states = StateManager::getInstance();
    PopupMenu* pauseMenu = PopupMenu::getInstance();
    AudioManager* audio = AudioManager::getInstance();
    const float x = cursor.x;
    const float y = cursor.y;

    // The buttons are tested in this order and only the first hit acts, so one press triggers at
    // most one action.
    if (pauseMenu->mainMenuButton.isClicked(x, y)) {
        audio->playSound("button_click.wav");
        host.returnToTitle();
        states->setShowingPopup(false);
        // Returning to the title unlocks the font choice, but only when a settings store is
        // active.
        if (SettingsStore* settings = SettingsStore::getActive()) {
            settings->setFontChoiceEnabled(true);
        }
    } else if (pauseMenu->saveButton.isClicked(x, y)) {
        // Only offered while a voyage runs under the menu (isClicked refuses a dimmed button).
        audio->playSound("button_click.wav");
        TextureManager* textures = TextureManager::getInstance();
        pauseMenu->saveButton.setTexture(*textures->getTexture("menu_popup/button_savegame.png_DOWN"));
        // Waiting for an earlier save may take a moment: the press is seen first.
        host.presentFrame();
        voyage.saveInBackground();
        // The up image is restored before the menu closes; showAtRest would also restore it at the
        // next opening.
        pauseMenu->saveButton.setTexture(*textures->getTexture("menu_popup/button_savegame.png_UP"));
        states->setShowingPopup(false);
    } else if (pauseMenu->optionsButton.isClicked(x, y)) {
        audio->playSound("button_click.wav");
        // The menu is closed after the state change, so the options screen does not open under it.
        states->setGameState(Qor::OPTIONS, true, false);
        states->setShowingPopup(false);
    } else if (pauseMenu->deedsButton.isClicked(x, y)) {
        audio->playSound("button_click.wav");
        states->setGameState(Qor::ACHIEVEMENTS, true, false);
        states->setShowingPopup(false);
    } else if (pauseMenu->resumeButton.isClicked(x, y) && pauseMenu->resumeButton.callback) {
        audio->playSound("button_click.wav");
        states->setShowingPopup(false);
        pauseMenu->resumeButton.callback();
    }
}

void ScreenOverlay::draw(sf::RenderTarget& target)
{
    // The popup is drawn first, so the pause menu covers it.
    if (WindowScreen* popup = WindowScreenManager::getInstance()->getWindowScreen()) {
        popup->draw(target);
    }
    if (StateManager::getInstance()->shouldShowPopup()) {
        PopupMenu::getInstance()->draw(target);
    }
}
