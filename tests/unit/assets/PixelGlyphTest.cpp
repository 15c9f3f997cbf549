// The kit's pixel alphabet, in both its styles: every glyph well formed, and the letters that small
// pixel lettering confuses (W read as V, M as A, a broken J) differ clearly at both scales the game
// draws at.
#include "common/PixelGlyphs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// A glyph as the screen shows it at `scale`, in a box wide enough for either glyph of a pair and
// aligned on the left edge and the baseline, as a line of text places it.
std::vector<bool> shown(const PixelGlyph& glyph, int boxWidth, int scale)
{
    std::vector<bool> cells(static_cast<std::size_t>(boxWidth * scale * kPixelGlyphRows * scale), false);
    for (int row = 0; row < kPixelGlyphRows * scale; ++row) {
        for (int col = 0; col < glyph.width * scale; ++col) {
            cells[static_cast<std::size_t>(row * boxWidth * scale + col)] = glyph.ink(col / scale, row / scale);
        }
    }
    return cells;
}

int differingPixels(const PixelGlyph& a, const PixelGlyph& b, int scale)
{
    const int box = std::max(a.width, b.width);
    const std::vector<bool> left = shown(a, box, scale);
    const std::vector<bool> right = shown(b, box, scale);
    int differing = 0;
    for (std::size_t i = 0; i < left.size(); ++i) {
        differing += left[i] != right[i] ? 1 : 0;
    }
    return differing;
}

int inkCount(const PixelGlyph& glyph)
{
    int ink = 0;
    for (int row = 0; row < kPixelGlyphRows; ++row) {
        for (int col = 0; col < glyph.width; ++col) {
            ink += glyph.ink(col, row) ? 1 : 0;
        }
    }
    return ink;
}

std::string name(char32_t c)
{
    return c < 0x80 ? std::string(1, static_cast<char>(c)) : "U+" + std::to_string(static_cast<unsigned>(c));
}

const PixelGlyphStyle kStyles[] = {PixelGlyphStyle::Regular, PixelGlyphStyle::Condensed};

std::string name(PixelGlyphStyle style)
{
    return style == PixelGlyphStyle::Regular ? "regular" : "condensed";
}

} // namespace

TEST(PixelGlyphs, EveryGlyphIsARectangleOfNineRowsWithInkExceptTheSpace)
{
    const std::u32string all = pixelGlyphCharacters();
    ASSERT_GE(all.size(), 26u * 2 + 10);
    for (const PixelGlyphStyle style : kStyles) {
        SCOPED_TRACE(name(style));
        for (const char32_t c : all) {
            const PixelGlyph& glyph = *pixelGlyph(c, style);
            ASSERT_EQ(static_cast<int>(glyph.rows.size()), kPixelGlyphRows) << name(c);
            for (const std::string& row : glyph.rows) {
                EXPECT_EQ(static_cast<int>(row.size()), glyph.width) << name(c) << " has a ragged row";
                EXPECT_EQ(row.find_first_not_of(".#"), std::string::npos) << name(c) << " has a stray cell";
            }
            EXPECT_GT(glyph.width, 0) << name(c);
            EXPECT_EQ(inkCount(glyph) == 0, c == U' ') << name(c);
        }
    }
    for (char32_t c = U'A'; c <= U'Z'; ++c) {
        EXPECT_NE(pixelGlyph(c), nullptr) << name(c);
        EXPECT_NE(pixelGlyph(c - U'A' + U'a'), nullptr) << name(c - U'A' + U'a');
    }
    for (char32_t c = U'0'; c <= U'9'; ++c) {
        EXPECT_NE(pixelGlyph(c), nullptr) << name(c);
    }
}

TEST(PixelGlyphs, LettersThatSmallLetteringConfusesDifferClearlyAtEveryScale)
{
    // Groups whose members must each differ from each other; at least this many pixels apart at
    // the smallest scale (a single stray pixel is not enough to read a letter by).
    const std::vector<std::u32string> confusable{
        U"WV", U"MNAH", U"J]", U"O0QDC", U"Il1|i!", U"S5", U"B8", U"Z2", U"G6C", U"EF", U"PR", U"UVY",
        U"vwy", U"mn", U"rn", U"ij", U"ce", U"oa", U"([{", U")]}", U"Tt", U"Kk", U".,", U":;",
    };
    constexpr int kMinimumAtScaleOne = 3;
    for (const PixelGlyphStyle style : kStyles) {
        SCOPED_TRACE(name(style));
        for (const int scale : {1, 2}) {
            for (const std::u32string& group : confusable) {
                for (std::size_t i = 0; i < group.size(); ++i) {
                    for (std::size_t j = i + 1; j < group.size(); ++j) {
                        const PixelGlyph* a = pixelGlyph(group[i], style);
                        const PixelGlyph* b = pixelGlyph(group[j], style);
                        ASSERT_TRUE(a && b) << name(group[i]) << name(group[j]);
                        EXPECT_GE(differingPixels(*a, *b, scale), kMinimumAtScaleOne * scale * scale)
                            << name(group[i]) << " and " << name(group[j]) << " look alike at scale " << scale;
                    }
                }
            }
        }
    }
}

TEST(PixelGlyphs, NoTwoCharactersShareAGlyph)
{
    const std::u32string all = pixelGlyphCharacters();
    for (const PixelGlyphStyle style : kStyles) {
        for (std::size_t i = 0; i < all.size(); ++i) {
            for (std::size_t j = i + 1; j < all.size(); ++j) {
                EXPECT_GT(differingPixels(*pixelGlyph(all[i], style), *pixelGlyph(all[j], style), 1), 0)
                    << name(all[i]) << " and " << name(all[j]) << " are drawn the same (" << name(style) << ")";
            }
        }
    }
}
