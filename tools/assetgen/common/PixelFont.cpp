/*
 * Renders UTF-8 text into sf::Image pixels. Text is decoded to code points, and each code point's
 * glyph is built once into a cache, either from the hand-drawn pixel alphabet or rasterised by
 * FreeType. Drawing walks a pen along the baseline, adds kerning between neighbours and blends
 * each glyph's coverage over the image. width() and the centring use the same advances and kerning
 * as drawing, so their measurements match what is drawn.
 */
#include "common/PixelFont.h"

#include "common/PixelGlyphs.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <stdexcept>

// Destroys the face before the library that owns it. If the constructor throws after ft exists,
// this destructor still runs, so either handle may be null.
struct PixelFont::FreeTypeHandles {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    ~FreeTypeHandles()
    {
        if (face) {
            FT_Done_Face(face);
        }
        if (library) {
            FT_Done_FreeType(library);
        }
    }
};

namespace {
// Source-over blending: coverage scales the colour's alpha, and the colours are weighted by their
// alphas and divided by the resulting alpha. Over a transparent pixel, outA equals alpha and the
// colour comes out unchanged.
void blendPixel(sf::Image& image, int x, int y, sf::Color color, unsigned coverage)
{
    const sf::Vector2u size = image.getSize();
    if (x < 0 || y < 0 || x >= static_cast<int>(size.x) || y >= static_cast<int>(size.y) || coverage == 0) {
        return;
    }
    const unsigned alpha = color.a * coverage / 255;
    if (alpha == 0) {
        return;
    }
    const sf::Color under = image.getPixel(static_cast<unsigned>(x), static_cast<unsigned>(y));
    const unsigned outA = alpha + under.a * (255 - alpha) / 255;
    if (outA == 0) {
        return;
    }
    auto mix = [&](unsigned src, unsigned dst) {
        return static_cast<sf::Uint8>((src * alpha + dst * under.a * (255 - alpha) / 255) / outA);
    };
    image.setPixel(static_cast<unsigned>(x), static_cast<unsigned>(y),
                   sf::Color(mix(color.r, under.r), mix(color.g, under.g), mix(color.b, under.b),
                             static_cast<sf::Uint8>(outA)));
}
} // namespace

std::u32string decodeUtf8(const std::string& text)
{
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
        // A bad lead byte, or a sequence cut off by the end, becomes U+FFFD. Only one byte is
        // skipped, so the next byte is read as a new lead.
        if (extra < 0 || i + static_cast<std::size_t>(extra) >= text.size()) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        // The mask keeps the lead's payload bits (0x1F, 0x0F or 0x07). For example, C3 A9 gives
        // 0x03, then (0x03 << 6) | 0x29 = U+00E9.
        char32_t cp = extra == 0 ? lead : (lead & (0x3F >> extra));
        bool valid = true;
        for (int k = 1; k <= extra; ++k) {
            const auto cont = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((cont & 0xC0) != 0x80) {
                valid = false;
                break;
            }
            cp = (cp << 6) | (cont & 0x3F);
        }
        out.push_back(valid ? cp : U'\uFFFD');
        i += valid ? static_cast<std::size_t>(extra) + 1 : 1;
    }
    return out;
}

std::string PixelFont::pathOf(Face face)
{
    switch (face) {
    case Face::Ui:
        return "/usr/share/fonts/truetype/monofur/monof55.ttf";
    case Face::Title:
        return "/usr/share/fonts/opentype/bebas-neue/BebasNeue-Regular.otf";
    case Face::Sans:
        return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    case Face::SansBold:
        return "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    case Face::Mono:
        return "/usr/share/fonts/truetype/hack/Hack-Regular.ttf";
    }
    return {};
}

// The delegated constructor already cached an outline 'H' and set outline metrics. The cache is
// therefore emptied and the metrics replaced with the alphabet's: ascent 8, line height 11, cap
// height 7.
PixelFont::PixelFont(Face face, unsigned pixelSize, bool monochrome) : PixelFont(pathOf(face), pixelSize, monochrome)
{
    if (face == Face::Ui && monochrome) {
        handDrawn = true;
        condensed = pixelSize < 10;
        cache.clear();
        ascentPx = kPixelGlyphAscent + 1;
        lineHeightPx = kPixelGlyphRows + 2;
        capHeightPx = kPixelGlyphAscent;
    }
}

PixelFont::PixelFont(const std::string& fontPath, unsigned pixelSize, bool monochrome)
    : ft(std::make_unique<FreeTypeHandles>()), mono(monochrome)
{
    if (FT_Init_FreeType(&ft->library) != 0) {
        throw std::runtime_error("FreeType could not start");
    }
    if (FT_New_Face(ft->library, fontPath.c_str(), 0, &ft->face) != 0) {
        throw std::runtime_error("could not open the font " + fontPath);
    }
    if (FT_Set_Pixel_Sizes(ft->face, 0, pixelSize) != 0) {
        throw std::runtime_error("could not size the font " + fontPath);
    }
    const FT_Size_Metrics& metrics = ft->face->size->metrics;
    // FreeType metrics come in 1/64 pixel; adding 63 before the shift rounds up, so 8.9 pixels
    // become 9.
    ascentPx = static_cast<int>((metrics.ascender + 63) >> 6);
    lineHeightPx = static_cast<int>((metrics.height + 63) >> 6);
    const Glyph& capital = glyph(U'H');
    capHeightPx = capital.rows > 0 ? capital.top : ascentPx;
}

PixelFont::~PixelFont() = default;

