/*
 * Turns elapsed seconds into a grey level from 0 to 255 at 170 per second, rising for the fade in
 * and falling for the fade out, clamped at both ends.
 */
#include "screens/end/EndFade.h"

#include <algorithm>

namespace EndFade {

namespace {
constexpr double kGreyPerSecond = 170.0;
constexpr int kFullGrey = 255;

int clampGrey(double grey)
{
    return std::clamp(static_cast<int>(grey), 0, kFullGrey);
}
} // namespace

int fadeInGrey(double seconds)
{
    if (seconds >= kFadeInSeconds) {
        return kFullGrey;
    }
    return clampGrey(kGreyPerSecond * seconds);
}

int fadeOutGrey(double seconds)
{
    return clampGrey(kFullGrey - kGreyPerSecond * seconds);
}

} // namespace EndFade
