/*
 * Loads the splash picture from the asset folder on every call, draws it once at the origin, then
 * releases it.
 */
#include "app/SplashScreen.h"

#include "platform/Folders.h"

#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>

void SplashScreen::show(sf::RenderTarget& target)
{
    sf::Texture picture;
    if (!picture.loadFromFile(Qor::getAssetFolder() + "Splashscreen.jpg")) {
        return;
    }
    sf::Sprite sprite(picture);
    sprite.setPosition(0.0f, 0.0f);
    target.draw(sprite);
}
