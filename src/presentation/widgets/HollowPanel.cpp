/*
 * Builds, once at construction, a triangle list covering the panel texture minus its transparent
 * centre, and draws it with that texture in one call. The texture is held by pointer and must
 * outlive the panel.
 */
#include "presentation/widgets/HollowPanel.h"

#include "presentation/widgets/ClearCentre.h"

HollowPanel::HollowPanel(const sf::Texture& texture, float x, float y) : texture(&texture), position(x, y)
{
    const auto width = static_cast<float>(texture.getSize().x);
    const auto height = static_cast<float>(texture.getSize().y);
    const sf::IntRect hole = findClearCentre(texture.copyToImage());
    if (hole.width == 0 || hole.height == 0) {
        addRect(0, 0, width, height);
        return;
    }
    const auto left = static_cast<float>(hole.left);
    const auto top = static_cast<float>(hole.top);
    const auto right = static_cast<float>(hole.left + hole.width);
    const auto bottom = static_cast<float>(hole.top + hole.height);
    // A 100 x 80 texture with hole (10, 20, 80, 40) gives top (0, 0, 100, 20), bottom (0, 60, 100,
    // 20), left (0, 20, 10, 40) and right (90, 20, 10, 40).
    addRect(0, 0, width, top);
    addRect(0, bottom, width, height - bottom);
    addRect(0, top, left, bottom - top);
    addRect(right, top, width - right, bottom - top);
}

void HollowPanel::addRect(float left, float top, float width, float height)
{
    if (width <= 0 || height <= 0) {
        return;
    }
    // Image pixels and design units are one to one, so texture and target corners coincide.
    const sf::Vector2f corners[] = {{left, top}, {left + width, top}, {left, top + height}, {left + width, top + height}};
    // The two triangles of each rectangle share corners 1 and 2 along the diagonal.
    for (int index : {0, 1, 2, 2, 1, 3}) {
        vertices.emplace_back(position + corners[index], sf::Color::White, corners[index]);
    }
}

void HollowPanel::draw(sf::RenderTarget& target) const
{
    sf::RenderStates states;
    states.texture = texture;
    target.draw(vertices.data(), vertices.size(), sf::Triangles, states);
}
