#pragma once

#include <cmath>

// State-variable filter in the trapezoidal (zero-delay feedback) form: stays stable while its
// cutoff is swept, which the music does constantly. Gives low-, band- and high-pass at once.
class SvfFilter {
public:
    struct Outputs {
        float low;
        float band;
        float high;
    };

    explicit SvfFilter(double cutoffHz = 1000.0, double resonanceQ = 0.707) { set(cutoffHz, resonanceQ); }

    void set(double cutoffHz, double resonanceQ)
    {
        const double nyquistSafe = std::fmin(cutoffHz, 0.45 * 44100.0);
        const double g = std::tan(3.14159265358979323846 * nyquistSafe / 44100.0);
        k = 1.0 / resonanceQ;
        a1 = 1.0 / (1.0 + g * (g + k));
        a2 = g * a1;
        a3 = g * a2;
    }

    Outputs process(float input)
    {
        const double v3 = input - ic2;
        const double v1 = a1 * ic1 + a2 * v3;
        const double v2 = ic2 + a2 * ic1 + a3 * v3;
        ic1 = 2.0 * v1 - ic1;
        ic2 = 2.0 * v2 - ic2;
        return {static_cast<float>(v2), static_cast<float>(v1), static_cast<float>(input - k * v1 - v2)};
    }

    float lowPass(float input) { return process(input).low; }
    float bandPass(float input) { return process(input).band; }

private:
    double k = 1.0;
    double a1 = 0.0;
    double a2 = 0.0;
    double a3 = 0.0;
    double ic1 = 0.0;
    double ic2 = 0.0;
};
