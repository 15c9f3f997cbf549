#pragma once

#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/Graphics/Vertex.hpp>

#include <vector>

// Fixed panel images drawn unscaled at their places, like one sf::Sprite each, but from a single
// texture in a single draw call, and without the fully transparent window in a panel's centre
// (a frame around a text area is mostly window). In the software rasteriser every texture
// change and every covered pixel costs main-thread time, while the skipped pixels would have
// left the target unchanged.
//
// The images are copied side by side into one texture when the layer is made, so the panels
// must not overlap (each pixel is then drawn from exactly one panel, as before) and must not
// change afterwards.
class PanelLayer {
public:
    struct Panel {
        const sf::Texture* texture = nullptr;
        sf::Vector2f position; // whole design units
    };

    explicit PanelLayer(const std::vector<Panel>& panels);
    PanelLayer(const PanelLayer&) = delete;
    PanelLayer& operator=(const PanelLayer&) = delete;

    void draw(sf::RenderTarget& target) const;

private:
    void addRect(sf::Vector2f position, sf::Vector2f sheetCorner, float left, float top, float width, float height);

    sf::Texture sheet;
    std::vector<sf::Vertex> vertices;
};
