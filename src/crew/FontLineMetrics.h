#pragma once

#include <SFML/Graphics/Font.hpp>

// A font's vertical measures at one character size, in pixels below the top of a text's first
// line, taken over all the letters of the alphabet. They hold for every string alike, so texts
// placed and fitted by them sit on the same lines and come out the same size whatever letters
// they hold (a name with a "y" is not made smaller than one without).
struct FontLineMetrics {
    float highest = 0;     // the top of the tallest letter (a capital or an ascender)
    float baseline = 0;    // where the letters stand
    float lowest = 0;      // the bottom of the deepest descender
    float lineSpacing = 0; // from one line to the next

    static FontLineMetrics of(const sf::Font& font, unsigned characterSize);

    // From the top of the tallest letter of the first of `lines` lines to the bottom of the
    // deepest descender of the last.
    float blockHeight(int lines) const { return lineSpacing * static_cast<float>(lines - 1) + lowest - highest; }
};
