#include "audio/ShipSounds.h"

#include "audio/Mastering.h"
#include "audio/Oscillators.h"
#include "audio/SoundFileOutput.h"
#include "audio/SvfFilter.h"
#include "common/Rng.h"

#include <cmath>

namespace {

using Osc::sampleRate;

std::size_t framesFor(double seconds) { return static_cast<std::size_t>(seconds * sampleRate); }

float noise(Rng& rng) { return static_cast<float>(rng.range(-1.0, 1.0)); }

// A steady engine: deep brown rumble, an exhaust hiss that breathes, and a hum that pulses a
// little. Rendered with a seam so the end flows back into the start when the ship restarts it.
StereoSignal thrusters()
{
    const double length = 4.0;
    const double seam = 0.5;
    Rng rng(31);
    StereoSignal signal(framesFor(length + seam));
    SvfFilter rumble(260.0, 0.8);
    SvfFilter hiss(900.0, 1.5);
    float brown = 0.0f;
    double hum = 0.0;
    for (std::size_t i = 0; i < signal.frames(); ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        brown = brown * 0.995f + noise(rng) * 0.05f;
        if (i % 64 == 0) {
            hiss.set(900.0 + 250.0 * std::sin(2.0 * Osc::pi * 0.5 * t), 1.5);
        }
        hum = Osc::advance(hum, 46.25 / sampleRate);
        const float pulse = 1.0f + 0.15f * Osc::sine(t * 6.5);
        const float engine = (Osc::sine(hum) + 0.5f * Osc::sine(2.0 * hum) + 0.25f * Osc::sine(3.0 * hum)) * pulse;
        signal.left[i] = rumble.lowPass(brown) * 3.0f + hiss.bandPass(noise(rng)) * 0.12f + engine * 0.18f;
    }
    Mastering::makeLoop(signal.left, seam);
    signal.right.resize(signal.left.size());
    Mastering::fadeIn(signal.left, 0.03);
    Mastering::fadeOut(signal.left, 0.03);
    return signal;
}

// The light jump: the drive winds up, a rising roar of noise and a climbing, detuned tone.
StereoSignal jump()
{
    const double length = 3.0;
    Rng rng(32);
    StereoSignal signal(framesFor(length));
    SvfFilter roar(200.0, 2.0);
    SvfFilter tone(300.0, 1.5);
    double phaseA = 0.0;
    double phaseB = 0.0;
    for (std::size_t i = 0; i < signal.frames(); ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        const double rise = t / length;
        if (i % 32 == 0) {
            roar.set(200.0 * std::pow(25.0, rise), 2.0);
            tone.set(300.0 * std::pow(12.0, rise), 1.5);
        }
        const double pitch = 55.0 * std::pow(8.0, rise);
        phaseA = Osc::advance(phaseA, pitch / sampleRate);
        phaseB = Osc::advance(phaseB, pitch * 1.012 / sampleRate);
        const float drive = tone.lowPass(Osc::saw(phaseA, pitch / sampleRate) + Osc::saw(phaseB, pitch / sampleRate));
        const double envelope = std::fmin(t / 0.35, 1.0) * std::fmin((length - t) / 0.45, 1.0) * (0.5 + 0.5 * rise);
        signal.left[i] = static_cast<float>(envelope) * (roar.bandPass(noise(rng)) * 1.5f + drive * 0.3f);
    }
    return signal;
}

// Space: a slow, beating drone, a hiss that drifts from side to side and faint glints of light.
// Every tone and swell completes whole cycles within the loop, and the noise is cross-faded at
// the seam, so the loop has no click and no dip.
StereoSignal space()
{
    const double loop = 24.0;
    const double seam = 3.0;
    StereoSignal signal(framesFor(loop + seam));
    Rng rng(33);
    SvfFilter hissLeft(1400.0, 0.7);
    SvfFilter hissRight(1400.0, 0.7);
    SvfFilter windLeft(400.0, 2.0);
    SvfFilter windRight(400.0, 2.0);
    const double drone[3] = {55.0, 82.5, 110.0 + 1.0 / loop * 3.0};
    for (std::size_t i = 0; i < signal.frames(); ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        const double cycle = t / loop;
        if (i % 64 == 0) {
            windLeft.set(420.0 + 260.0 * std::sin(2.0 * Osc::pi * 2.0 * cycle), 2.0);
            windRight.set(420.0 + 260.0 * std::cos(2.0 * Osc::pi * 3.0 * cycle), 2.0);
        }
        const float swellA = 0.6f + 0.4f * Osc::sine(3.0 * cycle);
        const float swellB = 0.6f + 0.4f * Osc::sine(2.0 * cycle + 0.25);
        const float low = Osc::sine(drone[0] * t) * 0.5f * swellA + Osc::sine(drone[1] * t) * 0.25f * swellB +
                          Osc::sine(drone[2] * t) * 0.15f * swellA;
        const float pan = Osc::sine(cycle);
        const float hissL = hissLeft.lowPass(noise(rng)) * (0.05f + 0.02f * pan);
        const float hissR = hissRight.lowPass(noise(rng)) * (0.05f - 0.02f * pan);
        // A faint minor chord high above, in just intonation so it too repeats every loop.
        const float shimmer = Osc::sine(220.0 * t) * (0.5f + 0.5f * Osc::sine(cycle * 4.0)) +
                              Osc::sine(264.0 * t) * (0.5f + 0.5f * Osc::sine(cycle * 3.0 + 0.3)) +
                              Osc::sine(330.0 * t) * (0.5f + 0.5f * Osc::sine(cycle * 2.0 + 0.6));
        signal.left[i] = low * 0.35f + shimmer * 0.03f * (1.0f + 0.3f * pan) + hissL + windLeft.bandPass(noise(rng)) * 0.08f;
        signal.right[i] = low * 0.35f + shimmer * 0.03f * (1.0f - 0.3f * pan) + hissR + windRight.bandPass(noise(rng)) * 0.08f;
    }
    // Glints: high sine pings with long tails, scattered through the loop.
    for (int g = 0; g < 7; ++g) {
        const double start = rng.range(0.0, loop);
        const double pitch = Osc::midiToHz(81 + 2 * rng.between(0, 5));
        const float side = static_cast<float>(rng.range(0.2, 0.8));
        double phase = 0.0;
        for (std::size_t i = framesFor(start); i < signal.frames(); ++i) {
            const double t = static_cast<double>(i) / sampleRate - start;
            if (t > 4.0) {
                break;
            }
            phase = Osc::advance(phase, pitch / sampleRate);
            const float ping = Osc::sine(phase) * static_cast<float>(0.035 * std::fmin(t / 0.02, 1.0) * std::exp(-t / 1.2));
            signal.left[i] += ping * (1.0f - side);
            signal.right[i] += ping * side;
        }
    }
    Mastering::makeLoop(signal.left, seam);
    Mastering::makeLoop(signal.right, seam);
    return signal;
}

} // namespace

void writeShipSounds(const std::filesystem::path& assetDir)
{
    StereoSignal engine = thrusters();
    Mastering::normalisePeak(engine, -3.0, false);
    writeSound(engine, false, assetDir, "sounds/effects/thrusters.wav");

    StereoSignal drive = jump();
    Mastering::normalisePeak(drive, -3.0, false);
    writeSound(drive, false, assetDir, "sounds/effects/thrusters_jump.wav");

    StereoSignal ambience = space();
    Mastering::normalisePeak(ambience, -5.0, true);
    writeSound(ambience, true, assetDir, "sounds/effects/space_1.wav");
}
