// The rich text's streaming state machine and its recolouring rules, which need no font and no
// display. Layout with a real font is checked by the display tests.
#include "presentation/text/RichText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Splits on newline and turns each piece back into a std::string. The inputs here are plain ASCII,
// so the conversion loses nothing.
std::vector<std::string> explodeToUtf8(const std::string& text)
{
    std::vector<std::string> out;
    for (const sf::String& piece : sfe::explode(sf::String(text), '\n')) {
        out.push_back(piece.toAnsiString());
    }
    return out;
}

TEST(RichTextExplode, KDelimitersGiveKPlusOnePieces)
{
    using Pieces = std::vector<std::string>;
    // Empty input is the one exception to the rule in the test's name: it yields no pieces at all
    // rather than one empty piece.
    EXPECT_EQ(explodeToUtf8(""), Pieces{});
    EXPECT_EQ(explodeToUtf8("ab"), (Pieces{"ab"}));
    EXPECT_EQ(explodeToUtf8("a\nb"), (Pieces{"a", "b"}));
    EXPECT_EQ(explodeToUtf8("a\n"), (Pieces{"a", ""}));
    EXPECT_EQ(explodeToUtf8("\n"), (Pieces{"", ""}));
    EXPECT_EQ(explodeToUtf8("\na\n\nb"), (Pieces{"", "a", "", "b"}));
}

// Counts the styled pieces on each line, which shows where streaming opened a new line or a new
// piece.
std::vector<std::size_t> piecesPerLine(const sfe::RichText& text)
{
    std::vector<std::size_t> counts;
    for (const auto& line : text.getLines()) {
        counts.push_back(line.getTexts().size());
    }
    return counts;
}

using Counts = std::vector<std::size_t>;

TEST(RichTextStreaming, NewlinesStartLinesAndEveryPieceIsKept)
{
    // No font: a rich text must not crash; its pieces simply take no room.
    sfe::RichText empty;
    // An empty string adds no line at all.
    empty << sf::String("");
    EXPECT_TRUE(empty.getLines().empty());
    EXPECT_EQ(empty.getLocalBounds(), sf::FloatRect());

    sfe::RichText text;
    text << sf::String("a") << sf::Color::Red << sf::String("b");
    EXPECT_EQ(piecesPerLine(text), (Counts{2}));
    // 'c' becomes a third piece on the first line although nothing changed since 'b', so each
    // streamed string is a piece of its own. The newline then opens a second line.
    text << sf::String("c\n");
    EXPECT_EQ(piecesPerLine(text), (Counts{3, 1})) << "a trailing newline leaves an empty last piece";
    text << sf::String("d");
    EXPECT_EQ(piecesPerLine(text), (Counts{3, 2}));
    text << sf::String("\ne");
    EXPECT_EQ(piecesPerLine(text), (Counts{3, 3, 1})) << "a leading newline adds an empty piece first";

    sfe::RichText newlines;
    // Two newlines give three lines, each holding a single empty piece.
    newlines << sf::String("\n\n");
    EXPECT_EQ(piecesPerLine(newlines), (Counts{1, 1, 1}));
}

TEST(RichTextStreaming, PiecesTakeTheStateSetBeforeThem)
{
    sfe::RichText text;
    // The piece streamed before the colour and style changes keeps the defaults, white and
    // regular. The later one takes both changes, along with a character size of 30 and a black
    // outline that were never set.
    text << sf::String("a") << sf::Color::Red << sf::Text::Bold << sf::String("b");
    const auto& pieces = text.getLines().front().getTexts();
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[0].getFillColor(), sf::Color::White);
    EXPECT_EQ(pieces[0].getStyle(), sf::Text::Regular);
    EXPECT_EQ(pieces[1].getFillColor(), sf::Color::Red);
    EXPECT_EQ(pieces[1].getStyle(), sf::Text::Bold);
    EXPECT_EQ(pieces[1].getCharacterSize(), 30u);
    EXPECT_EQ(pieces[1].getOutlineColor(), sf::Color::Black);
}

TEST(RichTextStreaming, ClearKeepsTheStreamingState)
{
    sfe::RichText text;
    text << sf::Color::Green << sf::String("one\ntwo");
    text.setCharacterSize(12);
    // clear drops the lines and bounds but keeps the colour streamed and the size set before it.
    // The next piece starts a fresh line at the origin.
    text.clear();
    EXPECT_TRUE(text.getLines().empty());
    EXPECT_EQ(text.getLocalBounds(), sf::FloatRect());
    text << sf::String("x");
    ASSERT_EQ(piecesPerLine(text), (Counts{1}));
    const sf::Text& piece = text.getLines().front().getTexts().front();
    EXPECT_EQ(piece.getFillColor(), sf::Color::Green);
    EXPECT_EQ(piece.getCharacterSize(), 12u);
    EXPECT_EQ(text.getLines().front().getPosition(), sf::Vector2f(0.0f, 0.0f));
}

