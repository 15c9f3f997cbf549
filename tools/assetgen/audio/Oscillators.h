#pragma once

#include <array>
#include <cmath>
#include <cstddef>

// Cheap band-limited oscillators for the synthesiser. Phases run in [0, 1); `dt` is the phase step
// per sample (frequency / sample rate). Sines come from a table because the music renders tens of
// millions of oscillator samples and std::sin would dominate the generator's run time.
namespace Osc {

constexpr double sampleRate = 44100.0;
constexpr double pi = 3.14159265358979323846;

inline double midiToHz(double note) { return 440.0 * std::exp2((note - 69.0) / 12.0); }
inline double dbToGain(double db) { return std::pow(10.0, db / 20.0); }

class SineTable {
public:
    static constexpr std::size_t size = 4096;
    SineTable()
    {
        for (std::size_t i = 0; i <= size; ++i) {
            values[i] = static_cast<float>(std::sin(2.0 * pi * static_cast<double>(i) / size));
        }
    }
    float at(double phase) const
    {
        const double position = (phase - std::floor(phase)) * size;
        const auto index = static_cast<std::size_t>(position);
        const float frac = static_cast<float>(position - static_cast<double>(index));
        return values[index] + (values[index + 1] - values[index]) * frac;
    }

private:
    std::array<float, size + 1> values{};
};

inline const SineTable& sineTable()
{
    static const SineTable table;
    return table;
}

inline float sine(double phase) { return sineTable().at(phase); }

// Polynomial correction around the saw's jump, which removes most of the aliasing a naive saw has.
inline double polyBlep(double t, double dt)
{
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

inline float saw(double phase, double dt) { return static_cast<float>(2.0 * phase - 1.0 - polyBlep(phase, dt)); }

inline float triangle(double phase)
{
    return static_cast<float>(phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase);
}

inline double advance(double phase, double dt)
{
    phase += dt;
    return phase >= 1.0 ? phase - 1.0 : phase;
}

} // namespace Osc
