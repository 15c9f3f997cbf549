/*
 * Thin helpers over the texture registry that fetch a texture by key and point a sprite at it.
 */
#include "presentation/resources/TexturePlacement.h"

#include "presentation/resources/TextureManager.h"

sf::Texture& texture(const std::string& key)
{
    return *TextureManager::getInstance()->getTexture(key);
}

void place(sf::Sprite& sprite, const std::string& key, float x, float y)
{
    // Passing true resets the sprite's rectangle to the new texture's full size.
    sprite.setTexture(texture(key), true);
    sprite.setPosition(x, y);
}
