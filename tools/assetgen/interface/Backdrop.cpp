/*
 * Paints pixel-art space backgrounds. spaceBackdrop fills a vertical gradient tinted by two noise
 * fields, quantises it with a 4×4 ordered dither, scatters random stars, then optionally draws a
 * shaded world and a navigation grid over it. The order matters: stars are set before the world so
 * the planet covers them, and the grid is blended last over everything. framedBackdrop fixes the
 * size at 640 × 360 and adds the console trim from drawConsoleFrame, while worldBackdropStyle
 * fills in the style used for world screens. Every noise field and random generator takes its seed
 * from style.seed.
 */
#include "interface/Backdrop.h"

#include "common/Noise.h"
#include "common/Rng.h"
#include "interface/Palette.h"
#include "interface/Surfaces.h"

#include <algorithm>
#include <cmath>

namespace {
// A lit sphere with banded, noisy surface, a terminator and a thin atmosphere rim, quantised to shades.
void drawWorld(Painter& p, const BackdropStyle& style)
{
    const Noise surface(style.seed * 13 + 1);
    const double r = style.planetRadius;
    const double lx = -0.55, ly = -0.6, lz = 0.58; // light from the upper left, a little in front
    for (int y = static_cast<int>(style.planetY - r - 3); y <= static_cast<int>(style.planetY + r + 3); ++y) {
        for (int x = static_cast<int>(style.planetX - r - 3); x <= static_cast<int>(style.planetX + r + 3); ++x) {
            // nx and ny are the pixel centre's offset from the planet centre in radii, so d2 <= 1
            // means the pixel lies on the disc.
            const double nx = (x + 0.5 - style.planetX) / r;
            const double ny = (y + 0.5 - style.planetY) / r;
            const double d2 = nx * nx + ny * ny;
            if (d2 > 1.0) {
                // Outside the disc only a ring within 2.5% of the radius is blended, on the side
                // where -(n·l) is positive, away from the light; alpha falls from at most 200 at
                // the edge to 0 at the ring's outer limit.
                const double rim = std::sqrt(d2) - 1.0;
                if (rim < 0.025) {
                    const double lit = std::max(0.0, -(nx * lx + ny * ly));
                    p.blend(x, y, withAlpha(style.planetLight, static_cast<sf::Uint8>(std::min(200.0, 260 * lit * (1 - rim / 0.025)))));
                }
                continue;
            }
            // nz completes the unit sphere normal, so light is a Lambert term against the light
            // vector (lx, ly, lz).
            const double nz = std::sqrt(1.0 - d2);
            double light = std::max(0.0, nx * lx + ny * ly + nz * lz);
            // Sampling y three times faster than x stretches the noise into horizontal bands.
            const double bands = surface.fractal(nx * 3.0 + 10, ny * 9.0 + 10, 4, 0.5);
            light = std::pow(light, 0.8) * (0.7 + 0.5 * bands);
            // Rounding to sevenths leaves eight shade steps; for example, light 0.5 becomes
            // round(3.5) / 7 = 4/7.
            const double shade = std::round(std::clamp(light, 0.0, 1.0) * 7.0) / 7.0;
            sf::Color c = mixColor(style.planetDark, style.planetLight, shade);
            // Near the edge of the disc (d2 above 0.93), the colour is pushed toward planetLight
            // on the side away from the light; the weight grows as d2 nears 1 and stays under
            // 0.28.
            if (d2 > 0.93) {
                c = mixColor(c, style.planetLight, (d2 - 0.93) * 4.0 * std::max(0.0, -(nx * lx + ny * ly)));
            }
            p.set(x, y, c);
        }
    }
}
} // namespace

