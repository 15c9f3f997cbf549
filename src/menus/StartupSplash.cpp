#include "menus/StartupSplash.h"

#include "platform/Folders.h"

#include <SFML/Window/ContextSettings.hpp>
#include <SFML/Window/VideoMode.hpp>
#include <SFML/Window/WindowStyle.hpp>

void StartupSplash::show()
{
    // A plain 1.1 context with no depth, stencil or antialiasing: nothing but one picture is
    // drawn here.
    const sf::ContextSettings settings(0, 0, 0, 1, 1, sf::ContextSettings::Default, false);
    window.create(sf::VideoMode(kWidth, kHeight, 32), "Farwatch: Emberfall", sf::Style::Titlebar, settings);

    if (picture.loadFromFile(Qor::getAssetFolder() + "splashScreen/splash_new.png")) {
        sprite.setTexture(picture, true);
        sprite.setPosition(0.0f, 0.0f);
        window.draw(sprite);
    }
    window.display();
}

void StartupSplash::close()
{
    if (window.isOpen()) {
        window.close();
    }
}
