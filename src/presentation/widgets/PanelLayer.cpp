/*
 * Merges several panel images into one texture sheet covering their bounding box, with one
 * triangle list of each panel's frame strips, so the layer draws in a single call. Screen
 * coordinates come from each panel's position; texture coordinates come from its corner in the
 * sheet.
 */
#include "presentation/widgets/PanelLayer.h"

#include "presentation/widgets/ClearCentre.h"

#include <SFML/Graphics/Image.hpp>

#include <algorithm>
#include <limits>

PanelLayer::PanelLayer(const std::vector<Panel>& panels)
{
    if (panels.empty()) {
        return;
    }
    // The sheet spans the panels' bounding box; each image lands at its place relative to it.
    sf::Vector2f low(std::numeric_limits<float>::max(), std::numeric_limits<float>::max());
    sf::Vector2f high(std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest());
    for (const Panel& panel : panels) {
        const sf::Vector2f size(panel.texture->getSize());
        low = {std::min(low.x, panel.position.x), std::min(low.y, panel.position.y)};
        // Panels at (0, 0) sized 100 x 50 and at (20, 60) sized 40 x 40 give a 100 x 100 sheet,
        // with the second panel copied at (20, 60).
        high = {std::max(high.x, panel.position.x + size.x), std::max(high.y, panel.position.y + size.y)};
    }
    sf::Image image;
    // The sheet's size is truncated to whole pixels.
    image.create(static_cast<unsigned>(high.x - low.x), static_cast<unsigned>(high.y - low.y), sf::Color::Transparent);
    for (const Panel& panel : panels) {
        const sf::Image picture = panel.texture->copyToImage();
        const sf::Vector2f corner = panel.position - low;
        image.copy(picture, static_cast<unsigned>(corner.x), static_cast<unsigned>(corner.y));

        const sf::Vector2f size(picture.getSize());
        const sf::IntRect window = findClearCentre(picture);
        if (window.width == 0 || window.height == 0) {
            // No clear centre, so the whole image becomes one rectangle.
            addRect(panel.position, corner, 0, 0, size.x, size.y);
            continue;
        }
        const sf::FloatRect hole(window);
        const float bottom = hole.top + hole.height;
        const float right = hole.left + hole.width;
        // Strips are cut as in HollowPanel, with texture coordinates shifted by the panel's corner
        // in the sheet.
        addRect(panel.position, corner, 0, 0, size.x, hole.top);
        addRect(panel.position, corner, 0, bottom, size.x, size.y - bottom);
        addRect(panel.position, corner, 0, hole.top, hole.left, hole.height);
        addRect(panel.position, corner, right, hole.top, size.x - right, hole.height);
    }
    sheet.loadFromImage(image);
}

void PanelLayer::addRect(sf::Vector2f position, sf::Vector2f sheetCorner, float left, float top, float width,
                         float height)
{
    if (width <= 0 || height <= 0) {
        return;
    }
    // Image pixels and design units are one to one, so a corner of the panel is the same corner
    // of its copy in the sheet.
    const sf::Vector2f corners[] = {{left, top}, {left + width, top}, {left, top + height}, {left + width, top + height}};
    for (int index : {0, 1, 2, 2, 1, 3}) {
        vertices.emplace_back(position + corners[index], sf::Color::White, sheetCorner + corners[index]);
    }
}

void PanelLayer::draw(sf::RenderTarget& target) const
{
    // With no panels the sheet was never loaded, so nothing is drawn.
    if (vertices.empty()) {
        return;
    }
    sf::RenderStates states;
    states.texture = &sheet;
    target.draw(vertices.data(), vertices.size(), sf::Triangles, states);
}