sf::Image spaceBackdrop(int w, int h, const BackdropStyle& style)
{
    sf::Image image;
    image.create(static_cast<unsigned>(w), static_cast<unsigned>(h), sf::Color::Black);
    Painter p(image);
    const Noise clouds(style.seed);
    const Noise detail(style.seed * 7 + 3);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // t runs from 0 at the top row to just under 1 at the bottom, so the sky darkens
            // downward.
            const double t = static_cast<double>(y) / h;
            sf::Color base = mixColor(sf::Color(10, 14, 30), sf::Color(2, 3, 8), t);
            double n = clouds.fractal(x / 150.0, y / 150.0, 4, 0.55);
            // Only noise above 0.45 shows as cloud, and the factor 2.4 makes the mask saturate at
            // about 0.87.
            n = std::clamp((n - 0.45) * 2.4, 0.0, 1.0);
            const double d = detail.fractal(x / 40.0, y / 40.0, 3, 0.5);
            // The coarse cloud mask is modulated by the finer detail field and scaled by
            // nebulaStrength to give the weight toward the nebula tint.
            const double amount = n * (0.55 + 0.45 * d) * style.nebulaStrength;
            base = mixColor(base, style.nebula, amount);
            // Quantise to a few shades so the sky reads as pixel art, with an ordered dither.
            static const int bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
            const int step = 6;
            auto q = [&](sf::Uint8 v) {
                // Each channel gets a bias of 0 to 5 from the Bayer matrix and is then floored to
                // a multiple of 6, capped at 255; for example, v 100 at matrix value 8 becomes
                // 103, then 102.
                const int biased = v + (bayer[y % 4][x % 4] * step) / 16;
                return static_cast<sf::Uint8>(std::min(255, biased / step * step));
            };
            p.set(x, y, sf::Color(q(base.r), q(base.g), q(base.b)));
        }
    }
    // Stars use their own generator, and each one draws its position, brightness and tint in a
    // fixed sequence, so raising starCount only appends stars.
    Rng rng(style.seed ^ 0xABCDEFULL);
    for (int i = 0; i < style.starCount; ++i) {
        const int x = rng.between(0, w - 1);
        const int y = rng.between(0, h - 1);
        const double b = rng.uniform();
        // The first chance check picks the warm tint; only if it fails does the second pick the
        // blue tint, otherwise pale white.
        const sf::Color tint = rng.chance(0.2) ? sf::Color(255, 220, 170) : rng.chance(0.3) ? sf::Color(170, 200, 255)
                                                                                              : sf::Color(235, 240, 255);
        // Brightness b scales the tint from 35% at b 0 to 100% at b 1; only stars with b above
        // 0.93 get a four-neighbour glow.
        p.set(x, y, scaleColor(tint, 0.35 + 0.65 * b));
        if (b > 0.93) {
            const sf::Color glow = withAlpha(tint, 110);
            p.blend(x - 1, y, glow);
            p.blend(x + 1, y, glow);
            p.blend(x, y - 1, glow);
            p.blend(x, y + 1, glow);
        }
    }
    // A radius of 0, the style's default, skips the world.
    if (style.planetRadius > 0) {
        drawWorld(p, style);
    }
    // The grid goes last, blended at alpha 22 over stars and world alike.
    if (style.grid) {
        drawGrid(p, 0, 0, w, h, 32, sf::Color(60, 120, 200, 22));
    }
    return image;
}

void drawConsoleFrame(Painter& p, sf::Color accent, std::uint32_t seed)
{
    const int w = p.width();
    const int h = p.height();
    PanelStyle rail = plainPanel();
    rail.seed = seed;
    rail.chamfer = 0;
    rail.fillTop = {30, 38, 56};
    rail.fillBottom = {14, 18, 30};
    // The rails start 4 pixels outside the image, so only their inner edges show: the top rail
    // covers rows 0–9 and the bottom rail rows h-10 to h-1, with the accent lines just inside
    // each.
    drawPanel(p, -4, -4, w + 8, 14, rail);
    drawPanel(p, -4, h - 10, w + 8, 14, rail);
    p.hline(0, w - 1, 9, withAlpha(accent, 180));
    p.hline(0, w - 1, h - 11, withAlpha(accent, 180));
    // Rivets every 96 pixels from x 24; at width 640 that is 24, 120, …, 600.
    for (int x = 24; x < w; x += 96) {
        drawRivet(p, x, 3);
        drawRivet(p, x, h - 5);
    }
    // Side struts with small status lights.
    for (int side = 0; side < 2; ++side) {
        const int x = side == 0 ? 0 : w - 5;
        // The struts fill rows 10 to h-12 between the rails, and the lit edge line faces the
        // screen's interior on both sides.
        p.fillRect(x, 10, 5, h - 21, sf::Color(18, 24, 36));
        p.vline(side == 0 ? x + 4 : x, 10, h - 12, sf::Color(60, 78, 108));
        // Status lights go every 56 rows, leaving 40 rows clear at each end.
        for (int y = 40; y < h - 40; y += 56) {
            p.fillRect(x + 1, y, 3, 2, withAlpha(accent, 220));
        }
    }
}

sf::Image framedBackdrop(const BackdropStyle& style, sf::Color accent)
{
    // The size is fixed to the 640 × 360 screen that drawConsoleFrame trims.
    sf::Image image = spaceBackdrop(640, 360, style);
    Painter p(image);
    drawConsoleFrame(p, accent, style.seed);
    return image;
}

BackdropStyle worldBackdropStyle(std::uint32_t seed, sf::Color nebula, double x, double y, double radius,
                                 sf::Color light, sf::Color dark)
{
    BackdropStyle style;
    style.seed = seed;
    style.nebula = nebula;
    style.nebulaStrength = 0.85;
    style.grid = true;
    style.planetX = x;
    style.planetY = y;
    style.planetRadius = radius;
    style.planetLight = light;
    style.planetDark = dark;
    return style;
}