const PixelFont::Glyph& PixelFont::glyph(char32_t codepoint) const
{
    // Results are cached per code point, empty ones included. std::map keeps the returned
    // references valid as more glyphs are added.
    const auto found = cache.find(codepoint);
    if (found != cache.end()) {
        return found->second;
    }
    Glyph result;
    if (const PixelGlyph* drawn = handDrawn ? pixelGlyph(codepoint, condensed ? PixelGlyphStyle::Condensed : PixelGlyphStyle::Regular) : nullptr) {
        // Seven rows sit on or above the baseline and two below it. Each pixel has either full
        // coverage or none.
        result.top = kPixelGlyphAscent;
        result.advance = drawn->width + kPixelGlyphSpacing;
        result.width = drawn->width;
        result.rows = kPixelGlyphRows;
        for (int row = 0; row < kPixelGlyphRows; ++row) {
            for (int col = 0; col < drawn->width; ++col) {
                result.coverage.push_back(drawn->ink(col, row) ? 255 : 0);
            }
        }
        return cache.emplace(codepoint, std::move(result)).first->second;
    }
    FT_Face face = ft->face;
    FT_UInt index = FT_Get_Char_Index(face, codepoint);
    // A missing character draws as '?'. If '?' is missing too, index 0 stays and the font's glyph
    // 0 is used.
    if (index == 0 && codepoint != U'?') {
        index = FT_Get_Char_Index(face, U'?');
    }
    const FT_Int32 loadFlags = mono ? (FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) : (FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT);
    if (FT_Load_Glyph(face, index, loadFlags) == 0) {
        const FT_GlyphSlot slot = face->glyph;
        if (slot->format != FT_GLYPH_FORMAT_BITMAP) {
            FT_Render_Glyph(slot, mono ? FT_RENDER_MODE_MONO : FT_RENDER_MODE_LIGHT);
        }
        const FT_Bitmap& bitmap = slot->bitmap;
        result.left = slot->bitmap_left;
        result.top = slot->bitmap_top;
        result.advance = static_cast<int>((slot->advance.x + 32) >> 6);
        result.width = static_cast<int>(bitmap.width);
        result.rows = static_cast<int>(bitmap.rows);
        result.coverage.assign(static_cast<std::size_t>(result.width * result.rows), 0);
        for (int row = 0; row < result.rows; ++row) {
            // pitch is the byte length of one bitmap row, which can exceed the pixels in it.
            const unsigned char* line = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
            for (int col = 0; col < result.width; ++col) {
                unsigned char value = 0;
                if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO) {
                    // One-bit bitmaps pack eight pixels per byte, leftmost in the top bit: column
                    // 10 reads byte 1 with mask 0x20.
                    value = (line[col >> 3] & (0x80 >> (col & 7))) ? 255 : 0;
                } else {
                    value = line[col];
                }
                result.coverage[static_cast<std::size_t>(row * result.width + col)] = value;
            }
        }
    }
    // A failed load caches an empty glyph with zero advance, so the character takes no space and
    // is not retried.
    return cache.emplace(codepoint, std::move(result)).first->second;
}

int PixelFont::kerning(char32_t left, char32_t right) const
{
    // Hand-drawn text and faces without kerning data get no adjustment.
    if (handDrawn || !FT_HAS_KERNING(ft->face)) {
        return 0;
    }
    FT_Vector delta{};
    FT_Get_Kerning(ft->face, FT_Get_Char_Index(ft->face, left), FT_Get_Char_Index(ft->face, right), FT_KERNING_DEFAULT,
                   &delta);
    return static_cast<int>(std::lround(static_cast<double>(delta.x) / 64.0));
}

int PixelFont::width(const std::string& utf8) const
{
    // Sums advances and kerning just as drawAtBaseline moves its pen, so ink overhanging the last
    // advance is not counted.
    int pen = 0;
    char32_t previous = 0;
    for (const char32_t cp : decodeUtf8(utf8)) {
        if (previous) {
            pen += kerning(previous, cp);
        }
        pen += glyph(cp).advance;
        previous = cp;
    }
    return pen;
}

int PixelFont::drawAtBaseline(sf::Image& image, int x, int baselineY, const std::string& utf8, sf::Color color) const
{
    int pen = x;
    char32_t previous = 0;
    for (const char32_t cp : decodeUtf8(utf8)) {
        if (previous) {
            pen += kerning(previous, cp);
        }
        const Glyph& g = glyph(cp);
        // Each coverage row lands `top` rows above the baseline, shifted by the glyph's left
        // offset; blendPixel clips pixels outside the image.
        for (int row = 0; row < g.rows; ++row) {
            for (int col = 0; col < g.width; ++col) {
                blendPixel(image, pen + g.left + col, baselineY - g.top + row, color,
                           g.coverage[static_cast<std::size_t>(row * g.width + col)]);
            }
        }
        pen += g.advance;
        previous = cp;
    }
    return pen - x;
}

int PixelFont::draw(sf::Image& image, int x, int y, const std::string& utf8, sf::Color color) const
{
    return drawAtBaseline(image, x, y + ascentPx, utf8, color);
}

void PixelFont::drawCentred(sf::Image& image, int centreX, int centreY, const std::string& utf8, sf::Color color) const
{
    const int left = centreX - width(utf8) / 2;
    // Puts half the cap height, rounded up, below centreY: with cap height 7 and centreY 20, the
    // baseline is 24 and the capitals cover rows 17 to 23.
    const int baseline = centreY + (capHeightPx + 1) / 2;
    drawAtBaseline(image, left, baseline, utf8, color);
}

void PixelFont::drawOutlined(sf::Image& image, int x, int y, const std::string& utf8, sf::Color color,
                             sf::Color outline) const
{
    // Eight offset passes in the outline colour are drawn first, then the text on top.
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            if (dx != 0 || dy != 0) {
                draw(image, x + dx, y + dy, utf8, outline);
            }
        }
    }
    draw(image, x, y, utf8, color);
}
