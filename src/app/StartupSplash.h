#pragma once

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>

// The small window shown while the game loads, before the game window exists: 480 x 300 pixels,
// a title bar only, showing "splashScreen/splash_new.png". It is drawn once and never polled.
class StartupSplash {
public:
    static constexpr unsigned int kWidth = 480;
    static constexpr unsigned int kHeight = 300;

    // Opens the window and shows the picture once. A picture that cannot be read leaves the
    // window blank; loading goes on.
    void show();
    // Closes the window (nothing happens when it is not open).
    void close();

    sf::RenderWindow window;

private:
    sf::Texture picture;
    sf::Sprite sprite;
};