TEST(RichTextColours, FillColourRules)
{
    sfe::RichText text;
    text << sf::Color::Red << sf::String("r") << sf::Color::White << sf::String("w");
    // Same as the current colour: nothing, although the red piece differs.
    text.setFillColor(sf::Color::White);
    EXPECT_EQ(text.getLines()[0].getTexts()[0].getFillColor(), sf::Color::Red);
    // A different colour recolours every piece, whatever its own colour was.
    text.setFillColor(sf::Color::Blue);
    EXPECT_EQ(text.getLines()[0].getTexts()[0].getFillColor(), sf::Color::Blue);
    EXPECT_EQ(text.getLines()[0].getTexts()[1].getFillColor(), sf::Color::Blue);

    // replaceFillColor makes `to` the current colour whatever it was.
    sfe::RichText replaced;
    replaced << sf::String("w") << sf::Color::Red << sf::String("r");
    // Only pieces filled with the first colour change, so the red piece stays red.
    replaced.replaceFillColor(sf::Color::White, sf::Color::Green);
    replaced << sf::String("next");
    const auto& pieces = replaced.getLines()[0].getTexts();
    EXPECT_EQ(pieces[0].getFillColor(), sf::Color::Green);
    EXPECT_EQ(pieces[1].getFillColor(), sf::Color::Red);
    EXPECT_EQ(pieces[2].getFillColor(), sf::Color::Green);
}

// The sign of the threshold picks the rule. A positive threshold outlines pieces whose luminance
// (2r + 3g + b) / 6, truncated, is below it. A negative one outlines pieces above 255 plus it, so
// -50 means above 205.
struct StreamOutlineCase {
    sf::Color fill;
    int threshold;
    bool outlined;
};

TEST(RichTextColours, LuminanceRuleOutlinesDarkOrLightPieces)
{
    const sf::Color grey(128, 128, 128);
    const std::vector<StreamOutlineCase> cases = {
        {sf::Color(30, 30, 30), 50, true},     // lum 30 < 50
        {sf::Color(200, 200, 200), 50, false}, // lum 200
        {sf::Color(49, 50, 52), 50, false},    // (98 + 150 + 52) / 6 = 50: not below
        {sf::Color(49, 49, 50), 50, true},     // (98 + 147 + 50) / 6 = 49.2 truncates to 49
        {sf::Color(230, 230, 230), -50, true}, // lum 230 > 205
        {sf::Color(100, 100, 100), -50, false},
        {sf::Color(205, 205, 205), -50, false}, // exactly 205 is not above
    };
    for (const StreamOutlineCase& c : cases) {
        sfe::RichText text;
        text << sf::Color::Green << sf::String("g") << c.fill << sf::String("p");
        // Every piece first gets thickness 3, so the expectations show which pieces the rule then
        // overwrote.
        text.setOutlineThickness(3.0f);
        text.setColorOutlineExcluding(sf::Color::Green, grey, 1.0f, c.threshold);
        const sf::Text& green = text.getLines()[0].getTexts()[0];
        const sf::Text& piece = text.getLines()[0].getTexts()[1];
        EXPECT_EQ(green.getOutlineThickness(), 3.0f) << "the excluded colour keeps its outline";
        // A piece that the rule does not outline ends with thickness 0, not the earlier 3.
        EXPECT_EQ(piece.getOutlineThickness(), c.outlined ? 1.0f : 0.0f)
            << int(c.fill.r) << "," << int(c.fill.g) << "," << int(c.fill.b) << " threshold " << c.threshold;
        if (c.outlined) {
            EXPECT_EQ(piece.getOutlineColor(), grey);
        }
    }
}

TEST(RichTextColours, ColourOutlineTouchesOnlyThatColour)
{
    sfe::RichText text;
    // 'r2' comes after the newline in the same blue string, so it is blue as well and is outlined
    // on the second line. The red piece keeps no outline.
    text << sf::Color::Red << sf::String("r") << sf::Color::Blue << sf::String("b\nr2");
    text.setColorOutline(sf::Color::Blue, sf::Color::Yellow, 2.0f);
    EXPECT_EQ(text.getLines()[0].getTexts()[0].getOutlineThickness(), 0.0f);
    EXPECT_EQ(text.getLines()[0].getTexts()[1].getOutlineThickness(), 2.0f);
    EXPECT_EQ(text.getLines()[1].getTexts()[0].getOutlineColor(), sf::Color::Yellow);
}

} // namespace
