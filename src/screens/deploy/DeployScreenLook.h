#pragma once

#include "presentation/resources/TextureManager.h"

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <string>

// What the deployment screen and the crew screen share of their look: the colours of usable and
// unusable buttons, and sprites taken from the texture registry.
namespace DeployScreenLook {

const sf::Color kAvailable(255, 255, 255, 255);
const sf::Color kUnavailable(128, 128, 128, 255);

inline sf::Texture& texture(const std::string& key)
{
    return *TextureManager::getInstance()->getTexture(key);
}

// The whole texture under `key`, at (x, y).
inline void place(sf::Sprite& sprite, const std::string& key, float x, float y)
{
    sprite.setTexture(texture(key), true);
    sprite.setPosition(x, y);
}

} // namespace DeployScreenLook
