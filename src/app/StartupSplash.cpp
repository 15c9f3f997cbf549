#include "app/StartupSplash.h"

#include "platform/Folders.h"
#include "presentation/views/WindowPlacement.h"

#include <SFML/Window/ContextSettings.hpp>
#include <SFML/Window/Event.hpp>
#include <SFML/Window/VideoMode.hpp>
#include <SFML/Window/WindowStyle.hpp>

void StartupSplash::show()
{
    // A plain 1.1 context with no depth, stencil or antialiasing: nothing but one picture is
    // drawn here.
    const sf::ContextSettings settings(0, 0, 0, 1, 1, sf::ContextSettings::Default, false);
    window.create(sf::VideoMode(kWidth, kHeight, 32), "Farwatch: Emberfall", sf::Style::Titlebar, settings);
    Qor::placeAtDesktopCentre(window);

    // X maps a new window asynchronously: taking the events it has queued first gives the map a
    // chance to happen, so the one frame drawn below is not lost on a window not yet shown.
    sf::Event event;
    while (window.pollEvent(event)) {
    }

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
