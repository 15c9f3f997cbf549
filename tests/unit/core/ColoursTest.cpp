/*
 * Pins the colour helpers down by their results: hex text parsed into a colour, a crew member's
 * colour chosen from a palette, a text outline picked from how bright its fill is, and the shared
 * amber constant. LogCapture records what the helpers log during a test, so the checks cover both
 * the returned colour and the log lines. The crew palette is shared state set through
 * setCrewPalette. The ColoredName fixture empties it after each of its tests, so a palette one
 * test sets does not reach later ones.
 */
#include "core/Colours.h"

#include "core/CrewPalette.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct HexCase {
    std::string text;
    sf::Color colour;
};

TEST(ColorFromHexStr, ReadsThreeHexPairs)
{
    const std::vector<HexCase> cases = {
        {"FF8800", sf::Color(255, 136, 0, 255)},
        {"ff8800", sf::Color(255, 136, 0, 255)},
        {"FF88001234", sf::Color(255, 136, 0, 255)}, // the rest is ignored
        {"ZZ8800", sf::Color(0, 136, 0, 255)},       // bad digits read 0
        {"#FF8800", sf::Color(0, 248, 128, 255)},    // no prefix is skipped
        {"F_8800", sf::Color(15, 136, 0, 255)},      // reading stops at the first non-digit
        {" F8800", sf::Color(15, 136, 0, 255)},      // leading white space is skipped
        {"1234", sf::Color(0x12, 0x34, 0, 255)},     // four characters: blue 0
        {"12345", sf::Color(0x12, 0x34, 5, 255)},
    };
    // The capture spans the whole table, so the check after the loop covers every case. None of
    // them, the malformed ones included, may log the parse failure.
    const LogCapture log;
    for (const HexCase& c : cases) {
        EXPECT_EQ(Qor::getColorFromHexStr(c.text), c.colour) << c.text;
    }
    EXPECT_FALSE(log.contains("Failed to parse hex string"));
}

TEST(ColorFromHexStr, ShortTextGivesRedAndOneLogLine)
{
    const LogCapture log;
    // Texts shorter than four characters are refused: "1234" in the table above parses, while
    // "FF8" gives red and logs the text it was given.
    EXPECT_EQ(Qor::getColorFromHexStr("FF8"), sf::Color::Red);
    EXPECT_EQ(log.lines(), std::vector<std::string>{"Failed to parse hex string: FF8"});
    // The empty text also gives red; its log line is not checked.
    EXPECT_EQ(Qor::getColorFromHexStr(""), sf::Color::Red);
}

// Entry i is (i, 100 + i, 0), so every entry is distinct and a returned colour shows which index
// was picked.
std::vector<sf::Color> tenColours()
{
    std::vector<sf::Color> palette;
    for (sf::Uint8 i = 0; i < 10; ++i) {
        palette.emplace_back(i, static_cast<sf::Uint8>(100 + i), 0);
    }
    return palette;
}

class ColoredName : public ::testing::Test {
protected:
    void TearDown() override { Qor::setCrewPalette({}); }
};

TEST_F(ColoredName, PicksThePaletteEntryByTheBase64Sum)
{
    Qor::setCrewPalette(tenColours());
    // "abc" encodes as "YWJj": 89 + 87 + 74 + 106 = 356, and 356 mod 10 = 6.
    EXPECT_EQ(Qor::getColoredName("abc"), tenColours()[6]);
    // "a" encodes as "YQ==": 89 + 81 + 61 + 61 = 292 -> 2.
    EXPECT_EQ(Qor::getColoredName("a"), tenColours()[2]);
}

TEST_F(ColoredName, OnlyTheFirst24BytesDecide)
{
    Qor::setCrewPalette(tenColours());
    const std::string prefix(24, 'x');
    EXPECT_EQ(Qor::getColoredName(prefix + "Anna"), Qor::getColoredName(prefix + "Bob"));
    // Within the first 24 bytes a difference counts: "xxx...xa" and "xxx...xb" differ in the
    // sum of their encodings.
    const std::string shortPrefix(23, 'x');
    EXPECT_NE(Qor::getColoredName(shortPrefix + "a"), Qor::getColoredName(shortPrefix + "b"));
}

TEST_F(ColoredName, EmptyPaletteFallsBackToAStableHashColour)
{
    Qor::setCrewPalette({});
    const LogCapture log;
    const sf::Color first = Qor::getColoredName("Ada");
    const sf::Color second = Qor::getColoredName("Ada");
    EXPECT_EQ(first, second);
    EXPECT_EQ(first.a, 255);
    // Each fallback call logs one line, trailing space included, so two calls leave two identical
    // lines.
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"Using fallback getColoredName ", "Using fallback getColoredName "}));
}

struct OutlineCase {
    sf::Color fill;
    bool grey;
};

TEST(LuminanceOutline, DarkFillsGetAGreyOutline)
{
    // Brightness here is (2r + 3g + b) / 6, truncated, and a fill below 50 gets the grey outline.
    // (49, 49, 49) gives 294 / 6 = 49, so grey; (50, 50, 50) gives 300 / 6 = 50, so none.
    const std::vector<OutlineCase> table = {
        {sf::Color(49, 49, 49), true},
        {sf::Color(50, 50, 50), false},
        {sf::Color(100, 50, 0), false}, // brightness (200 + 150 + 0) / 6 = 58
        {sf::Color(0, 0, 255), true},   // 255 / 6 = 42
        {sf::Color(0, 99, 0), true},  // 297 / 6 = 49.5, truncated to 49
        {sf::Color(0, 99, 3), false}, // 300 / 6 = 50
    };
    for (const OutlineCase& c : table) {
        const Qor::OutlineStyle style = Qor::luminanceOutline(c.fill);
        if (c.grey) {
            EXPECT_EQ(style.colour, sf::Color(200, 200, 200, 255));
            // The thickness is optional: dark fills set it, and light fills leave it empty.
            ASSERT_TRUE(style.thickness.has_value());
            EXPECT_FLOAT_EQ(*style.thickness, 1.0f);
        } else {
            EXPECT_EQ(style.colour, sf::Color::Transparent);
            EXPECT_FALSE(style.thickness.has_value());
        }
    }
}

TEST(LuminanceOutline, AppliedToATextKeepsTheThicknessForLightFills)
{
    sf::Text text;
    text.setOutlineThickness(3.0f);
    Qor::setLuminanceOutline(text, sf::Color(20, 20, 20));
    EXPECT_EQ(text.getOutlineColor(), sf::Color(200, 200, 200, 255));
    // The dark fill replaces the 3 set just before with a thickness of 1.
    EXPECT_FLOAT_EQ(text.getOutlineThickness(), 1.0f);

    text.setOutlineThickness(3.0f);
    Qor::setLuminanceOutline(text, sf::Color(200, 180, 0));
    EXPECT_EQ(text.getOutlineColor(), sf::Color::Transparent);
    // The light fill has brightness (400 + 540 + 0) / 6 = 156, so the outline turns transparent
    // while the text keeps its own thickness of 3. This matches the empty thickness
    // luminanceOutline returns for light fills.
    EXPECT_FLOAT_EQ(text.getOutlineThickness(), 3.0f);
}

TEST(SharedColours, Amber)
{
    EXPECT_EQ(Qor::AMBER, sf::Color(185, 128, 0, 255));
}

} // namespace
