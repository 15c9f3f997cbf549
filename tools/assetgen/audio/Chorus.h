#pragma once

#include "audio/StereoSignal.h"

// Thickens a signal with a copy read through a slowly wobbling delay, the two sides wobbling in
// opposite phase so pads spread across the stereo field.
class Chorus {
public:
    Chorus(double baseDelayMs, double depthMs, double rateHz, float mix);

    void process(StereoSignal& signal) const;

private:
    double baseDelay;
    double depth;
    double rate;
    float mix;
};
