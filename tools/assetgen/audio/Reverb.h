#pragma once

#include "audio/StereoSignal.h"

#include <vector>

// A Schroeder-Moorer reverb: eight damped combs in parallel, then four all-passes, per channel,
// with slightly different lengths left and right for width. `size` stretches every delay line
// (1 = a mid-sized room, 1.6 = a hall); `decay` in [0, 1) is the comb feedback headroom.
class Reverb {
public:
    Reverb(double size, double decay, double damping);

    // Adds the reverberated `send` into `out`, scaled by `wet`.
    void process(const StereoSignal& send, StereoSignal& out, float wet);

private:
    struct Comb {
        std::vector<float> line;
        std::size_t index = 0;
        float store = 0.0f;
    };
    struct AllPass {
        std::vector<float> line;
        std::size_t index = 0;
    };
    struct Channel {
        std::vector<Comb> combs;
        std::vector<AllPass> allPasses;
    };

    float processChannel(Channel& channel, float input);

    Channel left;
    Channel right;
    float feedback;
    float damping;
};
