/*
 * Computes the letterbox viewport and drawable size, the text scale, and a scroll centre carried
 * across a change of scale. Example: 1366 x 768 gives heightShare 1 and top 0, widthShare about
 * 0.99951, so the bars go left and right and the width truncates to 1365.
 */
#include "presentation/views/Letterbox.h"

#include <algorithm>

namespace Qor {

Letterbox letterboxFor(unsigned int windowWidth, unsigned int windowHeight)
{
    Letterbox box;
    if (windowWidth == 0 || windowHeight == 0) {
        return box;
    }
    const float w = static_cast<float>(windowWidth);
    const float h = static_cast<float>(windowHeight);

    const float heightShare = std::min(1.0f, (w / 16.0f * 9.0f) / h);
    const float top = std::max(0.0f, (1.0f - heightShare) / 2.0f);
    const float widthShare = std::min(1.0f, (h / 9.0f * 16.0f) / w);
    const float left = std::max(0.0f, (1.0f - widthShare) / 2.0f);

    // When the window is exactly 16:9, left and top are both 0 and the else branch yields the full
    // viewport.
    if (left > top) {
        box.viewport = ViewportRect{left, 0.0f, widthShare, 1.0f};
    } else {
        box.viewport = ViewportRect{0.0f, top, 1.0f, heightShare};
    }
    const float drawableWidth = w * box.viewport.width;
    const float drawableHeight = h * box.viewport.height;
    box.drawableWidth = static_cast<unsigned int>(drawableWidth);
    box.drawableHeight = static_cast<unsigned int>(drawableHeight);
    return box;
}

float textScaleFor(unsigned int drawableWidth)
{
    // A drawable width of 1280 gives 2 pixels per design unit.
    return static_cast<float>(drawableWidth) / kLogicalWidth;
}

float carriedScrollCentre(float centreY, float oldScale, float newScale)
{
    // This guard avoids dividing by a zero scale.
    if (oldScale <= 0.0f) {
        return centreY;
    }
    return centreY / oldScale * newScale;
}

} // namespace Qor
