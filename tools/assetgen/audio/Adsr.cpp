#include "audio/Adsr.h"

#include <algorithm>

double Adsr::levelWhileHeld(double t) const
{
    if (t < attack) {
        return t / attack;
    }
    if (t < attack + decay) {
        return 1.0 - (1.0 - sustain) * (t - attack) / decay;
    }
    return sustain;
}

double Adsr::at(double t, double holdSeconds) const
{
    if (t < 0.0) {
        return 0.0;
    }
    if (t < holdSeconds) {
        return levelWhileHeld(t);
    }
    // Release from wherever the note was when it was let go, so short notes do not jump.
    const double releasedFrom = levelWhileHeld(holdSeconds);
    const double intoRelease = t - holdSeconds;
    return intoRelease >= release ? 0.0 : releasedFrom * (1.0 - intoRelease / release);
}
