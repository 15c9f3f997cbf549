#pragma once

// Turning design units (the 640 x 360 logical screen) into pixels of the letterboxed area for
// texts. Texts are rasterised at their real pixel size, so the size and the position are scaled
// here instead of through a view transform. Every recomputation starts from the design values,
// so scale changes never accumulate rounding.
namespace Qor {

// The size a text is drawn at when its design size is -1.
inline constexpr float kDefaultDesignSizeMarker = -1.0f;

// Pixel character size: int(size x scale + 0.5) in single precision, truncated toward zero,
// where size -1 stands for `defaultSize`. Default 7.5 gives 8 at scale 1, 15 at 2, 23 at 3.
// A result below zero (no caller passes such a size) gives 0 rather than a huge unsigned size.
unsigned int scaledCharacterSize(float size, float defaultSize, float scale);

// Pixel coordinate: int(v x scale + 0.5) for v >= 0 and int(v x scale - 0.5) for v < 0, so a
// half goes to the larger magnitude (at scale 1.5, 3 gives 5 and -3 gives -5).
int scaledCoordinate(int value, float scale);

// The design size reported back: the stored size, or the default when it is -1, truncated
// (a default-size text answers 7; 12.9 answers 12).
int unscaledCharacterSize(float size, float defaultSize);

} // namespace Qor
