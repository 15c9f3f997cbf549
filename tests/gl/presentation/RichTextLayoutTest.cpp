// Rich-text layout measured with the game's real UI font.
#include "platform/Folders.h"
#include "presentation/text/RichText.h"

#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/RenderTexture.hpp>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Loads the UI face directly from the asset folder rather than through FontManager, so each test
// owns its font object.
class RichTextLayout : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(font.loadFromFile(Qor::getAssetFolder() + "fonts/monofur.ttf")); }

    // The expected line height, truncated to whole pixels, which the checks require each RichText
    // line to have.
    float spacing(unsigned int size) const { return std::trunc(font.getLineSpacing(size)); }
    // The width of the same string drawn as a plain sf::Text, the reference for piece widths.
    float widthOf(const sf::String& string, unsigned int size) const
    {
        return sf::Text(string, font, size).getGlobalBounds().width;
    }

    sf::Font font;
};

// Line i stands at the sum of the heights above it, each piece at the sum of the widths before
// it, every line as high as the font's spacing, and the bounds hold the widest line and all
// heights.
void expectLayoutInvariants(const sfe::RichText& text, float lineSpacing)
{
    float y = 0.0f;
    float widest = 0.0f;
    for (std::size_t i = 0; i < text.getLines().size(); ++i) {
        const auto& line = text.getLines()[i];
        // Lines are placed relative to the RichText: x is always 0 and y is the running total of
        // the line heights above.
        EXPECT_EQ(line.getPosition(), sf::Vector2f(0.0f, y)) << "line " << i;
        float x = 0.0f;
        for (const sf::Text& piece : line.getTexts()) {
            // Piece positions are relative to their line, so y is 0 and x is the sum of the
            // earlier piece widths.
            EXPECT_EQ(piece.getPosition(), sf::Vector2f(x, 0.0f)) << "line " << i;
            x += piece.getGlobalBounds().width;
        }
        // A line's width equals the sum of its pieces exactly, with no gap or overlap between
        // them.
        EXPECT_FLOAT_EQ(line.getLocalBounds().width, x) << "line " << i;
        EXPECT_FLOAT_EQ(line.getLocalBounds().height, lineSpacing) << "line " << i;
        y += line.getLocalBounds().height;
        widest = std::max(widest, x);
    }
    // The height counts every line, including empty ones left by newlines.
    EXPECT_FLOAT_EQ(text.getLocalBounds().height, y);
    EXPECT_FLOAT_EQ(text.getLocalBounds().width, widest);
}

TEST_F(RichTextLayout, OnePieceStandsAtTheOriginOneSpacingHigh)
{
    // No size is set here, so the text uses its default of 30, which the spacing(30) and widthOf
    // calls assume.
    sfe::RichText text(font);
    text << sf::String("a");
    ASSERT_EQ(text.getLines().size(), 1u);
    EXPECT_EQ(text.getLocalBounds(), sf::FloatRect(0.0f, 0.0f, widthOf("a", 30), spacing(30)));
    EXPECT_GT(text.getLocalBounds().width, 0.0f);
}

TEST_F(RichTextLayout, PiecesFollowEachOtherAndNewlinesStackLines)
{
    sfe::RichText text(font);
    text.setCharacterSize(16);
    // A colour in the stream starts a new piece on the same line, so pieces[1] holds "b" in red.
    text << sf::String("a") << sf::Color::Red << sf::String("b");
    ASSERT_EQ(text.getLines().size(), 1u);
    const auto& pieces = text.getLines()[0].getTexts();
    EXPECT_FLOAT_EQ(pieces[1].getPosition().x, widthOf("a", 16));
    EXPECT_EQ(pieces[1].getFillColor(), sf::Color::Red);

    sfe::RichText twoLines(font);
    twoLines.setCharacterSize(16);
    // The newline inside one string splits it into two lines; the text's width is the wider line,
    // "longer".
    twoLines << sf::String("a\nlonger");
    ASSERT_EQ(twoLines.getLines().size(), 2u);
    EXPECT_FLOAT_EQ(twoLines.getLines()[1].getPosition().y, spacing(16));
    EXPECT_FLOAT_EQ(twoLines.getLocalBounds().width, widthOf("longer", 16));
    expectLayoutInvariants(twoLines, spacing(16));

    // A trailing newline leaves an empty piece one spacing high, which the next string continues.
    sfe::RichText continued(font);
    continued.setCharacterSize(16);
    continued << sf::String("a\n");
    // The trailing newline has already opened the second, empty line, so the height is two
    // spacings before anything follows.
    EXPECT_FLOAT_EQ(continued.getLocalBounds().height, 2 * spacing(16));
    // "b" joins that second line as a new piece after the empty one, and both sit at x 0 because
    // the empty piece has no width.
    continued << sf::String("b");
    ASSERT_EQ(continued.getLines().size(), 2u);
    EXPECT_EQ(continued.getLines()[1].getTexts().size(), 2u);
    EXPECT_FLOAT_EQ(continued.getLines()[1].getTexts()[1].getPosition().x, 0.0f);
    expectLayoutInvariants(continued, spacing(16));

    sfe::RichText newlines(font);
    // Two newlines give three lines, two of them empty, at the default size 30.
    newlines << sf::String("\n\n");
    EXPECT_EQ(newlines.getLines().size(), 3u);
    expectLayoutInvariants(newlines, spacing(30));
}

