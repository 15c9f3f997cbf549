// Glyph quads drawn in one call against the same texts drawn as sf::Text, with the game's UI
// font: the pixels must be the same, outlines, kerning, tabs and line breaks included.
#include "platform/Folders.h"
#include "presentation/text/GlyphQuads.h"

#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Graphics/Text.hpp>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The background is not black so inked pixels can be counted against it.
const sf::Color kBackground(10, 20, 10);

struct Piece {
    const char* text;
    sf::Color fill;
    sf::Color outline; // transparent: none
};

// The pieces cover kerning pairs such as "AV" and "Wo", a tab, a line break, and pieces with and
// without outlines.
const Piece kPieces[] = {
    {"Line 12 of the report: ", sf::Color(0, 255, 0), sf::Color::Transparent},
    {"Ann", sf::Color(20, 20, 90), sf::Color(200, 200, 200)},
    {" reads AVATAR Wo\tscans", sf::Color(185, 128, 0), sf::Color::Transparent},
    {"two\nlines", sf::Color(255, 255, 255), sf::Color(12, 12, 12)},
};

sf::Image frameOf(sf::RenderTexture& target)
{
    // display() brings the texture up to date before it is copied.
    target.display();
    return target.getTexture().copyToImage();
}

TEST(GlyphQuads, MatchSeparateTextsPixelForPixelAtEachSize)
{
    sf::Font font;
    ASSERT_TRUE(font.loadFromFile(Qor::getAssetFolder() + "fonts/monofur.ttf"));
    sf::RenderTexture separate;
    sf::RenderTexture batched;
    ASSERT_TRUE(separate.create(640, 360));
    ASSERT_TRUE(batched.create(640, 360));
    separate.clear(kBackground);
    batched.clear(kBackground);

    float y = 10;
    // Each size is drawn on its own row, 110 pixels below the last, and each row is drawn in one
    // call.
    for (unsigned size : {15u, 23u, 30u}) {
        SCOPED_TRACE(size);
        std::vector<sf::Vertex> quads;
        float x = 24;
        for (const Piece& piece : kPieces) {
            sf::Text text(piece.text, font, size);
            text.setFillColor(piece.fill);
            GlyphStyle style;
            style.font = &font;
            style.pixelSize = size;
            style.fill = piece.fill;
            if (piece.outline != sf::Color::Transparent) {
                text.setOutlineColor(piece.outline);
                text.setOutlineThickness(1);
                style.outline = piece.outline;
                style.outlineThickness = 1;
            }
            // Both drawings share this floored origin. The unfloored pen is carried to the next
            // piece and floored again there.
            text.setPosition(std::floor(x), y);
            separate.draw(text);
            const sf::Vector2f pen = appendGlyphQuads(quads, text.getString(), style, text.getPosition());
            // The position after the last character is where the pen must end, so both draws
            // advance alike.
            const sf::Vector2f expected = text.findCharacterPos(text.getString().getSize());
            EXPECT_FLOAT_EQ(pen.x, expected.x) << piece.text;
            x = pen.x;
        }
        sf::RenderStates states;
        // The font keeps one texture per character size, and the row's quads index into it.
        states.texture = &font.getTexture(size);
        batched.draw(quads.data(), quads.size(), sf::Triangles, states);
        y += 110;
    }

    const sf::Image expected = frameOf(separate);
    const sf::Image actual = frameOf(batched);
    int inked = 0;
    int differing = 0;
    for (unsigned py = 0; py < 360; ++py) {
        for (unsigned px = 0; px < 640; ++px) {
            inked += expected.getPixel(px, py) != kBackground;
            differing += expected.getPixel(px, py) != actual.getPixel(px, py);
        }
    }
    // The 2000-pixel floor stops a blank frame from passing by matching a blank frame.
    EXPECT_GT(inked, 2000);
    EXPECT_EQ(differing, 0);
}

TEST(GlyphQuads, EmptyTextAddsNothingAndLeavesThePenAtTheOrigin)
{
    sf::Font font;
    ASSERT_TRUE(font.loadFromFile(Qor::getAssetFolder() + "fonts/monofur.ttf"));
    std::vector<sf::Vertex> quads;
    GlyphStyle style;
    style.font = &font;
    style.pixelSize = 15;
    EXPECT_EQ(appendGlyphQuads(quads, "", style, {7, 9}), sf::Vector2f(7, 9));
    EXPECT_TRUE(quads.empty());
    appendGlyphQuads(quads, "a b", style, {0, 0});
    // Each glyph takes two triangles, six vertices, so two glyphs give 12 vertices.
    EXPECT_EQ(quads.size(), 12u) << "two glyphs, the space draws nothing";
}

} // namespace
