/*
 * Converts positions on the settings sliders' tracks to the values they set, and back.
 * trackFraction turns an x into a 0 to 1 fraction of the track. volumeAt and wordsPerSecondAt turn
 * that fraction into a value. The two KnobFraction functions invert those mappings so knobX can
 * place a knob for a stored value.
 */
#include "screens/settings/SliderMath.h"

#include "settings/SettingsValues.h"

#include <algorithm>
#include <cmath>

namespace SliderMath {

namespace {
constexpr float kVolumeCurve = 2.71f;
constexpr float kInverseVolumeCurve = 0.36900368f; // 1 / 2.71
// Steps between the slowest and the fastest reading speed along the track.
constexpr float kWordsPerSecondSteps = static_cast<float>(kWordsPerSecondMax - kWordsPerSecondMin);
} // namespace

float trackFraction(float x, float left, float right)
{
    // A track of zero or negative length answers 0 instead of dividing by zero or reversing
    // direction.
    if (right <= left) {
        return 0.0f;
    }
    return std::clamp((x - left) / (right - left), 0.0f, 1.0f);
}

unsigned volumeAt(float t)
{
    const float clamped = std::clamp(t, 0.0f, 1.0f);
    // The cast truncates, so only t = 1 reaches kMaxVolume exactly. For example, t = 0.5 gives 100
    // × 0.153, which is 15.
    return static_cast<unsigned>(static_cast<float>(kMaxVolume) * powf(clamped, kVolumeCurve));
}

std::uint8_t wordsPerSecondAt(float t)
{
    const float clamped = std::clamp(t, 0.0f, 1.0f);
    // This takes the nearest step, with halves rounded up. For example, 0.5 × 7 = 3.5 becomes step
    // 4.
    const int steps = static_cast<int>(std::lround(clamped * kWordsPerSecondSteps));
    return static_cast<std::uint8_t>(std::clamp<int>(kWordsPerSecondMin + steps, kWordsPerSecondMin, kWordsPerSecondMax));
}

float volumeKnobFraction(unsigned volume)
{
    const float share = static_cast<float>(std::min(volume, kMaxVolume)) / static_cast<float>(kMaxVolume);
    // Share 0 gives 0 and share 1 gives 1, so silence and full volume stand at the two ends of the
    // track.
    return powf(share, kInverseVolumeCurve);
}

float wordsPerSecondKnobFraction(std::uint8_t wordsPerSecond)
{
    const int clamped = std::clamp<int>(wordsPerSecond, kWordsPerSecondMin, kWordsPerSecondMax);
    return static_cast<float>(clamped - kWordsPerSecondMin) / kWordsPerSecondSteps;
}

float knobX(float fraction, float left, float right)
{
    return left + (right - left) * fraction;
}

} // namespace SliderMath
