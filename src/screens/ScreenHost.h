#pragma once

#include "core/WorldMutex.h"
#include "voyage/MissionHandOver.h"

#include <SFML/Graphics/RenderWindow.hpp>

#include <string>

class Mission;

// What a screen may ask of the app that owns the window. Screens request states through the
// StateManager as before; only what needs the window or the app's own state comes here.
class ScreenHost {
public:
    virtual ~ScreenHost() = default;

    // The game window (screens that map pixel positions through their own views need it).
    virtual sf::RenderWindow& getWindow() = 0;
    // Rebuilds the window in the mode and size the settings now name.
    virtual void rebuildWindow() = 0;
    // Shows the system cursor exactly when the software cursor is off.
    virtual void applyCursorVisibility() = 0;
    // Held by the frame loop around input; released by a screen that runs frames of its own.
    virtual WorldMutex& getWorldMutex() = 0;
    // Whether a voyage is running (the pause menu's save acts only then).
    virtual bool isGameInProgress() const = 0;
    // The about page shipped in the asset folder.
    virtual const std::string& getWebsiteUrl() const = 0;
    // Whether a mission script may still act (the pause menu's save is refused then).
    virtual bool isMissionDeployed() const { return false; }
    // Whether the voyage has ended, won or lost (it is not saved any more).
    virtual bool isGameOver() const { return false; }
    // Leaves for the title menu: a running mission is abandoned and its script stopped before
    // the title screen is set up.
    virtual void returnToTitle() {}
    // A screen's menu button shows the pause menu, offering what it offers over that screen.
    virtual void openPauseMenu() {}
    // Writes the running game; false (and nothing written) while a landing party is deployed,
    // after the game is over, or when the file could not be written.
    virtual bool saveGame() { return false; }
    // Writes the player profile; false while a landing party is deployed, before the stored
    // profile was read, or when the file could not be written.
    virtual bool savePlayer() { return false; }

    // The title menu's New game: the new-game setup screen with a fresh roster.
    virtual void startNewVoyage() {}
    // The title menu's Continue: the saved running game is loaded and entered, or the player is
    // told why it cannot be.
    virtual void continueVoyage() {}
    // The pause menu's Save: the running game is taken now and written on another thread,
    // after any save still being written.
    virtual void saveGameInBackground() {}
    // Draws and shows one frame now (a screen that is about to block shows its pressed button).
    virtual void presentFrame() {}
    // The sector map hands a triggered mission to the deployment screen.
    virtual void handOverMission(const MissionHandOver&) {}
    // The mission the next setup of the mission screen starts (the deployment screen's party
    // is deployed).
    virtual void startMission(Mission*, bool /*noProgress*/) {}
};
