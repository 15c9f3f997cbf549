/*
 * Renders space backdrops into a Canvas: nebula gas built from three fractal noise fields, and
 * scattered stars. nebulaColour turns one pixel position into a gas colour whose alpha is the gas
 * amount. paintNebula writes that colour opaque over every pixel, while paintNebulaLayer blends it
 * over what is already there, scaled by an optional per-pixel weight. Both seed their Noise
 * objects the same way, so equal seeds give equal gas. paintStars draws position, brightness and
 * colour from the caller's Rng and hands each star to paintStar.
 */
#include "world/SpacePainter.h"

#include "common/Noise.h"
#include "common/Rng.h"

#include <algorithm>
#include <cmath>

namespace {
float smoothstep(float e0, float e1, float x)
{
    const float t = std::clamp((x - e0) / (e1 - e0), 0.f, 1.f);
    return t * t * (3.f - 2.f * t);
}

Rgba nebulaColour(const NebulaStyle& s, const Noise& shape, const Noise& tone, const Noise& dust, double x, double y,
                  int period)
{
    // Passed to the noise as its wrap period in cells, so the gas tiles. For example, period 256
    // with scale 64 gives 4 cells, and the dust lanes, at double frequency, use 8.
    const int cells = period > 0 ? static_cast<int>(std::lround(period / s.scale)) : 0;
    const double u = x / s.scale;
    const double v = y / s.scale;
    const float gas = static_cast<float>(shape.fractal(u, v, 5, 0.55, cells));
    const float t = static_cast<float>(tone.fractal(u * 1.0 + 7.3, v * 1.0 + 2.1, 4, 0.5, cells));
    const float lane = static_cast<float>(dust.fractal(u * 2.0, v * 2.0, 4, 0.5, cells * 2));
    // Coverage 0.5 gives threshold 0.47: gas below it adds nothing, and density is full from 0.75
    // up.
    const float threshold = 0.62f - 0.3f * s.coverage;
    float density = smoothstep(threshold, threshold + 0.28f, gas);
    // Dust lanes can only dim the gas, down to 55% of its density.
    density *= 0.55f + 0.45f * smoothstep(0.35f, 0.6f, lane);
    // Tone picks between the three gas colours; the dense cores take the bright tone.
    Rgba gasColour = mix(s.deep, s.mid, smoothstep(0.3f, 0.65f, t));
    gasColour = mix(gasColour, s.bright, smoothstep(0.55f, 1.f, density) * smoothstep(0.45f, 0.8f, t));
    const float amount = std::clamp(density * s.glowGain, 0.f, 1.f);
    Rgba out = mix(s.base, gasColour, amount);
    // Alpha carries the gas amount so that paintNebulaLayer can blend by it.
    out.a = amount;
    return out;
}
} // namespace

void paintNebula(Canvas& canvas, const NebulaStyle& style, int periodPx)
{
    const Noise shape(style.seed);
    const Noise tone(style.seed * 31u + 7u);
    const Noise dust(style.seed * 131u + 3u);
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            Rgba c = nebulaColour(style, shape, tone, dust, x, y, periodPx);
            c.a = 1.f;
            canvas.at(x, y) = c;
        }
    }
}

void paintNebulaLayer(Canvas& canvas, const NebulaStyle& style, int periodPx, float (*weight)(int, int, void*),
                      void* context)
{
    const Noise shape(style.seed);
    const Noise tone(style.seed * 31u + 7u);
    const Noise dust(style.seed * 131u + 3u);
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            const float w = weight != nullptr ? weight(x, y, context) : 1.f;
            // Pixels with zero weight skip the noise work and keep their colour.
            if (w <= 0.f) {
                continue;
            }
            Rgba c = nebulaColour(style, shape, tone, dust, x, y, periodPx);
            const float a = c.a * w;
            c.a = 1.f;
            canvas.blend(x, y, c, a);
        }
    }
}

void paintStar(Canvas& canvas, int x, int y, const Rgba& colour, float brightness)
{
    // The centre pixel is capped at 1; anything above feeds the cross and spikes. With b = 1, each
    // cross arm gets 0.3.
    const float b = std::clamp(brightness, 0.f, 1.5f);
    canvas.addLight(x, y, colour, std::min(1.f, b));
    if (b > 0.7f) {
        const float arm = (b - 0.5f) * 0.6f;
        canvas.addLight(x - 1, y, colour, arm);
        canvas.addLight(x + 1, y, colour, arm);
        canvas.addLight(x, y - 1, colour, arm);
        canvas.addLight(x, y + 1, colour, arm);
    }
    if (b > 1.15f) {
        // With b = 1.3, each spike pixel gets 0.15.
        const float spike = (b - 1.f) * 0.5f;
        canvas.addLight(x - 2, y, colour, spike);
        canvas.addLight(x + 2, y, colour, spike);
        canvas.addLight(x, y - 2, colour, spike);
        canvas.addLight(x, y + 2, colour, spike);
    }
}

Rgba starColour(Rng& rng)
{
    const double pick = rng.uniform();
    if (pick < 0.55) {
        return rgb(235, 238, 255);
    }
    if (pick < 0.75) {
        return rgb(160, 190, 255);
    }
    if (pick < 0.9) {
        return rgb(255, 226, 170);
    }
    return rgb(255, 160, 130);
}

void paintStars(Canvas& canvas, Rng& rng, int count, int margin, float brightnessScale)
{
    for (int i = 0; i < count; ++i) {
        // Positions lie between margin and width − 1 − margin.
        const int x = rng.between(margin, canvas.width() - 1 - margin);
        const int y = rng.between(margin, canvas.height() - 1 - margin);
        const double roll = rng.uniform();
        // Most stars are faint; a few are bright enough for a cross or spikes.
        float brightness = static_cast<float>(0.18 + 0.45 * roll * roll);
        if (rng.chance(0.04)) {
            brightness = static_cast<float>(rng.range(0.8, 1.3));
        }
        paintStar(canvas, x, y, starColour(rng), brightness * brightnessScale);
    }
}
