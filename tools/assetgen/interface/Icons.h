#pragma once

#include "interface/Painter.h"

// Small pictograms drawn with polygons into a box centred on (cx, cy); `size` is the box's side.
namespace Icons {
void arrow(Painter& p, double cx, double cy, double size, int direction, sf::Color ink); // 0 left, 1 right, 2 up, 3 down
void play(Painter& p, double cx, double cy, double size, sf::Color ink);
void pause(Painter& p, double cx, double cy, double size, sf::Color ink);
void fastForward(Painter& p, double cx, double cy, double size, sf::Color ink);
void refresh(Painter& p, double cx, double cy, double size, sf::Color ink);
void folder(Painter& p, double cx, double cy, double size, sf::Color ink);
void document(Painter& p, double cx, double cy, double size, sf::Color ink);
void die(Painter& p, double cx, double cy, double size, sf::Color ink); // a dice for "random"
void cross(Painter& p, double cx, double cy, double size, sf::Color ink);
void padlock(Painter& p, double cx, double cy, double size, sf::Color body, sf::Color shackle);
void ration(Painter& p, double cx, double cy, double size, sf::Color ink, sf::Color trim);   // food crate
void fuelCell(Painter& p, double cx, double cy, double size, sf::Color ink, sf::Color trim); // fuel canister
void skull(Painter& p, double cx, double cy, double size, sf::Color ink, sf::Color eyes);
void chevron(Painter& p, double cx, double cy, double width, double thickness, sf::Color ink);
void star(Painter& p, double cx, double cy, double radius, sf::Color ink);
} // namespace Icons
