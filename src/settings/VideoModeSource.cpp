/*
 * Answers the video-mode interface from SFML's queries, turning each SFML mode into a plain width
 * and height pair and dropping its bit depth.
 */
#include "settings/VideoModeSource.h"

#include <SFML/Window/VideoMode.hpp>

std::vector<ScreenSize> SfmlVideoModeSource::fullscreenModes() const
{
    std::vector<ScreenSize> sizes;
    // A size that SFML lists at several depths is pushed once for each of them.
    for (const sf::VideoMode& mode : sf::VideoMode::getFullscreenModes()) {
        sizes.push_back({mode.width, mode.height});
    }
    return sizes;
}

ScreenSize SfmlVideoModeSource::desktopMode() const
{
    const sf::VideoMode desktop = sf::VideoMode::getDesktopMode();
    return {desktop.width, desktop.height};
}

bool SfmlVideoModeSource::isValidFullscreen(ScreenSize size) const
{
    return sf::VideoMode(size.width, size.height, 32).isValid();
}
