/*
 * A float RGBA raster, with the colour helpers and drawing primitives used by the asset painters.
 * Every shape reduces to per-pixel calls to blend (alpha compositing) or, for glows, addLight.
 * Off-canvas coordinates are dropped there, so callers may draw past the edges. toImage rounds the
 * floats to an 8-bit SFML image for saving.
 */
#include "world/Canvas.h"

#include "common/LineWalk.h"

#include <algorithm>
#include <cmath>

namespace {
float clamp01(float v) { return std::clamp(v, 0.f, 1.f); }
} // namespace

Rgba rgb(int r, int g, int b, int a)
{
    // Channels are divided by 255; for example, rgb(0, 0, 0, 60) gives alpha ≈ 0.235.
    return {static_cast<float>(r) / 255.f, static_cast<float>(g) / 255.f, static_cast<float>(b) / 255.f,
            static_cast<float>(a) / 255.f};
}

Rgba mix(const Rgba& from, const Rgba& to, float t)
{
    // t is not clamped, so values outside 0 to 1 extrapolate. Alpha is interpolated as well.
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

Rgba scaled(const Rgba& c, float factor) { return {c.r * factor, c.g * factor, c.b * factor, c.a}; }

Rgba withAlpha(const Rgba& c, float alpha) { return {c.r, c.g, c.b, alpha}; }

// Standard Rec. 601 luma weights.
float luminance(const Rgba& c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }

// width * height is multiplied as int before the cast to size_t.
Canvas::Canvas(int width, int height, Rgba fill)
    : w(width), h(height), pixels(static_cast<size_t>(width * height), fill)
{
}

void Canvas::blend(int x, int y, const Rgba& c, float opacity)
{
    if (!inside(x, y)) {
        return;
    }
    // The colour's own alpha is scaled by opacity and clamped, so an opacity above 1 cannot push
    // alpha past 1.
    const float a = clamp01(c.a * opacity);
    if (a <= 0.f) {
        return;
    }
    Rgba& d = at(x, y);
    // Source-over with straight (non-premultiplied) colours. For alpha 0.5 over an opaque pixel,
    // outA = 1 and the result is the average of the two colours. Over a transparent pixel, the
    // result is simply the colour with alpha a.
    const float outA = a + d.a * (1.f - a);
    if (outA <= 0.f) {
        return;
    }
    d.r = (c.r * a + d.r * d.a * (1.f - a)) / outA;
    d.g = (c.g * a + d.g * d.a * (1.f - a)) / outA;
    d.b = (c.b * a + d.b * d.a * (1.f - a)) / outA;
    d.a = outA;
}

void Canvas::addLight(int x, int y, const Rgba& c, float amount)
{
    if (!inside(x, y) || amount <= 0.f) {
        return;
    }
    Rgba& d = at(x, y);
    if (d.a <= 0.f) {
        // Light over empty space becomes a translucent pixel of the light's own colour.
        d = {clamp01(c.r), clamp01(c.g), clamp01(c.b), clamp01(amount)};
        return;
    }
    // Mix toward the light where the pixel is see-through, add where it is solid.
    const float newA = std::max(d.a, clamp01(amount));
    const float share = d.a / newA;
    d.r = clamp01(d.r * share + c.r * (1.f - share) + c.r * amount * share);
    d.g = clamp01(d.g * share + c.g * (1.f - share) + c.g * amount * share);
    d.b = clamp01(d.b * share + c.b * (1.f - share) + c.b * amount * share);
    d.a = newA;
}

void Canvas::fillRect(int x, int y, int rw, int rh, const Rgba& c)
{
    // A width or height of zero or less draws nothing; clipping happens in blend.
    for (int j = y; j < y + rh; ++j) {
        for (int i = x; i < x + rw; ++i) {
            blend(i, j, c);
        }
    }
}

void Canvas::fillCircle(float cx, float cy, float r, const Rgba& c) { fillEllipse(cx, cy, r, r, c); }

void Canvas::fillEllipse(float cx, float cy, float rx, float ry, const Rgba& c)
{
    if (rx <= 0.f || ry <= 0.f) {
        return;
    }
    const int x0 = static_cast<int>(std::floor(cx - rx));
    const int x1 = static_cast<int>(std::ceil(cx + rx));
    const int y0 = static_cast<int>(std::floor(cy - ry));
    const int y1 = static_cast<int>(std::ceil(cy + ry));
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const float dx = (static_cast<float>(x) + 0.5f - cx) / rx;
            const float dy = (static_cast<float>(y) + 0.5f - cy) / ry;
            // Only pixels whose centres fall inside the ellipse are filled; the floor and ceil
            // bounds just limit which pixels are tested.
            if (dx * dx + dy * dy <= 1.f) {
                blend(x, y, c);
            }
        }
    }
}

