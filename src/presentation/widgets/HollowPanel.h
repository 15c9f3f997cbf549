#pragma once

#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/Graphics/Vertex.hpp>

#include <vector>

// A panel image drawn unscaled at a fixed place, like an sf::Sprite, but without its fully
// transparent centre: only the four strips around that window are drawn, in one call. The
// transparent pixels would leave the target unchanged anyway, while the software rasteriser still
// pays for every one of them, and a frame around the text panel is mostly window.
class HollowPanel {
public:
    HollowPanel(const sf::Texture& texture, float x, float y);

    void draw(sf::RenderTarget& target) const;

private:
    void addRect(float left, float top, float width, float height);

    const sf::Texture* texture;
    sf::Vector2f position;
    std::vector<sf::Vertex> vertices;
};
