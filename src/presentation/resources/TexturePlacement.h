#pragma once

#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <string>

// The texture registry's pictures as screens and widgets use them. The registry loads a picture
// on first use and keeps it for the life of the game, so the references stay valid.
sf::Texture& texture(const std::string& key);
// `sprite` shows the whole picture under `key` (its box measured again) at (x, y).
void place(sf::Sprite& sprite, const std::string& key, float x, float y);
