/*
 * Paints the scene pieces onto a Canvas, most of them by filling shapes or overwriting whole rows.
 * Order matters: sea reads rows above its waterline, so whatever is painted there first is what
 * the water reflects, and vignette scales every pixel already on the canvas. ground returns the
 * ridge row it picked for each column.
 */
#include "world/ScenePainter.h"

#include "common/Noise.h"

#include <algorithm>
#include <cmath>

namespace scene {

void sky(Canvas& canvas, const Rgba& top, const Rgba& bottom, int y0, int y1)
{
    for (int y = y0; y <= y1; ++y) {
        // t runs from 0 at y0 to 1 at y1, e.g. y0=10, y1=20, y=15 gives 0.5; the max(1, …) keeps a
        // single-row sky (y0 == y1) from dividing by zero.
        const float t = static_cast<float>(y - y0) / static_cast<float>(std::max(1, y1 - y0));
        Rgba c = mix(top, bottom, t);
        c.a = 1.f;
        for (int x = 0; x < canvas.width(); ++x) {
            // y0..y1 may reach past the canvas, so rows outside it are skipped.
            if (canvas.inside(x, y)) {
                canvas.at(x, y) = c;
            }
        }
    }
}

std::vector<int> ground(Canvas& canvas, int baseY, float amplitude, float wavelength, const Rgba& top,
                        const Rgba& bottom, std::uint32_t seed)
{
    const Noise n(seed);
    std::vector<int> ridge(static_cast<size_t>(canvas.width()));
    for (int x = 0; x < canvas.width(); ++x) {
        // Subtracting 0.5 lets the ridge wander both above and below baseY; with h = 0.25 and
        // amplitude 10 the ridge sits 5 rows lower than baseY, and if fractal stays within 0..1
        // the ridge stays within baseY ± amplitude.
        const float h = static_cast<float>(n.fractal(x / wavelength, 0.5, 4)) - 0.5f;
        ridge[static_cast<size_t>(x)] = baseY + static_cast<int>(h * amplitude * 2.f);
        for (int y = ridge[static_cast<size_t>(x)]; y < canvas.height(); ++y) {
            const float t = static_cast<float>(y - ridge[static_cast<size_t>(x)]) /
                            static_cast<float>(std::max(1, canvas.height() - ridge[static_cast<size_t>(x)]));
            // sqrt makes the colour change fast just under the ridge and slowly further down: t =
            // 0.25 already mixes halfway.
            Rgba c = mix(top, bottom, std::sqrt(t));
            if (y == ridge[static_cast<size_t>(x)]) {
                c = mix(c, rgb(255, 255, 255), 0.12f); // rim light on the ridge
            }
            c.a = 1.f;
            canvas.blend(x, y, c);
        }
    }
    return ridge;
}

void figure(Canvas& canvas, int x, int footY, int height, const Rgba& colour)
{
    // Head is a fifth of the height, at least 1. For height 10: head 2, body 8, torso rows
    // footY-8..footY-5, legs from footY-3 at x-1 and x+1; below height 10 the right leg moves one
    // column left so short figures keep their legs together.
    const int head = std::max(1, height / 5);
    const int body = height - head;
    canvas.fillCircle(static_cast<float>(x) + 0.5f, static_cast<float>(footY - body - head / 2) + 0.5f,
                      static_cast<float>(head) * 0.6f, colour);
    canvas.fillRect(x - std::max(1, height / 8), footY - body, std::max(2, height / 4), body * 6 / 10, colour);
    canvas.fillRect(x - std::max(1, height / 10), footY - body * 4 / 10, 1, body * 4 / 10, colour);
    canvas.fillRect(x + std::max(1, height / 10) - (height < 10 ? 1 : 0), footY - body * 4 / 10, 1, body * 4 / 10,
                    colour);
}

void tower(Canvas& canvas, int x, int baseY, int width, int height, const Rgba& colour, bool lit)
{
    // A trapezoid: full width at the base, narrowing to the middle half (width/4 to 3·width/4) at
    // the top.
    canvas.fillPolygon({static_cast<float>(x), static_cast<float>(baseY), static_cast<float>(x + width),
                        static_cast<float>(baseY), static_cast<float>(x + width * 3 / 4),
                        static_cast<float>(baseY - height), static_cast<float>(x + width / 4),
                        static_cast<float>(baseY - height)},
                       colour);
    // A crown ledge two rows above the top, one pixel wider than the top on each side, then a
    // 4-row mast above it.
    canvas.fillRect(x + width / 4 - 1, baseY - height - 2, width / 2 + 2, 2, colour);
    canvas.fillRect(x + width / 2, baseY - height - 6, 1, 4, colour);
    // A one-column highlight on the left edge.
    canvas.fillRect(x, baseY - height, 1, height, mix(colour, rgb(255, 255, 255), 0.15f));
    if (lit) {
        // Windows every 5 rows down the centre column, stopping short of the base.
        for (int y = baseY - height + 4; y < baseY - 2; y += 5) {
            canvas.blend(x + width / 2, y, rgb(230, 245, 255));
        }
        canvas.glow(static_cast<float>(x + width / 2), static_cast<float>(baseY - height - 6), 5.f,
                    rgb(220, 240, 255), 0.8f);
    }
}

void hut(Canvas& canvas, int x, int baseY, int width, int height, const Rgba& colour, bool lit)
{
    canvas.fillEllipse(static_cast<float>(x) + static_cast<float>(width) / 2.f, static_cast<float>(baseY),
                       static_cast<float>(width) / 2.f, static_cast<float>(height), colour);
    canvas.fillRect(x, baseY, width, 1, scaled(colour, 0.7f));
    if (lit) {
        const int dx = x + width / 2 - 1;
        // The door is 2 pixels wide and half the hut's height, standing on baseY.
        canvas.fillRect(dx, baseY - height / 2, 2, height / 2, rgb(255, 200, 110));
        canvas.glow(static_cast<float>(dx) + 1.f, static_cast<float>(baseY - height / 4), static_cast<float>(height) * 1.2f,
                    rgb(255, 170, 80), 0.45f);
    }
}

void sea(Canvas& canvas, int y0, const Rgba& near, const Rgba& far, std::uint32_t seed)
{
    const Noise n(seed);
    for (int y = y0; y < canvas.height(); ++y) {
        const float t = static_cast<float>(y - y0) / static_cast<float>(std::max(1, canvas.height() - y0));
        for (int x = 0; x < canvas.width(); ++x) {
            // Mirror the sky above the waterline, broken into horizontal ripples.
            const int mirrorY = y0 - (y - y0) - 1;
            // Rows mirrored past the top of the canvas reflect the far colour.
            Rgba reflected = canvas.inside(x, mirrorY) ? canvas.at(x, mirrorY) : far;
            const float ripple = static_cast<float>(n.value(x / 9.0, y * 0.9));
            Rgba water = mix(far, near, t);
            // The reflection weight is 0.35 at the waterline and fades to nothing at the bottom;
            // where ripple is 0.45 or less it drops to 40%, which makes the broken bands.
            Rgba c = mix(water, reflected, 0.35f * (1.f - t) * (ripple > 0.45f ? 1.f : 0.4f));
            c.a = 1.f;
            canvas.at(x, y) = c;
        }
    }
}

void vignette(Canvas& canvas, float strength)
{
    const float cx = static_cast<float>(canvas.width()) / 2.f;
    const float cy = static_cast<float>(canvas.height()) / 2.f;
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            const float dx = (static_cast<float>(x) - cx) / cx;
            const float dy = (static_cast<float>(y) - cy) / cy;
            // dx and dy are -1..1 from the centre, so dx²+dy² reaches 2 in the corners. Pixels
            // with dx²+dy² under 0.2 are untouched; a corner keeps 1 - 0.9·strength of its colour,
            // e.g. 0.55 at strength 0.5. Alpha is kept.
            const float k = 1.f - strength * std::clamp((dx * dx + dy * dy) * 0.5f - 0.1f, 0.f, 1.f);
            Rgba& p = canvas.at(x, y);
            p = {p.r * k, p.g * k, p.b * k, p.a};
        }
    }
}

} // namespace scene
