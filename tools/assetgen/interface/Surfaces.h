#pragma once

#include "interface/Painter.h"

#include <cstdint>

// The look of a bevelled interface panel.
struct PanelStyle {
    sf::Color fillTop{22, 30, 48};
    sf::Color fillBottom{10, 14, 25};
    sf::Color accent{0, 96, 44}; // inner trim line
    int chamfer = 3;             // corner cut in pixels
    bool rivets = true;
    bool scanlines = true;
    bool trim = true; // the inner trim line, four pixels in
    sf::Uint8 alpha = 255;
    std::uint32_t seed = 1; // grain of the surface
};

PanelStyle amberPanel();
PanelStyle greenPanel();
PanelStyle plainPanel();

// A raised metal panel: dark frame, light top-left bevel, shadowed bottom-right, trim line, grain.
void drawPanel(Painter& p, int x, int y, int w, int h, const PanelStyle& style);
// A sunken dark well (text fields, screens): inverted bevel and faint scanlines tinted by `tint`.
void drawInset(Painter& p, int x, int y, int w, int h, sf::Color tint, sf::Uint8 alpha = 255);
// A small heading tab along the top edge of a panel, with the label in amber.
void drawHeaderTab(Painter& p, int x, int y, int w, int h, sf::Color accent);
// Diagonal warning stripes inside a rectangle.
void drawHazardStripes(Painter& p, int x, int y, int w, int h, sf::Color a, sf::Color b, int period);
// A 2 × 2 screw head.
void drawRivet(Painter& p, int x, int y);
// A faint square grid (blueprint or radar look) blended over a rectangle.
void drawGrid(Painter& p, int x, int y, int w, int h, int step, sf::Color color);
// Small bracket corners of length `len` around a rectangle (target frames, selections).
void drawCornerBrackets(Painter& p, int x, int y, int w, int h, int len, sf::Color color);
// Deterministic grain in [−amount, amount] for pixel (x, y).
int grain(std::uint32_t seed, int x, int y, int amount);
