/*
 * Computes the top-left position that centres a window on the desktop and applies it to an SFML
 * window.
 */
#include "presentation/views/WindowPlacement.h"

#include <SFML/Window/VideoMode.hpp>
#include <SFML/Window/Window.hpp>

namespace Qor {

namespace {
int centredStart(unsigned desktop, unsigned window)
{
    // Checking first keeps the unsigned subtraction from wrapping; a 1280-wide window on a
    // 1920-wide desktop starts at 320.
    return window >= desktop ? 0 : static_cast<int>((desktop - window) / 2);
}
} // namespace

sf::Vector2i centredOnDesktop(unsigned desktopWidth, unsigned desktopHeight, unsigned windowWidth,
                              unsigned windowHeight)
{
    return {centredStart(desktopWidth, windowWidth), centredStart(desktopHeight, windowHeight)};
}

void placeAtDesktopCentre(sf::Window& window)
{
    // The desktop mode's size is used, not the window's current screen.
    const sf::VideoMode desktop = sf::VideoMode::getDesktopMode();
    const sf::Vector2u size = window.getSize();
    window.setPosition(centredOnDesktop(desktop.width, desktop.height, size.x, size.y));
}

} // namespace Qor
