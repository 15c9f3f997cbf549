#include "audio/EffectSounds.h"

#include "audio/Mastering.h"
#include "audio/Oscillators.h"
#include "audio/Reverb.h"
#include "audio/SoundFileOutput.h"
#include "audio/SvfFilter.h"
#include "common/Rng.h"

#include <cmath>
#include <functional>

namespace {

using Osc::sampleRate;

std::size_t framesFor(double seconds) { return static_cast<std::size_t>(seconds * sampleRate); }

double seconds(std::size_t frame) { return static_cast<double>(frame) / sampleRate; }

// Exponential glide from `from` to `to` Hz over `duration` seconds, then steady.
double glide(double t, double from, double to, double duration)
{
    const double x = std::fmin(t / duration, 1.0);
    return from * std::pow(to / from, x);
}

float noise(Rng& rng) { return static_cast<float>(rng.range(-1.0, 1.0)); }

// Fills a mono signal sample by sample from a generator of time.
StereoSignal renderMono(double length, const std::function<float(double)>& generator)
{
    StereoSignal signal(framesFor(length));
    for (std::size_t i = 0; i < signal.frames(); ++i) {
        signal.left[i] = generator(seconds(i));
    }
    return signal;
}

void finishMono(StereoSignal& signal, double peakDb, const std::filesystem::path& assetDir, const char* name)
{
    Mastering::fadeIn(signal.left, 0.001);
    Mastering::fadeOut(signal.left, 0.01);
    Mastering::normalisePeak(signal, peakDb, false);
    writeSound(signal, false, assetDir, std::string("sounds/effects/") + name);
}

// A soft, rounded interface click: a short pitched tick with a little air on top.
StereoSignal buttonClick()
{
    Rng rng(11);
    SvfFilter air(5000.0, 0.8);
    SvfFilter soften(7000.0, 0.7);
    double phase = 0.0;
    double body = 0.0;
    return renderMono(0.08, [&](double t) {
        const double pitch = glide(t, 1500.0, 1150.0, 0.015);
        phase = Osc::advance(phase, pitch / sampleRate);
        body = Osc::advance(body, 330.0 / sampleRate);
        const float tick = Osc::sine(phase) * static_cast<float>(std::exp(-t / 0.011));
        const float thump = Osc::sine(body) * static_cast<float>(0.5 * std::exp(-t / 0.018));
        const float breath = air.bandPass(noise(rng)) * static_cast<float>(0.6 * std::exp(-t / 0.003));
        return soften.lowPass(tick + thump + breath);
    });
}

// The time controls sound more mechanical: two quick ticks, like a switch that latches.
StereoSignal timeControlClick()
{
    Rng rng(12);
    SvfFilter firstBand(2600.0, 6.0);
    SvfFilter secondBand(1700.0, 6.0);
    double phase = 0.0;
    return renderMono(0.16, [&](double t) {
        const float n = noise(rng);
        const double t2 = t - 0.05;
        float sound = firstBand.bandPass(n) * static_cast<float>(2.5 * std::exp(-t / 0.006));
        if (t2 >= 0.0) {
            sound += secondBand.bandPass(n) * static_cast<float>(2.0 * std::exp(-t2 / 0.008));
        }
        phase = Osc::advance(phase, (t2 < 0.0 ? 880.0 : 660.0) / sampleRate);
        const double since = t2 < 0.0 ? t : t2;
        sound += Osc::sine(phase) * static_cast<float>(0.35 * std::exp(-since / 0.02));
        return sound;
    });
}

// A breath of filtered noise whose band glides between two frequencies, with a tone that follows.
StereoSignal whoosh(double length, double fromHz, double toHz, double toneFrom, double toneTo, std::uint64_t seed)
{
    Rng rng(seed);
    SvfFilter band(fromHz, 1.4);
    double phase = 0.0;
    return renderMono(length, [&](double t) {
        const double x = t / length;
        const double envelope = std::fmin(t / 0.05, 1.0) * std::pow(1.0 - x, 2.0);
        if (static_cast<std::size_t>(t * sampleRate) % 32 == 0) {
            band.set(glide(t, fromHz, toHz, length), 1.4);
        }
        phase = Osc::advance(phase, glide(t, toneFrom, toneTo, length) / sampleRate);
        const float air = band.bandPass(noise(rng)) * 1.6f;
        const float tone = (Osc::sine(phase) + 0.3f * Osc::triangle(phase)) * 0.25f;
        return static_cast<float>(envelope) * (air + tone);
    });
}

// Leave and resume: the sound draws back and down.
StereoSignal leaveWhoosh() { return whoosh(0.45, 2600.0, 380.0, 620.0, 310.0, 21); }

// Deploy and save: an upward whoosh crowned by a two-note chime.
StereoSignal deployWhoosh()
{
    StereoSignal signal = whoosh(0.7, 320.0, 3600.0, 240.0, 480.0, 22);
    const double notes[2] = {Osc::midiToHz(76), Osc::midiToHz(83)};
    const double starts[2] = {0.10, 0.22};
    for (int n = 0; n < 2; ++n) {
        double carrier = 0.0;
        double modulator = 0.0;
        for (std::size_t i = framesFor(starts[n]); i < signal.frames(); ++i) {
            const double t = seconds(i) - starts[n];
            carrier = Osc::advance(carrier, notes[n] / sampleRate);
            modulator = Osc::advance(modulator, 2.0 * notes[n] / sampleRate);
            const double index = 0.25 * std::exp(-t / 0.08);
            const float bell = Osc::sine(carrier + index * Osc::sine(modulator));
            signal.left[i] += bell * static_cast<float>(0.28 * std::fmin(t / 0.003, 1.0) * std::exp(-t / 0.18));
        }
    }
    return signal;
}

// A crew blip: a sine that glides between two pitches, with a soft octave above.
StereoSignal blip(double length, double fromHz, double toHz, double glideTime, double decay)
{
    double phase = 0.0;
    return renderMono(length, [&](double t) {
        phase = Osc::advance(phase, glide(t, fromHz, toHz, glideTime) / sampleRate);
        const double envelope = std::fmin(t / 0.004, 1.0) * std::exp(-t / decay);
        return static_cast<float>(envelope) * (Osc::sine(phase) + 0.2f * Osc::sine(2.0 * phase));
    });
}

// A card set down on a seat: a falling blip that settles, with a lower echo.
StereoSignal crewDrop()
{
    StereoSignal signal = blip(0.2, 990.0, 587.0, 0.04, 0.045);
    const StereoSignal settle = blip(0.14, 660.0, 440.0, 0.03, 0.035);
    const std::size_t offset = framesFor(0.055);
    for (std::size_t i = 0; i < settle.frames() && offset + i < signal.frames(); ++i) {
        signal.left[offset + i] += 0.55f * settle.left[i];
    }
    return signal;
}

// A card picked up: a short rising blip.
StereoSignal crewPickUp() { return blip(0.14, 523.0, 1046.0, 0.05, 0.04); }

// A death: a low swell that sinks a semitone into a dark minor cluster, a heavy pulse under it,
// and a long reverb so it hangs in the air for a moment.
StereoSignal deathSting()
{
    const double length = 3.2;
    StereoSignal dry(framesFor(length));
    const int notes[4] = {50, 53, 57, 63}; // D, F, A and a sour E flat above
    SvfFilter darkLeft(1600.0, 1.0);
    SvfFilter darkRight(1600.0, 1.0);
    double phases[4][2] = {};
    double boom = 0.0;
    for (std::size_t i = 0; i < dry.frames(); ++i) {
        const double t = seconds(i);
        const double bend = std::pow(2.0, -std::fmin(t / 2.0, 1.0) / 12.0);
        const double envelope = std::fmin(t / 0.08, 1.0) * std::exp(-t / 1.1);
        float left = 0.0f;
        float right = 0.0f;
        for (int n = 0; n < 4; ++n) {
            const double f = Osc::midiToHz(notes[n]) * bend;
            phases[n][0] = Osc::advance(phases[n][0], f * 0.997 / sampleRate);
            phases[n][1] = Osc::advance(phases[n][1], f * 1.003 / sampleRate);
            left += Osc::saw(phases[n][0], f / sampleRate);
            right += Osc::saw(phases[n][1], f / sampleRate);
        }
        if (i % 32 == 0) {
            const double cutoff = glide(t, 1800.0, 220.0, 2.4);
            darkLeft.set(cutoff, 1.0);
            darkRight.set(cutoff, 1.0);
        }
        boom = Osc::advance(boom, glide(t, 70.0, 38.0, 0.9) / sampleRate);
        const float pulse = Osc::sine(boom) * static_cast<float>(1.4 * std::fmin(t / 0.005, 1.0) * std::exp(-t / 0.5));
        dry.left[i] = darkLeft.lowPass(left) * static_cast<float>(0.3 * envelope) + pulse;
        dry.right[i] = darkRight.lowPass(right) * static_cast<float>(0.3 * envelope) + pulse;
    }
    StereoSignal mixed = dry;
    Reverb hall(1.5, 0.85, 0.45);
    hall.process(dry, mixed, 0.9f);
    Mastering::fadeOut(mixed.left, 0.6);
    Mastering::fadeOut(mixed.right, 0.6);
    return mixed;
}

// Quit: the interface powers down, a falling tone closing into a low click.
StereoSignal quitSound()
{
    SvfFilter closing(4000.0, 1.2);
    double phase = 0.0;
    return renderMono(0.55, [&](double t) {
        const double pitch = glide(t, 760.0, 80.0, 0.5);
        phase = Osc::advance(phase, pitch / sampleRate);
        if (static_cast<std::size_t>(t * sampleRate) % 32 == 0) {
            closing.set(glide(t, 4000.0, 300.0, 0.5), 1.2);
        }
        const double envelope = std::fmin(t / 0.01, 1.0) * (1.0 - t / 0.55);
        const float tone = Osc::saw(phase, pitch / sampleRate) * 0.5f + Osc::sine(phase);
        return closing.lowPass(tone) * static_cast<float>(envelope);
    });
}

} // namespace

void writeEffectSounds(const std::filesystem::path& assetDir)
{
    struct Effect {
        const char* name;
        std::function<StereoSignal()> make;
        double peakDb;
    };
    const Effect effects[] = {
        {"button_click.wav", buttonClick, -5.0},
        {"button_click_time_controls.wav", timeControlClick, -5.0},
        {"deploy_leave_1.wav", leaveWhoosh, -4.0},
        {"deploy_leave_2.wav", deployWhoosh, -4.0},
        {"character_interact_1.wav", crewDrop, -5.0},
        {"character_interact_3.wav", crewPickUp, -5.0},
        {"quit.wav", quitSound, -4.0},
    };
    for (const Effect& effect : effects) {
        StereoSignal signal = effect.make();
        finishMono(signal, effect.peakDb, assetDir, effect.name);
    }
    StereoSignal death = deathSting();
    Mastering::normalisePeak(death, -2.0, true);
    writeSound(death, true, assetDir, "sounds/effects/death.wav");
}
