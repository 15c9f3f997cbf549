#pragma once

#include <array>
#include <cstdint>

// Improved gradient noise in three dimensions, with the classic permutation table. The sector
// map reads it on a 14 x 7 lattice to lay out its asteroid fields, so its values must not drift:
// the arguments are single precision, the arithmetic double, the answer rounded back to float.
namespace perlin {

// The 256 permutation values, stored twice so that an index up to 511 needs no wrap.
extern const std::array<std::uint8_t, 512> perm;

double fade(double t);
double lerp(double t, double a, double b);
double grad(int hash, double x, double y, double z);

// Roughly in [-1, 1]; exactly 0 at every point with three integer coordinates.
float noise(float x, float y, float z);

} // namespace perlin
