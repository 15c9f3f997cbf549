#pragma once

#include "audio/StereoSignal.h"

#include <vector>

// Level tools applied before a sound is written: fades, loop seams, peak and loudness targets.
namespace Mastering {

float peak(const std::vector<float>& samples);
double rms(const std::vector<float>& samples);

void scale(StereoSignal& signal, float gain);
void fadeIn(std::vector<float>& samples, double seconds);
void fadeOut(std::vector<float>& samples, double seconds);

// Scales so the louder channel peaks at `peakDb` dBFS.
void normalisePeak(StereoSignal& signal, double peakDb, bool stereo);

// Scales to `rmsDb` dBFS loudness, then rides the gain down around any peak that would pass
// `ceilingDb` (a smooth limiter with look-ahead), so tracks sit at one loudness without clipping.
void normaliseLoudness(StereoSignal& signal, double rmsDb, double ceilingDb);

// Turns a signal rendered `seamSeconds` longer than wanted into a seamless loop: the extra tail is
// cross-faded (equal power) over the head, and the signal is cut to its wanted length, so the last
// sample flows into the first.
void makeLoop(std::vector<float>& samples, double seamSeconds);

} // namespace Mastering
