#pragma once

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Sprite.hpp>

#include <string>

// What an achievement entry needs of the texture and text registries. The game uses the shared
// registries (SharedAchievementRegistries); tests give stand-ins, so the entries' rules run
// without a display. Main thread only, like the registries themselves.
class AchievementRegistries {
public:
    virtual ~AchievementRegistries() = default;

    // Loads the image under this key of the asset folder now, so that showing it later is only
    // a look-up (an image that cannot be read shows as nothing).
    virtual void preload(const std::string& key) = 0;
    // Makes the sprite show the image under this key, at its full size.
    virtual void setIcon(sf::Sprite& icon, const std::string& key) = 0;
    // A new text at (0, 0) in the default character size; answers its id.
    virtual int addText(const std::string& text) = 0;
    virtual void setTextPosition(int id, int x, int y) = 0;
    virtual void setTextColour(int id, sf::Color colour) = 0;
};
