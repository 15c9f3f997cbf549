#pragma once

namespace Qor {
// The text scale for the shared views' current drawable size: views rescaled from the old scale
// to the new one, every registered text resized.
void rescaleToDrawableSize();
// A window of `width` x `height` pixels: the letterbox onto the shared views, then the rescale.
void applyWindowSize(unsigned width, unsigned height);
} // namespace Qor
