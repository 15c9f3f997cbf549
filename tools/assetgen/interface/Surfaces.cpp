/*
 * Bevelled panels, sunken wells, header tabs, hazard stripes, rivets, grids and corner brackets,
 * all drawn with Painter, plus the three PanelStyle presets. Surface fills are written with set,
 * so the given alpha replaces what was there; frames and edge lines are blended over those fills
 * afterwards. Texture comes from grain, a pure hash of seed and pixel position, so the same seed
 * and coordinates always give the same pixels.
 */
#include "interface/Surfaces.h"

#include "interface/Palette.h"

#include <algorithm>

int grain(std::uint32_t seed, int x, int y, int amount)
{
    // Seed, x and y are mixed by unsigned 32-bit multiplies and xor-shifts, where wrap-around is
    // defined. Negative coordinates wrap through the cast but stay deterministic.
    std::uint32_t h = seed * 0x9E3779B1U;
    h ^= static_cast<std::uint32_t>(x) * 0x85EBCA77U;
    h = (h ^ (h >> 13)) * 0xC2B2AE3DU;
    h ^= static_cast<std::uint32_t>(y) * 0x27D4EB2FU;
    h = (h ^ (h >> 16)) * 0x165667B1U;
    h ^= h >> 15;
    // The modulus 2·amount + 1 gives a range of −amount..amount; amount 2 gives −2..2, and amount
    // 0 always gives 0.
    return static_cast<int>(h % static_cast<std::uint32_t>(2 * amount + 1)) - amount;
}

PanelStyle amberPanel()
{
    PanelStyle s;
    // Only the accent and the fill gradient differ from the defaults; chamfer, rivets, scanlines
    // and trim stay on.
    s.accent = Palette::amberDim;
    s.fillTop = {26, 28, 40};
    s.fillBottom = {12, 13, 22};
    return s;
}

PanelStyle greenPanel()
{
    return PanelStyle{};
}

PanelStyle plainPanel()
{
    PanelStyle s;
    // A muted accent with rivets off; all other fields keep their defaults.
    s.accent = {44, 58, 84};
    s.rivets = false;
    return s;
}

namespace {
sf::Color grained(sf::Color c, int g)
{
    // The same offset is added to all three channels, each clamped to 0..255; alpha is kept.
    auto add = [g](sf::Uint8 v) { return static_cast<sf::Uint8>(std::clamp(v + g, 0, 255)); };
    return {add(c.r), add(c.g), add(c.b), c.a};
}
} // namespace

void drawPanel(Painter& p, int x, int y, int w, int h, const PanelStyle& style)
{
    const sf::Uint8 a = style.alpha;
    // The row gradient matches gradientRect's t. Odd rows are darkened by 10% when scanlines are
    // on, and every pixel gets its own grain before it is set with the style's alpha.
    for (int row = 0; row < h; ++row) {
        const double t = h > 1 ? static_cast<double>(row) / (h - 1) : 0.0;
        sf::Color base = mixColor(style.fillTop, style.fillBottom, t);
        if (style.scanlines && row % 2 == 1) {
            base = scaleColor(base, 0.9);
        }
        for (int col = 0; col < w; ++col) {
            sf::Color c = grained(base, grain(style.seed, col, row, 2));
            c.a = a;
            p.set(x + col, y + row, c);
        }
    }
    // Frame and bevel.
    const sf::Color frame = withAlpha(Palette::ink, std::max<sf::Uint8>(a, 200));
    p.outline(x, y, w, h, frame);
    // The bevel is light along the top and left and shadowed along the bottom and right. The right
    // shadow starts at y + 2, so the top highlight keeps its last pixel.
    p.hline(x + 1, x + w - 2, y + 1, withAlpha(Palette::steelLight, 255));
    p.vline(x + 1, y + 1, y + h - 2, withAlpha(scaleColor(Palette::steelLight, 0.8), 255));
    p.hline(x + 1, x + w - 2, y + h - 2, withAlpha(Palette::shadow, 255));
    p.vline(x + w - 2, y + 2, y + h - 2, withAlpha(Palette::shadow, 255));
    p.hline(x + 2, x + w - 3, y + 2, withAlpha(Palette::steel, 255));
    // Trim line.
    if (style.trim && w > 10 && h > 10) {
        p.outline(x + 4, y + 4, w - 8, h - 8, withAlpha(style.accent, 200));
        p.outline(x + 5, y + 5, w - 10, h - 10, withAlpha(Palette::ink, 90));
    }
    // Rivets sit 3 pixels in from each corner, and only on panels wider than 24 and taller than
    // 20.
    if (style.rivets && w > 24 && h > 20) {
        drawRivet(p, x + 2 + 1, y + h - 5);
        drawRivet(p, x + w - 5, y + h - 5);
        drawRivet(p, x + 2 + 1, y + 3);
        drawRivet(p, x + w - 5, y + 3);
    }
    // The chamfer comes last, so it cuts through the frame, bevel and rivets alike. The loop then
    // sets the frame colour on the pixels just past each cleared triangle; for c = 3 these are (0,
    // 3), (1, 2), (2, 1) and (3, 0) from the corner.
    if (style.chamfer > 0) {
        const int c = style.chamfer;
        p.chamferCorners(x, y, w, h, c);
        for (int i = 0; i <= c; ++i) {
            p.set(x + i, y + c - i, frame);
            p.set(x + w - 1 - i, y + c - i, frame);
            p.set(x + i, y + h - 1 - c + i, frame);
            p.set(x + w - 1 - i, y + h - 1 - c + i, frame);
        }
    }
}

