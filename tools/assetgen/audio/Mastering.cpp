/*
 * Provides level helpers that work on single channels or on whole StereoSignals. peak and rms
 * measure. scale multiplies both channels. The fades shape one channel's ends with a squared
 * curve. normalisePeak and normaliseLoudness derive a gain from those measurements and apply it
 * through scale. makeLoop shortens a signal by cross-fading its tail into its head.
 */
#include "audio/Mastering.h"

#include "audio/Oscillators.h"

#include <algorithm>
#include <cmath>

namespace Mastering {

float peak(const std::vector<float>& samples)
{
    float highest = 0.0f;
    // An empty or silent vector gives 0.
    for (float s : samples) {
        highest = std::max(highest, std::fabs(s));
    }
    return highest;
}

double rms(const std::vector<float>& samples)
{
    // Returns 0 for an empty vector rather than dividing by zero.
    if (samples.empty()) {
        return 0.0;
    }
    double sum = 0.0;
    for (float s : samples) {
        sum += static_cast<double>(s) * s;
    }
    return std::sqrt(sum / static_cast<double>(samples.size()));
}

void scale(StereoSignal& signal, float gain)
{
    for (float& s : signal.left) {
        s *= gain;
    }
    for (float& s : signal.right) {
        s *= gain;
    }
}

void fadeIn(std::vector<float>& samples, double seconds)
{
    // The fade is clamped to the signal's length and uses a squared ramp. With length 4 the gains
    // are 0, 1/16, 1/4 and 9/16, and samples from index 4 on are untouched.
    const auto length = std::min(samples.size(), static_cast<std::size_t>(seconds * Osc::sampleRate));
    for (std::size_t i = 0; i < length; ++i) {
        const double x = static_cast<double>(i) / static_cast<double>(length);
        samples[i] *= static_cast<float>(x * x);
    }
}

void fadeOut(std::vector<float>& samples, double seconds)
{
    const auto length = std::min(samples.size(), static_cast<std::size_t>(seconds * Osc::sampleRate));
    const std::size_t start = samples.size() - length;
    for (std::size_t i = 0; i < length; ++i) {
        // Uses i + 1, so the very last sample reaches 0. With length 4 the gains are 9/16, 1/4,
        // 1/16 and 0.
        const double x = 1.0 - static_cast<double>(i + 1) / static_cast<double>(length);
        samples[start + i] *= static_cast<float>(x * x);
    }
}

void normalisePeak(StereoSignal& signal, double peakDb, bool stereo)
{
    float highest = peak(signal.left);
    // In mono only the left channel sets the level, though scale still multiplies both.
    if (stereo) {
        highest = std::max(highest, peak(signal.right));
    }
    // A silent signal is left as it is, which avoids dividing by zero.
    if (highest > 0.0f) {
        scale(signal, static_cast<float>(Osc::dbToGain(peakDb) / highest));
    }
}

void normaliseLoudness(StereoSignal& signal, double rmsDb, double ceilingDb)
{
    // Takes the square root of the mean of the two channels' mean squares, so one silent channel
    // halves the power rather than being ignored.
    const double loudness = std::sqrt(0.5 * (std::pow(rms(signal.left), 2) + std::pow(rms(signal.right), 2)));
    if (loudness <= 0.0) {
        return;
    }
    scale(signal, static_cast<float>(Osc::dbToGain(rmsDb) / loudness));

    // Gain needed at each frame to stay under the ceiling, then smoothed: the gain starts to fall
    // 5 ms before a peak (look-ahead) and recovers over about 200 ms.
    const float ceiling = static_cast<float>(Osc::dbToGain(ceilingDb));
    const std::size_t frames = signal.frames();
    std::vector<float> gain(frames, 1.0f);
    for (std::size_t i = 0; i < frames; ++i) {
        // Each frame over the ceiling needs the gain that brings its louder channel down to the
        // ceiling exactly.
        const float level = std::max(std::fabs(signal.left[i]), std::fabs(signal.right[i]));
        if (level > ceiling) {
            gain[i] = ceiling / level;
        }
    }
    const auto lookAhead = static_cast<std::size_t>(0.005 * Osc::sampleRate);
    std::vector<float> held(frames, 1.0f);
    // Before each reduced frame, the gain ramps from its full value at i back toward 1 over the
    // lookAhead frames before it, with ramp (i - j) / (lookAhead + 1). Where ramps overlap, min
    // keeps the deepest reduction.
    for (std::size_t i = 0; i < frames; ++i) {
        if (gain[i] < 1.0f) {
            const std::size_t from = i > lookAhead ? i - lookAhead : 0;
            for (std::size_t j = from; j <= i; ++j) {
                const float ramp = static_cast<float>(i - j) / static_cast<float>(lookAhead + 1);
                held[j] = std::min(held[j], gain[i] + (1.0f - gain[i]) * ramp);
            }
        }
    }
    // Gain drops to `held` at once but rises by at most 1 / (0.2 * sampleRate) per frame.
    // Recovering from 0.5 to 1 therefore takes 0.1 s.
    const float release = static_cast<float>(1.0 / (0.2 * Osc::sampleRate));
    float current = 1.0f;
    for (std::size_t i = 0; i < frames; ++i) {
        current = std::min(held[i], current + release);
        signal.left[i] *= current;
        signal.right[i] *= current;
    }
}

void makeLoop(std::vector<float>& samples, double seamSeconds)
{
    const auto seam = static_cast<std::size_t>(seamSeconds * Osc::sampleRate);
    // A zero seam, or a signal no longer than two seams, is left unchanged.
    if (seam == 0 || samples.size() <= 2 * seam) {
        return;
    }
    // The head fades in with sin while the tail from `length` on fades out with cos. Since sin² +
    // cos² = 1, the power stays even. At i = 0 the sample is purely samples[length], which
    // originally followed samples[length - 1], so the cut end runs straight into the new start.
    const std::size_t length = samples.size() - seam;
    for (std::size_t i = 0; i < seam; ++i) {
        const double x = static_cast<double>(i) / static_cast<double>(seam);
        const float headGain = static_cast<float>(std::sin(0.5 * Osc::pi * x));
        const float tailGain = static_cast<float>(std::cos(0.5 * Osc::pi * x));
        samples[i] = samples[i] * headGain + samples[length + i] * tailGain;
    }
    samples.resize(length);
}

} // namespace Mastering
