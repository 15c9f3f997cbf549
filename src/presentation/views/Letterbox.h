#pragma once

// The largest 16:9 rectangle that fits the window, centred, with black bars on the two other
// sides; the logical 640 x 360 screen is shown in it. Pure maths, so it can be checked without a
// window; the window code applies the results to the views and to the text registry.
namespace Qor {

// A viewport as fractions of the window: left, top, width, height.
struct ViewportRect {
    float left = 0.0f;
    float top = 0.0f;
    float width = 1.0f;
    float height = 1.0f;
};

struct Letterbox {
    ViewportRect viewport;
    // Size in pixels of the letterboxed rectangle: the window size times the viewport's
    // fractions, each truncated (a 1366 x 768 window gives 1365, not 1365.33 rounded).
    unsigned int drawableWidth = 0;
    unsigned int drawableHeight = 0;
};

// The letterbox of a window of this many pixels. All arithmetic is single precision, so the
// truncated sizes match the window code's. A window wider than 16:9 gets bars left and right,
// any other bars above and below; an exact 16:9 window gets (0, 0, 1, 1). A zero-sized window
// (minimised) gets the whole viewport and a drawable size of 0 x 0 instead of a division by zero.
Letterbox letterboxFor(unsigned int windowWidth, unsigned int windowHeight);

// The logical screen's width in design units, and the text scale: pixels per design unit.
inline constexpr float kLogicalWidth = 640.0f;
inline constexpr float kLogicalHeight = 360.0f;
float textScaleFor(unsigned int drawableWidth);

// A scroll centre in pixels at the old scale, moved so that it stands at the same place in
// design units at the new scale (the credits roll and the mission text keep their position
// across a resize). An old scale of 0 or less leaves the centre as it is.
float carriedScrollCentre(float centreY, float oldScale, float newScale);

} // namespace Qor
