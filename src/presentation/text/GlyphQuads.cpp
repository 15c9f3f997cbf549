#include "presentation/text/GlyphQuads.h"

#include <SFML/Graphics/Glyph.hpp>

namespace {

// sf::Text pads every quad by one texel so that smoothed glyph edges are not cut off.
constexpr float kPadding = 1;

void addQuad(std::vector<sf::Vertex>& vertices, sf::Vector2f pen, sf::Color colour, const sf::Glyph& glyph,
             float outlineThickness)
{
    const float left = glyph.bounds.left - kPadding - outlineThickness;
    const float top = glyph.bounds.top - kPadding - outlineThickness;
    const float right = glyph.bounds.left + glyph.bounds.width + kPadding - outlineThickness;
    const float bottom = glyph.bounds.top + glyph.bounds.height + kPadding - outlineThickness;

    const float u1 = static_cast<float>(glyph.textureRect.left) - kPadding;
    const float v1 = static_cast<float>(glyph.textureRect.top) - kPadding;
    const float u2 = static_cast<float>(glyph.textureRect.left + glyph.textureRect.width) + kPadding;
    const float v2 = static_cast<float>(glyph.textureRect.top + glyph.textureRect.height) + kPadding;

    vertices.emplace_back(sf::Vector2f(pen.x + left, pen.y + top), colour, sf::Vector2f(u1, v1));
    vertices.emplace_back(sf::Vector2f(pen.x + right, pen.y + top), colour, sf::Vector2f(u2, v1));
    vertices.emplace_back(sf::Vector2f(pen.x + left, pen.y + bottom), colour, sf::Vector2f(u1, v2));
    vertices.emplace_back(sf::Vector2f(pen.x + left, pen.y + bottom), colour, sf::Vector2f(u1, v2));
    vertices.emplace_back(sf::Vector2f(pen.x + right, pen.y + top), colour, sf::Vector2f(u2, v1));
    vertices.emplace_back(sf::Vector2f(pen.x + right, pen.y + bottom), colour, sf::Vector2f(u2, v2));
}

// One pass over the text: the outline quads (thickness > 0) or the fill quads (thickness 0).
// Returns the pen after the last character, in the text's own space.
sf::Vector2f addPass(std::vector<sf::Vertex>& vertices, const sf::String& text, const GlyphStyle& style,
                     sf::Vector2f origin, sf::Color colour, float thickness)
{
    const sf::Font& font = *style.font;
    const unsigned size = style.pixelSize;
    const float whitespace = font.getGlyph(L' ', size, false).advance;
    const float lineSpacing = font.getLineSpacing(size);
    // Pen positions are accumulated in the text's own space and moved to `origin` per vertex, as
    // the transform of sf::Text does, so the sums round the same way.
    float x = 0;
    float y = static_cast<float>(size);
    sf::Uint32 previous = 0;
    for (std::size_t i = 0; i < text.getSize(); ++i) {
        const sf::Uint32 current = text[i];
        if (current == L'\r') {
            continue;
        }
        x += font.getKerning(previous, current, size);
        previous = current;
        if (current == L' ' || current == L'\t' || current == L'\n') {
            if (current == L' ') {
                x += whitespace;
            } else if (current == L'\t') {
                x += whitespace * 4;
            } else {
                y += lineSpacing;
                x = 0;
            }
            continue;
        }
        const sf::Glyph& glyph = font.getGlyph(current, size, false, thickness);
        const std::size_t first = vertices.size();
        addQuad(vertices, {x, y}, colour, glyph, thickness);
        for (std::size_t v = first; v < vertices.size(); ++v) {
            vertices[v].position += origin;
        }
        // The advance is always the plain glyph's, outlined or not.
        x += thickness == 0 ? glyph.advance : font.getGlyph(current, size, false).advance;
    }
    return {x, y - static_cast<float>(size)};
}

} // namespace

sf::Vector2f appendGlyphQuads(std::vector<sf::Vertex>& vertices, const sf::String& text, const GlyphStyle& style,
                              sf::Vector2f origin)
{
    if (style.outlineThickness != 0 && style.outline != sf::Color::Transparent) {
        addPass(vertices, text, style, origin, style.outline, style.outlineThickness);
    }
    const sf::Vector2f pen = addPass(vertices, text, style, origin, style.fill, 0);
    return pen + origin;
}
