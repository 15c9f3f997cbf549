#pragma once

#include <cstdint>

// Value noise on an integer lattice, optionally periodic so that textures tile without seams.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : seed(seed) {}

    // Smooth noise in [0, 1] at (x, y); with period > 0 the lattice wraps every `period` cells.
    double value(double x, double y, int period = 0) const;

    // Fractal sum of `octaves` layers (each twice the frequency, `gain` times the amplitude), in [0, 1].
    // With period > 0 every octave wraps, so the result tiles with that base period.
    double fractal(double x, double y, int octaves, double gain = 0.5, int period = 0) const;

private:
    double lattice(int x, int y) const;
    std::uint32_t seed;
};
