#pragma once

#include <cstdint>

// The settings screen's three sliders. A press or drag at fraction t of a track (0 at its left
// edge, 1 at its right) sets a value; a refresh puts each knob back where its stored value lies.
//
// Volumes follow a curve, 100 t^2.71, so the quiet end of the track gets most of its length
// (the middle of the track is 15). The reading speed spreads 3-10 over the whole track, each
// value at an even step (3 at the left end, 10 at the right), and a press takes the nearest step,
// so a knob put where its value lies reads back as that value.
namespace SliderMath {

// Fraction of the track at x, limited to the track.
float trackFraction(float x, float left, float right);

unsigned volumeAt(float t);
std::uint8_t wordsPerSecondAt(float t);

// Inverse of the curve: where a volume's knob stands, as a fraction of the track.
float volumeKnobFraction(unsigned volume);
float wordsPerSecondKnobFraction(std::uint8_t wordsPerSecond);

// x on a track for a fraction.
float knobX(float fraction, float left, float right);

} // namespace SliderMath
