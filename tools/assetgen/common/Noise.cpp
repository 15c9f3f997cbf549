/*
 * Seeded value noise: integer lattice points get hashed values, value() blends the four around a
 * point with smoothed bilinear weights, and fractal() sums octaves of value().
 */
#include "common/Noise.h"

#include <cmath>

namespace {
int wrap(int v, int period)
{
    // A non-positive period disables wrapping; the correction maps negative coordinates into
    // range, so -1 with period 4 gives 3.
    if (period <= 0) {
        return v;
    }
    const int m = v % period;
    return m < 0 ? m + period : m;
}

// Smoothstep has zero slope at 0 and 1, which hides the lattice grid.
double smooth(double t) { return t * t * (3.0 - 2.0 * t); }
} // namespace

double Noise::lattice(int x, int y) const
{
    std::uint32_t h = seed;
    h ^= static_cast<std::uint32_t>(x) * 0x27d4eb2dU;
    h = (h ^ (h >> 15)) * 0x85ebca6bU;
    h ^= static_cast<std::uint32_t>(y) * 0x165667b1U;
    h = (h ^ (h >> 13)) * 0xc2b2ae35U;
    h ^= h >> 16;
    // The low 24 bits divided by their maximum give a value in [0, 1].
    return static_cast<double>(h & 0xFFFFFF) / static_cast<double>(0xFFFFFF);
}

double Noise::value(double x, double y, int period) const
{
    const double fx = std::floor(x);
    const double fy = std::floor(y);
    const int x0 = static_cast<int>(fx);
    const int y0 = static_cast<int>(fy);
    const double tx = smooth(x - fx);
    const double ty = smooth(y - fy);
    const double a = lattice(wrap(x0, period), wrap(y0, period));
    const double b = lattice(wrap(x0 + 1, period), wrap(y0, period));
    const double c = lattice(wrap(x0, period), wrap(y0 + 1, period));
    const double d = lattice(wrap(x0 + 1, period), wrap(y0 + 1, period));
    const double top = a + (b - a) * tx;
    const double bottom = c + (d - c) * tx;
    return top + (bottom - top) * ty;
}

double Noise::fractal(double x, double y, int octaves, double gain, int period) const
{
    double sum = 0.0;
    double amplitude = 1.0;
    double total = 0.0;
    double frequency = 1.0;
    for (int i = 0; i < octaves; ++i) {
        // The period scales with frequency, so every octave tiles over the same base area: period
        // 8 becomes 16, then 32.
        const int p = period > 0 ? period * static_cast<int>(frequency) : 0;
        sum += amplitude * value(x * frequency, y * frequency, p);
        total += amplitude;
        amplitude *= gain;
        frequency *= 2.0;
    }
    // Dividing by the summed amplitudes keeps the result in [0, 1]; zero octaves give 0.
    return total > 0.0 ? sum / total : 0.0;
}
