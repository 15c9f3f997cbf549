#pragma once

#include "interface/Painter.h"

#include <cstdint>

// Full-screen backgrounds of the menus: deep space seen through the ship's consoles.
struct BackdropStyle {
    std::uint32_t seed = 1;
    sf::Color nebula{40, 60, 140}; // tint of the gas clouds
    double nebulaStrength = 0.5;
    int starCount = 260;
    bool grid = false; // a faint navigation grid over the sky
    // A large world low in the view: centre, radius and colours (radius 0: none).
    double planetX = 0, planetY = 0, planetRadius = 0;
    sf::Color planetLight{120, 150, 200};
    sf::Color planetDark{10, 14, 30};
};

// A strong nebula behind a navigation grid with a large world at (x, y): the screens of the crew
// and the mission briefing.
BackdropStyle worldBackdropStyle(std::uint32_t seed, sf::Color nebula, double x, double y, double radius,
                                 sf::Color light, sf::Color dark);

sf::Image spaceBackdrop(int w, int h, const BackdropStyle& style);
// Console trim around the edges of a 640 × 360 screen: bevelled top and bottom rails, side struts.
void drawConsoleFrame(Painter& p, sf::Color accent, std::uint32_t seed);
// spaceBackdrop with the console frame drawn over it in `accent`.
sf::Image framedBackdrop(const BackdropStyle& style, sf::Color accent);
