#pragma once

#include "world/Canvas.h"

#include <cstdint>
#include <vector>

// Building blocks of the painted scenes: skies, ground lines, settlements, towers and people.
namespace scene {

// Vertical gradient over rows y0..y1 (inclusive), opaque.
void sky(Canvas& canvas, const Rgba& top, const Rgba& bottom, int y0, int y1);
// Fills everything below a noisy ridge line around baseY; returns the ridge height per column.
std::vector<int> ground(Canvas& canvas, int baseY, float amplitude, float wavelength, const Rgba& top,
                        const Rgba& bottom, std::uint32_t seed);
// A standing person, seen from afar, feet at (x, footY).
void figure(Canvas& canvas, int x, int footY, int height, const Rgba& colour);
// A slender tower with a crown; lit windows when lit.
void tower(Canvas& canvas, int x, int baseY, int width, int height, const Rgba& colour, bool lit);
// A small domed hut with a glowing door or window.
void hut(Canvas& canvas, int x, int baseY, int width, int height, const Rgba& colour, bool lit);
// Water from row y0 down with the reflections of whatever light is above.
void sea(Canvas& canvas, int y0, const Rgba& near, const Rgba& far, std::uint32_t seed);
// Darkens toward the corners so the eye rests on the middle.
void vignette(Canvas& canvas, float strength);

} // namespace scene
