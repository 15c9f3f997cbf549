#pragma once

#include <SFML/Graphics/RenderTarget.hpp>

// The splash picture "Splashscreen.jpg" of the SPLASH state (a state nothing enters at present).
// It keeps nothing: each call reads the picture, draws it and lets it go.
class SplashScreen {
public:
    // Draws the picture at (0, 0) through the target's current view; a picture that cannot be
    // read draws nothing.
    void show(sf::RenderTarget& target);
};
