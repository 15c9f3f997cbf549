#pragma once

#include "world/Canvas.h"

#include <SFML/Graphics/Image.hpp>

#include <string>

// The map HUD's look: bevelled dark panels and three-state button sheets with labels in the UI font.
namespace hud {

const Rgba Green = rgb(0, 255, 0);
const Rgba Amber = rgb(185, 128, 0);

// A bevelled dark panel filling the canvas area (x, y, w, h), with a faint inner grid.
void panel(Canvas& canvas, int x, int y, int w, int h);

enum class ButtonState { Up, Down, Highlight };
// One button face of w × h at (x, y).
void buttonFace(Canvas& canvas, int x, int y, int w, int h, ButtonState state);

// A regular sheet: up (2, 0), down (2, h), highlight (0, 2h) of (w + 2) × (h + 2); labelled in the UI font.
sf::Image regularSheet(int w, int h, const std::string& label);
// Puts `label` centred in the given box of an image, in the colour of the state.
void label(sf::Image& image, int x, int y, int w, int h, const std::string& text, ButtonState state);

} // namespace hud
