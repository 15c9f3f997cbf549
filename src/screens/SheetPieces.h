#pragma once

#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <string>

class Button;

// The registry's pictures as the screens place them: a sprite at a design position, a button
// cut from a sheet (its "_Up" or "_Down" cut, with the sheet's "_HI" highlight).
namespace SheetPieces {

sf::Sprite spriteAt(const std::string& key, float x, float y);
// `state` is "_Up" or "_Down".
void placeButton(Button& button, const std::string& sheet, const char* state, float x, float y);
// Gives a button another picture only when it changes (its box is measured again then).
void showImage(Button& button, const std::string& key);

} // namespace SheetPieces
