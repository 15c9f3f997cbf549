#pragma once

#include "presentation/views/Letterbox.h"

#include <SFML/Graphics/View.hpp>
#include <SFML/System/Vector2.hpp>

// The views every screen draws through, and the drawable size. The settings store exposes them
// to the screens; the window code rewrites them whenever the window is created or resized.
//
// Invariant after every rescale: mainView shows exactly the logical 640 x 360 area and textView
// shares its viewport, so a text placed at design point (x, y) (scaled by the text scale) lands
// on the same window pixel as a sprite placed at (x, y) in mainView.
//
// Main thread only, like everything that draws.
class SharedViews {
public:
    // The one set of views of the game.
    static SharedViews& getInstance();

    // Size in pixels of the letterboxed 16:9 rectangle; 1280 x 720 until the window exists.
    sf::Vector2u drawableSize{1280u, 720u};
    // The logical view: 640 x 360 centred on (320, 180), letterboxed.
    sf::View mainView;
    // A pixel view of the letterboxed rectangle with its origin at the rectangle's top left; the
    // text registry draws through it unless a caller names another view.
    sf::View textView;
    // A pixel view for scrolling text over the whole window (never letterboxed); its vertical
    // centre keeps its place in design units across rescales.
    sf::View scrollView;

    // The window-resize part: the letterbox viewport onto mainView and textView, and the new
    // drawable size. scrollView keeps the whole window.
    void applyLetterbox(const Qor::Letterbox& box);

    // The rescale part, for the current drawable size: logical view centre and size, text view
    // over the drawable rectangle, scroll view the same size with its vertical centre carried
    // from the old text scale to the new one.
    void rescale(float oldScale, float newScale);

    static sf::FloatRect toFloatRect(const Qor::ViewportRect& viewport);
};
