/*
 * Fade bookkeeping shared by every track. Each setter keeps the two flags exclusive, then restarts
 * the fade clock and notes the starting volume, even when the fade is switched off.
 */
#include "presentation/resources/audio/MusicTrack.h"

void MusicTrack::setFadeOut(bool on, float seconds, float level)
{
    fadeOut = on;
    if (on) {
        fadeIn = false;
    }
    startFade(seconds, level);
}

void MusicTrack::setFadeIn(bool on, float seconds, float level)
{
    fadeIn = on;
    if (on) {
        fadeOut = false;
    }
    startFade(seconds, level);
}

void MusicTrack::startFade(float seconds, float level)
{
    currentFadeTime = 0.0f;
    fadeTime = seconds;
    fadeLevel = level;
    // getVolume is virtual, so the track answers with the volume it stored.
    currentFadeVolume = getVolume();
}
