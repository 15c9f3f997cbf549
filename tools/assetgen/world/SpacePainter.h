#pragma once

#include "world/Canvas.h"

#include <cstdint>

class Rng;

// Colours and shape of a nebula: dark base, glowing gas in three tones, dust lanes.
struct NebulaStyle {
    Rgba base = rgb(3, 5, 14);
    Rgba deep = rgb(24, 18, 60);
    Rgba mid = rgb(46, 70, 140);
    Rgba bright = rgb(150, 120, 200);
    float coverage = 0.5f; // 0 = wisps only, 1 = gas everywhere
    float glowGain = 1.f;  // overall brightness of the gas
    double scale = 64.0;   // pixels per noise cell of the largest octave
    std::uint32_t seed = 1;
};

// Paints an opaque nebula over the whole canvas. With periodPx > 0 the result tiles with that
// period (periodPx must be a multiple of style.scale).
void paintNebula(Canvas& canvas, const NebulaStyle& style, int periodPx = 0);
// As paintNebula, but only the gas, layered over what is there; `weight` (per pixel 0..1, or null
// for everywhere) fades the layer in and out.
void paintNebulaLayer(Canvas& canvas, const NebulaStyle& style, int periodPx, float (*weight)(int, int, void*),
                      void* context);

// One star: a single pixel for faint ones, a small cross for bright ones, long spikes for the brightest.
void paintStar(Canvas& canvas, int x, int y, const Rgba& colour, float brightness);
// Scatters `count` stars with natural colours; stars keep `margin` pixels from the edges.
void paintStars(Canvas& canvas, Rng& rng, int count, int margin = 0, float brightnessScale = 1.f);
// A colour a real star might have: mostly white, some blue, yellow and red.
Rgba starColour(Rng& rng);
