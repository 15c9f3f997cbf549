/*
 * Pixel drawing primitives over an sf::Image that Painter holds by reference and does not own,
 * plus three colour helpers. Every shape reduces to set, which replaces a pixel including its
 * alpha, or blend, which composites source-over; both drop out-of-range coordinates, and that is
 * what clips every shape. fillRect is the exception: it clamps its loop bounds to the image and
 * writes pixels directly. The colour helpers are plain value functions used by these shapes and by
 * the panel and image builders.
 */
#include "interface/Painter.h"

#include "common/LineWalk.h"

#include <algorithm>
#include <cmath>

sf::Color mixColor(sf::Color a, sf::Color b, double t)
{
    // t is clamped, so values outside 0..1 give a or b exactly; e.g. red 0 to 255 at t = 0.5 gives
    // lround(127.5) = 128.
    t = std::clamp(t, 0.0, 1.0);
    auto mix = [t](sf::Uint8 x, sf::Uint8 y) { return static_cast<sf::Uint8>(std::lround(x + (y - x) * t)); };
    return {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), mix(a.a, b.a)};
}

sf::Color withAlpha(sf::Color c, sf::Uint8 alpha)
{
    c.a = alpha;
    return c;
}

sf::Color scaleColor(sf::Color c, double factor)
{
    // The clamp stops brightening from wrapping, e.g. 200 × 1.5 = 300 becomes 255; alpha is kept
    // as it was.
    auto s = [factor](sf::Uint8 v) { return static_cast<sf::Uint8>(std::clamp(std::lround(v * factor), 0L, 255L)); };
    return {s(c.r), s(c.g), s(c.b), c.a};
}

void Painter::set(int x, int y, sf::Color color)
{
    // Out-of-range writes are dropped silently; the shapes rely on this for clipping.
    if (x < 0 || y < 0 || x >= width() || y >= height()) {
        return;
    }
    image.setPixel(static_cast<unsigned>(x), static_cast<unsigned>(y), color);
}

sf::Color Painter::get(int x, int y) const
{
    if (x < 0 || y < 0 || x >= static_cast<int>(image.getSize().x) || y >= static_cast<int>(image.getSize().y)) {
        return sf::Color::Transparent;
    }
    return image.getPixel(static_cast<unsigned>(x), static_cast<unsigned>(y));
}

void Painter::blend(int x, int y, sf::Color color)
{
    // Alpha 0 leaves the pixel untouched, and alpha 255 is a plain replace that also skips the
    // division below.
    if (x < 0 || y < 0 || x >= width() || y >= height() || color.a == 0) {
        return;
    }
    if (color.a == 255) {
        image.setPixel(static_cast<unsigned>(x), static_cast<unsigned>(y), color);
        return;
    }
    const sf::Color under = get(x, y);
    const unsigned alpha = color.a;
    // Non-premultiplied source-over in integers. outA is at least alpha, so it is never zero here.
    // Alpha 128 over an opaque pixel gives 128 + 255·127/255 = 255, and each channel becomes
    // (src·128 + dst·127)/255. Over a transparent pixel, outA = alpha and the channel is src, so
    // the colour is kept unchanged.
    const unsigned outA = alpha + under.a * (255 - alpha) / 255;
    auto mix = [&](unsigned src, unsigned dst) {
        return static_cast<sf::Uint8>((src * alpha + dst * under.a * (255 - alpha) / 255) / outA);
    };
    image.setPixel(static_cast<unsigned>(x), static_cast<unsigned>(y),
                   sf::Color(mix(color.r, under.r), mix(color.g, under.g), mix(color.b, under.b),
                             static_cast<sf::Uint8>(outA)));
}

void Painter::fillRect(int x, int y, int w, int h, sf::Color color)
{
    // Bounds are clamped once, so negative or oversized rectangles are cut to the image, and w or
    // h ≤ 0 draws nothing.
    for (int yy = std::max(0, y); yy < std::min(height(), y + h); ++yy) {
        for (int xx = std::max(0, x); xx < std::min(width(), x + w); ++xx) {
            image.setPixel(static_cast<unsigned>(xx), static_cast<unsigned>(yy), color);
        }
    }
}

void Painter::blendRect(int x, int y, int w, int h, sf::Color color)
{
    // No clamping here: each pixel goes through blend, which clips.
    for (int yy = y; yy < y + h; ++yy) {
        for (int xx = x; xx < x + w; ++xx) {
            blend(xx, yy, color);
        }
    }
}

void Painter::hline(int x0, int x1, int y, sf::Color color)
{
    // Both ends are inclusive in either order; x0 = x1 blends a single pixel.
    if (x1 < x0) {
        std::swap(x0, x1);
    }
    for (int x = x0; x <= x1; ++x) {
        blend(x, y, color);
    }
}

void Painter::vline(int x, int y0, int y1, sf::Color color)
{
    if (y1 < y0) {
        std::swap(y0, y1);
    }
    for (int y = y0; y <= y1; ++y) {
        blend(x, y, color);
    }
}

void Painter::outline(int x, int y, int w, int h, sf::Color color)
{
    // Each perimeter pixel is blended exactly once. The sides cover only rows y+1..y+h−2, so
    // corners are not doubled under translucent colours. With h = 2 only the two rows are drawn,
    // and with w = 1 the right side is skipped because it is the same column as the left.
    if (w <= 0 || h <= 0) {
        return;
    }
    hline(x, x + w - 1, y, color);
    if (h > 1) {
        hline(x, x + w - 1, y + h - 1, color);
    }
    if (h > 2) {
        vline(x, y + 1, y + h - 2, color);
        if (w > 1) {
            vline(x + w - 1, y + 1, y + h - 2, color);
        }
    }
}

