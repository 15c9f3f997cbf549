#pragma once

#include "common/PixelFont.h"
#include "interface/Painter.h"

#include <SFML/Graphics/Rect.hpp>

#include <functional>
#include <string>

enum class ButtonState { Up, Down, Highlight };

// Where the game cuts the three states out of a button sheet, and the sheet's size.
struct ButtonLayout {
    sf::IntRect up;
    sf::IntRect down;
    sf::IntRect highlight;
    int sheetWidth = 0;
    int sheetHeight = 0;
};

// The common sheet: up (2, 0, w, h), down (2, h, w, h), highlight (0, 2h, w + 2, h + 2).
ButtonLayout regularLayout(int w, int h);

// What a button shows on its face: called with the face rectangle, the state and the ink colour
// that suits the state (green when up, pale green when pressed, amber when highlighted).
using ButtonContent = std::function<void(Painter&, const sf::IntRect& face, ButtonState, sf::Color ink)>;

// Accent of a button family: the trim and the up-state ink.
enum class ButtonTone { Green, Amber, Red };

// Draws the face of one state into `area` of the painter's image.
void drawButtonFace(Painter& p, const sf::IntRect& area, ButtonState state, ButtonTone tone,
                    const ButtonContent& content);
// A whole sheet: each state's face drawn at its cut (highlight first, so that overlapping cuts keep
// the pressed face on top).
sf::Image buildButtonSheet(const ButtonLayout& layout, const ButtonContent& content, ButtonTone tone = ButtonTone::Green);

// A centred text label.
ButtonContent labelContent(const std::string& text, const PixelFont& font);
