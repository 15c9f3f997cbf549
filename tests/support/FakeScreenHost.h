#pragma once

// A stand-in for the app behind a screen: its own window (created by the test when a screen
// draws frames of its own), a world mutex, and counts of the requests a screen made.

#include "screens/ScreenHost.h"

#include <SFML/Graphics/RenderWindow.hpp>

#include <string>

class FakeScreenHost : public ScreenHost {
public:
    sf::RenderWindow& getWindow() override { return window; }
    void rebuildWindow() override { ++rebuilds; }
    void applyCursorVisibility() override { ++cursorChanges; }
    WorldMutex& getWorldMutex() override { return mutex; }
    const std::string& getWebsiteUrl() const override { return url; }

    sf::RenderWindow window;
    WorldMutex mutex;
    std::string url;
    int rebuilds = 0;
    int cursorChanges = 0;
};
