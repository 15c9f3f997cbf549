#pragma once

// The grey levels of the end screen's fades, as functions of the seconds since the phase began.
// A grey level g tints the ending picture (g, g, g): 0 shows black, 255 the picture itself.
namespace EndFade {

// How long each phase lasts.
inline constexpr double kFadeInSeconds = 1.5;
inline constexpr double kHoldSeconds = 0.5;
inline constexpr double kFadeOutSeconds = 1.5;

// Brightening from black: 170 per second, truncated, and the full picture from 1.5 s on.
int fadeInGrey(double seconds);

// Darkening to black: 255 less 170 per second, truncated. The loop that draws the fade may read
// the clock a little after 1.5 s, so the level is held at 0 rather than wrapping into a flash.
int fadeOutGrey(double seconds);

} // namespace EndFade
