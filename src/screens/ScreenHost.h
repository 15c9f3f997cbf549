#pragma once

#include "core/WorldMutex.h"

#include <SFML/Graphics/RenderWindow.hpp>

#include <string>

// What a screen may ask of the app that owns the window. Screens request states through the
// StateManager as before, and ask the voyage (handed to those that show it) about the running
// game; only what needs the window, the frame loop or another screen comes here.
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
    // The about page shipped in the asset folder.
    virtual const std::string& getWebsiteUrl() const = 0;
    // Leaves for the title menu: a running mission is abandoned and its script stopped before
    // the title screen is set up.
    virtual void returnToTitle() {}
    // A screen's menu button shows the pause menu, offering what it offers over that screen.
    virtual void openPauseMenu() {}
    // The title menu's Continue: the saved running game is loaded and its map entered, or the
    // player is told why it cannot be. The app's, not the voyage's: a light jump still under way
    // on the map is called off first, and the saving icon and the popup are the window's.
    virtual void continueVoyage() {}
    // Draws and shows one frame now (a screen that is about to block shows its pressed button).
    virtual void presentFrame() {}
};
