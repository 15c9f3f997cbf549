#pragma once

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Image.hpp>

#include <map>
#include <memory>
#include <string>
#include <vector>

// Text rasterised with FreeType straight into an sf::Image (no display, no sf::Font).
// Monochrome mode renders hinted 1-bit glyphs for crisp pixel-art labels; smooth mode keeps
// FreeType's grey coverage, for large titles that are later cut into pixel art anyway.
// The interface face in monochrome draws with the kit's hand-made pixel alphabet instead
// (common/PixelGlyphs.h), which stays legible where rasterised outlines do not; characters the
// alphabet lacks still come from the outline font. Below 10 pixels it uses the alphabet's narrow
// capitals, as the small face is there for labels that would not fit otherwise.
// One instance per face and pixel size; each owns its FreeType library, so instances may live
// on different threads.
class PixelFont {
public:
    enum class Face {
        Ui,       // monofur: the game's text font
        Title,    // Bebas Neue: credits and title lettering
        Sans,     // DejaVu Sans
        SansBold, // DejaVu Sans Bold
        Mono,     // Hack
    };

    // Throws std::runtime_error when the face cannot be opened.
    PixelFont(Face face, unsigned pixelSize, bool monochrome = true);
    PixelFont(const std::string& fontPath, unsigned pixelSize, bool monochrome = true);
    ~PixelFont();
    PixelFont(const PixelFont&) = delete;
    PixelFont& operator=(const PixelFont&) = delete;

    static std::string pathOf(Face face);

    // Advance width in pixels of a UTF-8 line.
    int width(const std::string& utf8) const;
    // Pixels from the top of a line box to the baseline, and from line to line.
    int ascent() const { return ascentPx; }
    int lineHeight() const { return lineHeightPx; }
    // Height of the capital letters above the baseline (for centring labels optically).
    int capHeight() const { return capHeightPx; }

    // Draws one UTF-8 line whose line box has its top-left at (x, y); blends over the image and clips
    // at its edges. Returns the advance width.
    int draw(sf::Image& image, int x, int y, const std::string& utf8, sf::Color color) const;
    // Draws with the baseline at `baselineY` instead of the line-box top.
    int drawAtBaseline(sf::Image& image, int x, int baselineY, const std::string& utf8, sf::Color color) const;
    // Centres a line horizontally on centreX, its capital letters vertically on centreY.
    void drawCentred(sf::Image& image, int centreX, int centreY, const std::string& utf8, sf::Color color) const;
    // The same text drawn first in `outline` at the 8 neighbouring offsets, then in `color`.
    void drawOutlined(sf::Image& image, int x, int y, const std::string& utf8, sf::Color color,
                      sf::Color outline) const;

private:
    struct Glyph {
        int left = 0;    // bitmap offset from the pen position
        int top = 0;     // bitmap rows above the baseline
        int advance = 0; // pen advance in pixels
        int width = 0;
        int rows = 0;
        std::vector<unsigned char> coverage; // width × rows, 0–255
    };
    struct FreeTypeHandles;

    const Glyph& glyph(char32_t codepoint) const;
    int kerning(char32_t left, char32_t right) const;

    std::unique_ptr<FreeTypeHandles> ft;
    bool mono;
    bool handDrawn = false;
    bool condensed = false; // the hand-drawn alphabet with its narrow capitals
    int ascentPx = 0;
    int lineHeightPx = 0;
    int capHeightPx = 0;
    mutable std::map<char32_t, Glyph> cache;
};

// Decodes UTF-8 into code points; malformed bytes become U+FFFD.
std::u32string decodeUtf8(const std::string& text);