void Canvas::fillPolygon(const std::vector<float>& xy, const Rgba& c)
{
    // xy holds flattened x, y pairs; a trailing odd value is ignored.
    const size_t n = xy.size() / 2;
    if (n < 3) {
        return;
    }
    float minY = xy[1];
    float maxY = xy[1];
    for (size_t i = 0; i < n; ++i) {
        minY = std::min(minY, xy[2 * i + 1]);
        maxY = std::max(maxY, xy[2 * i + 1]);
    }
    // Scanline fill sampled at pixel centres (even-odd rule).
    for (int y = static_cast<int>(std::floor(minY)); y <= static_cast<int>(std::ceil(maxY)); ++y) {
        const float sy = static_cast<float>(y) + 0.5f;
        std::vector<float> crossings;
        for (size_t i = 0; i < n; ++i) {
            const float ax = xy[2 * i];
            const float ay = xy[2 * i + 1];
            const float bx = xy[2 * ((i + 1) % n)];
            const float by = xy[2 * ((i + 1) % n) + 1];
            // This half-open test counts a vertex lying on the scanline only once and never
            // matches a horizontal edge, so there is no division by zero.
            if ((ay <= sy && by > sy) || (by <= sy && ay > sy)) {
                crossings.push_back(ax + (sy - ay) / (by - ay) * (bx - ax));
            }
        }
        std::sort(crossings.begin(), crossings.end());
        for (size_t k = 0; k + 1 < crossings.size(); k += 2) {
            // The first and last pixels whose centres lie between the paired crossings. For
            // example, crossings 10.2 and 20.7 fill pixels 10 to 20.
            const int xa = static_cast<int>(std::ceil(crossings[k] - 0.5f));
            const int xb = static_cast<int>(std::floor(crossings[k + 1] - 0.5f));
            for (int x = xa; x <= xb; ++x) {
                blend(x, y, c);
            }
        }
    }
}

void Canvas::line(int x0, int y0, int x1, int y1, const Rgba& c, float opacity)
{
    walkLine(x0, y0, x1, y1, [&](int x, int y) { blend(x, y, c, opacity); });
}

void Canvas::glow(float cx, float cy, float radius, const Rgba& c, float strength)
{
    const int x0 = static_cast<int>(std::floor(cx - radius));
    const int x1 = static_cast<int>(std::ceil(cx + radius));
    const int y0 = static_cast<int>(std::floor(cy - radius));
    const int y1 = static_cast<int>(std::ceil(cy + radius));
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const float dx = static_cast<float>(x) + 0.5f - cx;
            const float dy = static_cast<float>(y) + 0.5f - cy;
            const float d = std::sqrt(dx * dx + dy * dy) / radius;
            if (d < 1.f) {
                // Quadratic falloff: half way out (d = 0.5), the light is a quarter of strength.
                const float fall = (1.f - d) * (1.f - d);
                addLight(x, y, c, strength * fall);
            }
        }
    }
}

void Canvas::outline(const Rgba& c, float alphaThreshold)
{
    // The solid mask is taken before any outline pixel is written, so new outline pixels never
    // count as solid. Without it, the outline would keep spreading.
    std::vector<char> solid(static_cast<size_t>(w * h), 0);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            solid[static_cast<size_t>(y * w + x)] = at(x, y).a >= alphaThreshold ? 1 : 0;
        }
    }
    auto isSolid = [&](int x, int y) { return inside(x, y) && solid[static_cast<size_t>(y * w + x)] != 0; };
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (isSolid(x, y)) {
                continue;
            }
            // Four-neighbour test; pixels beyond the canvas count as not solid.
            if (isSolid(x - 1, y) || isSolid(x + 1, y) || isSolid(x, y - 1) || isSolid(x, y + 1)) {
                at(x, y) = c;
            }
        }
    }
}

void Canvas::draw(const Canvas& src, int x, int y, float opacity)
{
    for (int j = 0; j < src.height(); ++j) {
        for (int i = 0; i < src.width(); ++i) {
            blend(x + i, y + j, src.at(i, j), opacity);
        }
    }
}

void Canvas::desaturate(float brightness)
{
    for (Rgba& p : pixels) {
        const float l = luminance(p) * brightness;
        // Grey with a slight blue cast. Channels may exceed 1 here and are clamped only in
        // toImage.
        p = {l * 0.92f, l * 0.97f, l * 1.05f, p.a};
    }
}

sf::Image Canvas::toImage() const
{
    sf::Image image;
    image.create(static_cast<unsigned>(w), static_cast<unsigned>(h), sf::Color::Transparent);
    auto to8 = [](float v) { return static_cast<sf::Uint8>(std::lround(clamp01(v) * 255.f)); };
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const Rgba& p = at(x, y);
            // Fully transparent pixels are written as all zeros, so no leftover colour is stored
            // under zero alpha.
            if (p.a <= 0.f) {
                image.setPixel(static_cast<unsigned>(x), static_cast<unsigned>(y), sf::Color(0, 0, 0, 0));
                continue;
            }
            image.setPixel(static_cast<unsigned>(x), static_cast<unsigned>(y),
                           sf::Color(to8(p.r), to8(p.g), to8(p.b), to8(p.a)));
        }
    }
    return image;
}
