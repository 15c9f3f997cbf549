#include "presentation/text/TextScaling.h"

namespace Qor {

namespace {
float effectiveSize(float size, float defaultSize)
{
    return size == kDefaultDesignSizeMarker ? defaultSize : size;
}
} // namespace

unsigned int scaledCharacterSize(float size, float defaultSize, float scale)
{
    // Kept in named floats so the arithmetic stays in single precision, as the sizes were tuned.
    const float product = effectiveSize(size, defaultSize) * scale;
    const float rounded = product + 0.5f;
    const int pixels = static_cast<int>(rounded);
    return pixels < 0 ? 0u : static_cast<unsigned int>(pixels);
}

int scaledCoordinate(int value, float scale)
{
    const float product = static_cast<float>(value) * scale;
    const float rounded = value >= 0 ? product + 0.5f : product - 0.5f;
    return static_cast<int>(rounded);
}

int unscaledCharacterSize(float size, float defaultSize)
{
    return static_cast<int>(effectiveSize(size, defaultSize));
}

} // namespace Qor
