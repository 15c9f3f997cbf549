/*
 * Mixes the send to mono into the left line only, and each line's low-passed output feeds the
 * other line, so repeats alternate sides. Line contents and filter memory persist between calls.
 */
#include "audio/PingPongDelay.h"

#include "audio/Oscillators.h"

#include <cmath>

// Both lines get one length, the delay in samples rounded: 0.375 s gives 16538.
PingPongDelay::PingPongDelay(double delaySeconds, float feedback, float tone)
    : lineLeft(static_cast<std::size_t>(std::lround(delaySeconds * Osc::sampleRate)), 0.0f),
      lineRight(lineLeft.size(), 0.0f), feedback(feedback), tone(tone)
{
}

void PingPongDelay::process(const StereoSignal& send, StereoSignal& out, float wet)
{
    for (std::size_t i = 0; i < send.frames() && i < out.frames(); ++i) {
        const float delayedLeft = lineLeft[index];
        const float delayedRight = lineRight[index];
        // One-pole low-pass on every pass: tone 1 leaves repeats unchanged, and smaller values
        // darken them.
        lowLeft += (delayedLeft - lowLeft) * tone;
        lowRight += (delayedRight - lowRight) * tone;
        // The input enters on the left only; the feedback crosses sides on every pass.
        lineLeft[index] = (send.left[i] + send.right[i]) * 0.5f + lowRight * feedback;
        lineRight[index] = lowLeft * feedback;
        if (++index == lineLeft.size()) {
            index = 0;
        }
        out.left[i] += delayedLeft * wet;
        out.right[i] += delayedRight * wet;
    }
}
