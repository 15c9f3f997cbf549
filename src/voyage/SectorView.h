#pragma once

#include <SFML/Graphics/Shader.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class Sector;
namespace sf {
class RenderTarget;
}

// Draws a Sector: the painted space behind it, the asteroid fields in two layers around the
// ship, the planets and their markers, the fog of war (through the fog shader, or plain when
// shaders are unavailable or "--no-shader" was given) and the hovered planet's name. It loads
// the map's pictures once, tells the sector how many asteroid pictures there are and how large
// a planet marker is, and rebuilds its sprites whenever the sector's layout changes.
//
// Main thread only; needs a graphics context.
class SectorView {
public:
    // `shaderWanted`: false for "--no-shader".
    SectorView(Sector& sector, bool shaderWanted);
    ~SectorView();
    SectorView(const SectorView&) = delete;
    SectorView& operator=(const SectorView&) = delete;

    // In the order the map is layered: background, then the ship (drawn by its owner), then the
    // foreground, then the fog. `markerShader` draws the planet markers above the fog (the
    // ship's destination shader), or null for plain drawing.
    void drawBackground(sf::RenderTarget& target);
    void drawForeground(sf::RenderTarget& target);
    void drawFog(sf::RenderTarget& target, const sf::Shader* markerShader, bool alwaysShowPlanets);

private:
    struct CellSprites {
        sf::Sprite asteroidBg;
        sf::Sprite asteroidFg;
        sf::Sprite planet;
        sf::Sprite base;
        int nameText = -1;
    };

    void loadSpaceTextures();
    void loadAsteroidTextures();
    void loadPlanetImages();
    void loadFogShader(bool shaderWanted);
    // Rebuilds the sprites when generation or a load changed the grid.
    void follow();
    void removeLabels();
    // A completed mission's marker turns red.
    void showMarkerState(std::size_t cell);

    Sector& sector;
    std::array<sf::Texture, 16> spaceTextures;
    std::vector<sf::Texture> asteroidBgTextures;
    std::vector<sf::Texture> asteroidFgTextures;
    std::array<sf::Sprite, 15> spaceSprites;
    std::vector<CellSprites> cells;
    sf::Shader fogShader;
    sf::Texture edgeMaskTexture;
    sf::Texture unexploredTexture;
    std::uint64_t shownLayout = 0;
};
