#pragma once

#include <SFML/System/Vector2.hpp>

namespace sf {
class Window;
}

namespace Qor {

// Where a window of `windowWidth` x `windowHeight` pixels stands so that it is centred on a
// desktop of `desktopWidth` x `desktopHeight`. A window larger than the desktop along a side
// starts at that side's edge, so its title bar and its top left stay on the screen.
sf::Vector2i centredOnDesktop(unsigned desktopWidth, unsigned desktopHeight, unsigned windowWidth,
                              unsigned windowHeight);

// Moves a freshly made window to the centre of the desktop. The windowing library centres a new
// window on its own, but takes the vertical margin from the screen's width, which leaves a
// 1280 x 720 window 280 pixels low on a 1280 x 720 screen and its lower part off a wide screen.
void placeAtDesktopCentre(sf::Window& window);

} // namespace Qor