void drawInset(Painter& p, int x, int y, int w, int h, sf::Color tint, sf::Uint8 alpha)
{
    for (int row = 0; row < h; ++row) {
        for (int col = 0; col < w; ++col) {
            // Even rows mix 10% tint into ink and odd rows 5%, which makes the scanlines. Grain
            // uses seed 7 and image coordinates, so it depends on where the well is placed.
            sf::Color c = mixColor(Palette::ink, tint, row % 2 == 0 ? 0.10 : 0.05);
            c = grained(c, grain(7, col + x, row + y, 1));
            c.a = alpha;
            p.set(x + col, y + row, c);
        }
    }
    // The top and left edges are dark and the bottom and right edges translucent light, the
    // reverse of drawPanel, so the well reads as sunken.
    p.hline(x, x + w - 1, y, withAlpha(Palette::ink, 255));
    p.vline(x, y, y + h - 1, withAlpha(Palette::ink, 255));
    p.hline(x + 1, x + w - 1, y + h - 1, withAlpha(Palette::steelLight, 200));
    p.vline(x + w - 1, y + 1, y + h - 1, withAlpha(Palette::steelLight, 160));
    p.hline(x + 1, x + w - 2, y + 1, withAlpha(Palette::shadow, 255));
}

void drawHeaderTab(Painter& p, int x, int y, int w, int h, sf::Color accent)
{
    for (int row = 0; row < h; ++row) {
        const sf::Color c = mixColor(sf::Color(44, 56, 84), sf::Color(20, 26, 42), static_cast<double>(row) / h);
        // Each row is one pixel shorter at both ends than the row above, so the tab narrows
        // downward. t = row / h never quite reaches the second colour.
        p.hline(x + row, x + w - 1 - row, y + row, c);
    }
    // Accent strokes run along the bottom row and both slanted sides.
    p.hline(x + h, x + w - h - 1, y + h - 1, accent);
    p.line(x, y, x + h - 1, y + h - 1, accent);
    p.line(x + w - 1, y, x + w - h, y + h - 1, accent);
}

void drawHazardStripes(Painter& p, int x, int y, int w, int h, sf::Color a, sf::Color b, int period)
{
    for (int row = 0; row < h; ++row) {
        for (int col = 0; col < w; ++col) {
            // Bands follow col + row, so stripes run diagonally. With period 3, sums 0..2 take b
            // and 3..5 take a.
            const int band = ((col + row) / period) % 2;
            // Shade falls from 1.0 on the top row to 0.7 on the bottom; max keeps h = 1 from
            // dividing by zero.
            const double shade = 1.0 - 0.3 * row / std::max(1, h - 1); // lit from above
            p.set(x + col, y + row, scaleColor(band ? a : b, shade));
        }
    }
}

void drawRivet(Painter& p, int x, int y)
{
    // Light upper left, shadow lower right; all four pixels are replaced.
    p.set(x, y, Palette::steelPale);
    p.set(x + 1, y, Palette::steelLight);
    p.set(x, y + 1, Palette::steelLight);
    p.set(x + 1, y + 1, Palette::shadow);
}

void drawGrid(Painter& p, int x, int y, int w, int h, int step, sf::Color color)
{
    // step must be above zero for the loops to advance. Lines fall at step multiples from the
    // rectangle's origin, and crossings are blended twice, so they read stronger under translucent
    // colours.
    for (int gx = 0; gx < w; gx += step) {
        p.vline(x + gx, y, y + h - 1, color);
    }
    for (int gy = 0; gy < h; gy += step) {
        p.hline(x, x + w - 1, y + gy, color);
    }
}

void drawCornerBrackets(Painter& p, int x, int y, int w, int h, int len, sf::Color color)
{
    // Eight strokes of length len, two per corner; each corner pixel is blended twice.
    p.hline(x, x + len - 1, y, color);
    p.vline(x, y, y + len - 1, color);
    p.hline(x + w - len, x + w - 1, y, color);
    p.vline(x + w - 1, y, y + len - 1, color);
    p.hline(x, x + len - 1, y + h - 1, color);
    p.vline(x, y + h - len, y + h - 1, color);
    p.hline(x + w - len, x + w - 1, y + h - 1, color);
    p.vline(x + w - 1, y + h - len, y + h - 1, color);
}
