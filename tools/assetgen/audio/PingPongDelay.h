#pragma once

#include "audio/StereoSignal.h"

#include <vector>

// A stereo echo whose repeats alternate between the sides; each repeat is darkened a little so the
// tail melts into the reverb instead of ringing.
class PingPongDelay {
public:
    PingPongDelay(double delaySeconds, float feedback, float tone);

    // Adds the echoes of `send` into `out`, scaled by `wet`.
    void process(const StereoSignal& send, StereoSignal& out, float wet);

private:
    std::vector<float> lineLeft;
    std::vector<float> lineRight;
    std::size_t index = 0;
    float feedback;
    float tone;
    float lowLeft = 0.0f;
    float lowRight = 0.0f;
};
