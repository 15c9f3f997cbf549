#pragma once

#include <string>
#include <vector>

// The kit's own pixel alphabet for small interface lettering. At 9 to 11 pixels, outline fonts
// rasterised to one bit lose the strokes that tell letters apart (W turns into V, M into A, the
// J of "JSON" breaks up), so every letter small labels use is drawn here by hand, pixel by pixel.
// Capitals and digits are 7 pixels high; lower case has a 5-pixel x-height, ascenders of 7 and
// descenders of 2. Glyphs are proportional: each is as wide as its rows.
struct PixelGlyph {
    int width = 0;
    // kPixelGlyphRows rows of `width` cells each, top row first; '#' is ink, anything else is not.
    std::vector<std::string> rows;

    bool ink(int column, int row) const { return rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] == '#'; }
};

// Rows of every glyph, and how many of them stand on or above the baseline.
constexpr int kPixelGlyphRows = 9;
constexpr int kPixelGlyphAscent = 7;
// Blank columns between neighbouring glyphs.
constexpr int kPixelGlyphSpacing = 1;

// Regular, or with narrower capitals for labels that must fit a narrow button.
enum class PixelGlyphStyle { Regular, Condensed };

// The hand-drawn glyph of a character, or nullptr when the alphabet has none.
const PixelGlyph* pixelGlyph(char32_t codepoint, PixelGlyphStyle style = PixelGlyphStyle::Regular);
// Every character the alphabet draws (in either style).
std::u32string pixelGlyphCharacters();