TEST_F(RichTextLayout, IncrementalStreamingKeepsTheInvariantsAndSizeChangesRelayEverything)
{
    sfe::RichText text(font);
    text.setCharacterSize(15);
    // "Fuel +2\n" ends the second line and the next string starts with a newline, leaving an empty
    // third line and "End of transmission." as the fourth.
    text << sf::String("The landing party reports: ") << sf::Color(0, 200, 0) << sf::String("Mara Quell")
         << sf::Color::White << sf::String(" has found\nthe beacon. ") << sf::Color(185, 128, 0)
         << sf::String("Fuel +2\n") << sf::String("\nEnd of transmission.");
    ASSERT_EQ(text.getLines().size(), 4u);
    expectLayoutInvariants(text, spacing(15));
    const float widthAt15 = text.getLocalBounds().width;

    // The same size: nothing is touched.
    text.setCharacterSize(15);
    EXPECT_FLOAT_EQ(text.getLocalBounds().width, widthAt15);

    // A new size has to reach every piece and re-lay all lines with the new spacing.
    text.setCharacterSize(23);
    for (const auto& line : text.getLines()) {
        for (const sf::Text& piece : line.getTexts()) {
            EXPECT_EQ(piece.getCharacterSize(), 23u);
        }
    }
    expectLayoutInvariants(text, spacing(23));
    // 23/15 is about 1.53, so a full relayout widens the text well past 1.3 times; a partial one
    // would stay nearer the old width.
    EXPECT_GT(text.getLocalBounds().width, widthAt15 * 1.3f);

    // Outlines and recolouring measure nothing again.
    const sf::FloatRect before = text.getLocalBounds();
    // Neither the outline colouring nor the fill replacement may change the bounds.
    text.setColorOutlineExcluding(sf::Color(0, 200, 0), sf::Color(200, 200, 200), 1.0f, 50);
    text.replaceFillColor(sf::Color::White, sf::Color(0, 255, 0));
    EXPECT_EQ(text.getLocalBounds(), before);

    // An outline thickness does re-lay the text (outlined glyphs are wider).
    text.setOutlineThickness(2.0f);
    expectLayoutInvariants(text, spacing(23));
    // The thickness widens each piece's global bounds, so the summed width grows while the line
    // spacing stays at spacing(23).
    EXPECT_GT(text.getLocalBounds().width, before.width);
}

TEST_F(RichTextLayout, DrawsAtItsOwnPosition)
{
    // A render texture's default view maps one unit to one pixel, so pixel coordinates compare
    // directly with the text's global bounds.
    sf::RenderTexture target;
    ASSERT_TRUE(target.create(200, 100));
    sfe::RichText text(font);
    text.setCharacterSize(30);
    // The colour comes before the string, so every glyph is red apart from its antialiased edges.
    text << sf::Color::Red << sf::String("MM\nMM");
    text.setPosition(100.0f, 10.0f);
    target.clear(sf::Color::Black);
    target.draw(text);
    target.display();
    const sf::Image pixels = target.getTexture().copyToImage();
    // Glyphs may overhang their measured width by their side bearings; a few pixels of slack.
    const sf::FloatRect bounds = text.getGlobalBounds();
    // The slack is only on the right and bottom; left and top are checked exactly at the end.
    const sf::FloatRect allowed(bounds.left, bounds.top, bounds.width + 4.0f, bounds.height + 4.0f);
    bool insideRed = false;
    for (unsigned int y = 0; y < 100; ++y) {
        for (unsigned int x = 0; x < 200; ++x) {
            // Only pixels that are not black count as drawn.
            if (pixels.getPixel(x, y) == sf::Color::Black) {
                continue;
            }
            EXPECT_TRUE(allowed.contains(static_cast<float>(x), static_cast<float>(y)))
                << x << "," << y << " drawn outside the text";
            // At least one fully red pixel must appear, which proves the glyphs were drawn at all.
            insideRed = insideRed || pixels.getPixel(x, y) == sf::Color::Red;
        }
    }
    EXPECT_TRUE(insideRed);
    // The global bounds start exactly at the set position, so the layout's local bounds begin at
    // 0,0.
    EXPECT_EQ(bounds.left, 100.0f);
    EXPECT_EQ(bounds.top, 10.0f);
}

} // namespace
