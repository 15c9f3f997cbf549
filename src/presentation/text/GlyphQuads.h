#pragma once

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/Vertex.hpp>
#include <SFML/System/String.hpp>
#include <SFML/System/Vector2.hpp>

#include <vector>

// The glyph quads of a text, as sf::Text would draw them, appended to a plain vertex list so that
// many texts of one font size can be drawn in a single draw call (every quad samples the font's
// page for that size). Each draw call costs a fixed setup in the software rasteriser, so a screen
// full of text pieces is far cheaper drawn this way.
//
// The geometry follows sf::Text (regular style, default spacing): the same pen advance, kerning,
// whitespace and line breaks, the same padded quads, and the outline quads of a text before its
// fill quads, so that the drawn pixels match those of the equivalent sf::Text.
struct GlyphStyle {
    const sf::Font* font = nullptr;
    unsigned pixelSize = 0;
    sf::Color fill = sf::Color::White;
    // Transparent or a thickness of 0: no outline.
    sf::Color outline = sf::Color::Transparent;
    float outlineThickness = 0;
};

// Appends the triangles of `text` with its origin (the top left of sf::Text's local space) at
// `origin`, and returns the pen position after the last character (what
// sf::Text::findCharacterPos(size) would give).
sf::Vector2f appendGlyphQuads(std::vector<sf::Vertex>& vertices, const sf::String& text, const GlyphStyle& style,
                              sf::Vector2f origin);
