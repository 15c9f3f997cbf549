/*
 * Chorus mixes each channel with a copy of itself read through a delay that a sine wobbles around
 * a base length. The constructor turns milliseconds into frames and hertz into cycles per frame.
 * process() then works on copies of the dry channels, reading between samples with linear
 * interpolation.
 */
#include "audio/Chorus.h"

#include "audio/Oscillators.h"

#include <cmath>
#include <vector>

// Stored in frames and cycles per frame. For example, baseDelayMs 14 becomes 14 * sampleRate /
// 1000 frames.
Chorus::Chorus(double baseDelayMs, double depthMs, double rateHz, float mix)
    : baseDelay(baseDelayMs * Osc::sampleRate / 1000.0), depth(depthMs * Osc::sampleRate / 1000.0),
      rate(rateHz / Osc::sampleRate), mix(mix)
{
}

void Chorus::process(StereoSignal& signal) const
{
    // The delayed reads must see the unprocessed input, not samples the loop has already
    // overwritten.
    const std::vector<float> dryLeft = signal.left;
    const std::vector<float> dryRight = signal.right;
    // Before the start it reads silence, and the last sample's missing neighbour counts as 0.
    // Position 10.25 gives line[10] + 0.25 * (line[11] - line[10]).
    auto readAt = [](const std::vector<float>& line, double position) {
        if (position < 0.0) {
            return 0.0f;
        }
        const auto index = static_cast<std::size_t>(position);
        const float frac = static_cast<float>(position - static_cast<double>(index));
        const float next = index + 1 < line.size() ? line[index + 1] : 0.0f;
        return line[index] + (next - line[index]) * frac;
    };
    double phase = 0.0;
    for (std::size_t i = 0; i < signal.frames(); ++i) {
        const double wobble = Osc::sine(phase) * depth;
        const double now = static_cast<double>(i);
        signal.left[i] = dryLeft[i] * (1.0f - mix) + readAt(dryLeft, now - baseDelay - wobble) * mix;
        // The right side adds the wobble where the left subtracts it, so at any moment one delay
        // is longer and the other shorter.
        signal.right[i] = dryRight[i] * (1.0f - mix) + readAt(dryRight, now - baseDelay + wobble) * mix;
        phase = Osc::advance(phase, rate);
    }
}