void Painter::line(int x0, int y0, int x1, int y1, sf::Color color)
{
    // Each point that walkLine passes to the callback is blended.
    walkLine(x0, y0, x1, y1, [&](int x, int y) { blend(x, y, color); });
}

void Painter::gradientRect(int x, int y, int w, int h, sf::Color top, sf::Color bottom)
{
    for (int row = 0; row < h; ++row) {
        // The first row gets exactly top and the last row exactly bottom; e.g. with h = 5, row 2
        // gets t = 0.5. With h = 1 the single row is top.
        const double t = h > 1 ? static_cast<double>(row) / (h - 1) : 0.0;
        fillRect(x, y + row, w, 1, mixColor(top, bottom, t));
    }
}

void Painter::fillEllipse(double cx, double cy, double rx, double ry, sf::Color color)
{
    if (rx <= 0 || ry <= 0) {
        return;
    }
    // The box spans floor to ceil of the extent; a pixel is inside when its centre (x + 0.5, y +
    // 0.5) falls within the normalised ellipse. For cx = 36 and rx = 35, the columns tested are
    // 1..71.
    for (int y = static_cast<int>(std::floor(cy - ry)); y <= static_cast<int>(std::ceil(cy + ry)); ++y) {
        for (int x = static_cast<int>(std::floor(cx - rx)); x <= static_cast<int>(std::ceil(cx + rx)); ++x) {
            const double nx = (x + 0.5 - cx) / rx;
            const double ny = (y + 0.5 - cy) / ry;
            if (nx * nx + ny * ny <= 1.0) {
                blend(x, y, color);
            }
        }
    }
}

void Painter::ringEllipse(double cx, double cy, double rx, double ry, double thickness, sf::Color color)
{
    for (int y = static_cast<int>(std::floor(cy - ry)); y <= static_cast<int>(std::ceil(cy + ry)); ++y) {
        for (int x = static_cast<int>(std::floor(cx - rx)); x <= static_cast<int>(std::ceil(cx + rx)); ++x) {
            const double nx = (x + 0.5 - cx) / rx;
            const double ny = (y + 0.5 - cy) / ry;
            const double outer = nx * nx + ny * ny;
            // The inner ellipse is the outer one shrunk by thickness, with its radius floored at
            // 0.1. For rx = 11 and thickness 1.2 the inner radius is 9.8, so a ring about one
            // pixel wide remains at the pixel centres.
            const double ix = (x + 0.5 - cx) / std::max(0.1, rx - thickness);
            const double iy = (y + 0.5 - cy) / std::max(0.1, ry - thickness);
            if (outer <= 1.0 && ix * ix + iy * iy > 1.0) {
                blend(x, y, color);
            }
        }
    }
}

void Painter::fillPolygon(const std::vector<double>& points, sf::Color color)
{
    // A trailing odd value is ignored; fewer than three vertices draw nothing.
    const std::size_t count = points.size() / 2;
    if (count < 3) {
        return;
    }
    double minY = points[1];
    double maxY = points[1];
    for (std::size_t i = 0; i < count; ++i) {
        minY = std::min(minY, points[2 * i + 1]);
        maxY = std::max(maxY, points[2 * i + 1]);
    }
    for (int y = static_cast<int>(std::floor(minY)); y <= static_cast<int>(std::ceil(maxY)); ++y) {
        // Each row is sampled at its centre line.
        const double sampleY = y + 0.5;
        std::vector<double> crossings;
        for (std::size_t i = 0; i < count; ++i) {
            const double x0 = points[2 * i];
            const double y0 = points[2 * i + 1];
            const double x1 = points[2 * ((i + 1) % count)];
            const double y1 = points[2 * ((i + 1) % count) + 1];
            // The half-open test counts a vertex shared by two edges only once. It also never
            // matches a horizontal edge, so y1 − y0 is never zero in the division.
            if ((y0 <= sampleY && y1 > sampleY) || (y1 <= sampleY && y0 > sampleY)) {
                crossings.push_back(x0 + (sampleY - y0) * (x1 - x0) / (y1 - y0));
            }
        }
        std::sort(crossings.begin(), crossings.end());
        // Sorted crossings are taken in pairs (even-odd). A pixel is filled when its centre lies
        // between a pair; e.g. for crossings 3.2 and 6.8, x starts at ceil(2.7) = 3 and pixels
        // 3..6 are filled, since 7.5 > 6.8.
        for (std::size_t k = 0; k + 1 < crossings.size(); k += 2) {
            for (int x = static_cast<int>(std::ceil(crossings[k] - 0.5)); x + 0.5 <= crossings[k + 1]; ++x) {
                blend(x, y, color);
            }
        }
    }
}

void Painter::chamferCorners(int x, int y, int w, int h, int cut)
{
    // Row i from each edge clears cut − i pixels; cut = 3 clears 3, 2 and 1, which is six per
    // corner. set writes full transparency, and cut ≤ 0 does nothing.
    for (int i = 0; i < cut; ++i) {
        for (int j = 0; j < cut - i; ++j) {
            set(x + j, y + i, sf::Color::Transparent);
            set(x + w - 1 - j, y + i, sf::Color::Transparent);
            set(x + j, y + h - 1 - i, sf::Color::Transparent);
            set(x + w - 1 - j, y + h - 1 - i, sf::Color::Transparent);
        }
    }
}
