/*
 * Renders a stereo ambient track from a TrackPlan. arrange() lays out chord spans by cycling the
 * plan's progression. Separate methods render the pad, bass, arpeggio, bells and air into their
 * own buffers, which render() filters, mixes, sends through delay and reverb, fades and levels.
 * Each layer seeds its own Rng from plan.seed * 7 plus a distinct offset, so a seed always gives
 * the same track and the layers draw separate random streams. All methods read the shared `plan`
 * and `beat`, the seconds per beat.
 */
#include "audio/MusicComposer.h"

#include "audio/Adsr.h"
#include "audio/Chorus.h"
#include "audio/Mastering.h"
#include "audio/Oscillators.h"
#include "audio/PingPongDelay.h"
#include "audio/Reverb.h"
#include "audio/SvfFilter.h"
#include "common/Rng.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

using Osc::sampleRate;

// Negative times map to frame 0.
std::size_t frameAt(double seconds) { return static_cast<std::size_t>(std::max(0.0, seconds) * sampleRate); }

// Smoothstep: 0 at or below 0, 1 at or above 1, 0.5 at 0.5, and flat at both ends.
double smooth(double x)
{
    x = std::clamp(x, 0.0, 1.0);
    return x * x * (3.0 - 2.0 * x);
}

// Equal-power pan: -1 is hard left, +1 hard right.
std::pair<float, float> panGains(double pan)
{
    // Pan -1 gives angle 0, so the gains are (1, 0). Pan 0 gives π/4, about (0.707, 0.707). Pan +1
    // gives (0, 1).
    const double angle = (pan + 1.0) * 0.25 * Osc::pi;
    return {static_cast<float>(std::cos(angle)), static_cast<float>(std::sin(angle))};
}

} // namespace

// By this point the parameter `plan` has been moved from, so bpm is read through this->plan. That
// relies on the member being initialised before `beat`.
MusicComposer::MusicComposer(TrackPlan plan) : plan(std::move(plan)), beat(60.0 / this->plan.bpm) {}

std::vector<MusicComposer::ChordSpan> MusicComposer::arrange() const
{
    const double chordLength = plan.beatsPerChord * beat;
    std::vector<ChordSpan> spans;
    // With beatsPerChord 4 at 60 bpm a chord lasts 4 s, so a 10 s track gets spans starting at 0,
    // 4 and 8. The progression is reused with modulo, and spans hold pointers into
    // plan.progression.
    for (std::size_t i = 0; i * chordLength < plan.seconds; ++i) {
        spans.push_back({&plan.progression[i % plan.progression.size()], static_cast<double>(i) * chordLength, chordLength});
    }
    // Come home at the end: the last chord is the key chord, held into the fade.
    if (spans.size() > 1) {
        // Only with two or more spans: a lone span already uses the first chord.
        spans.back().chord = &plan.progression.front();
    }
    // Stretches or trims the last span so it ends exactly at plan.seconds. In the example above it
    // becomes 2 s long.
    spans.back().length = plan.seconds - spans.back().start;
    return spans;
}

// The shape of the track's low-pass: closed at both ends, open in the middle, with a slower
// breath on top every four chords.
double MusicComposer::sweep(double t) const
{
    // For progress 0, 0.5 and 1, arc is 0, 1 and 0.
    const double arc = 0.5 - 0.5 * std::cos(2.0 * Osc::pi * progress(t));
    const double breath = 0.12 * std::sin(2.0 * Osc::pi * t / (4.0 * plan.beatsPerChord * beat));
    // The breath can swing ±0.12, but the clamp keeps the sweep from going below fully closed.
    return std::max(0.0, arc + breath);
}

double MusicComposer::section(double t, double from, double to) const
{
    const double p = progress(t);
    // Gives 0 before `from` and rises to 1 within 0.06 of progress, then falls back to 0 by `to`.
    // For example, with from 0.07 and progress 0.10 the gain is smooth(0.5), which is 0.5.
    return smooth((p - from) / 0.06) * smooth((to - p) / 0.06);
}

void MusicComposer::filterWithSweep(StereoSignal& signal, double cutoffScale, double resonance) const
{
    SvfFilter left;
    SvfFilter right;
    for (std::size_t i = 0; i < signal.frames(); ++i) {
        // Recomputes the filter coefficients only every 64 frames.
        if (i % 64 == 0) {
            // A sweep of 0 gives padCutoff * cutoffScale, and a sweep of 1 raises that by
            // sweepOctaves octaves.
            const double cutoff = plan.padCutoff * cutoffScale * std::exp2(plan.sweepOctaves * sweep(i / sampleRate));
            left.set(cutoff, resonance);
            right.set(cutoff, resonance);
        }
        signal.left[i] = left.lowPass(signal.left[i]);
        signal.right[i] = right.lowPass(signal.right[i]);
    }
}

void MusicComposer::renderPad(const std::vector<ChordSpan>& spans, StereoSignal& pad) const
{
    const Adsr envelope(1.8, 1.5, 0.75, 2.8);
    // Three voices per note, one 8 cents flat, one true and one 8 cents sharp.
    const double detune[3] = {std::exp2(-8.0 / 1200.0), 1.0, std::exp2(8.0 / 1200.0)};
    const float sawMix = static_cast<float>(plan.padSaw);
    Rng rng(plan.seed * 7 + 1);
    for (const ChordSpan& span : spans) {
        for (int note : span.chord->voicing) {
            const double hz = Osc::midiToHz(plan.keyNote + note);
            // Random start phases keep the three voices from starting in step.
            double phases[3] = {rng.uniform(), rng.uniform(), rng.uniform()};
            // Each note is held 0.15 s past its span, and its release is rendered on into the next
            // span, so chords overlap rather than leaving a gap.
            const double hold = span.length + 0.15;
            const std::size_t first = frameAt(span.start);
            const std::size_t last = std::min(pad.frames(), frameAt(span.start + envelope.length(hold)));
            for (std::size_t i = first; i < last; ++i) {
                const double t = (i - first) / sampleRate;
                const float level = static_cast<float>(0.055 * envelope.at(t, hold));
                float voices[3];
                for (int v = 0; v < 3; ++v) {
                    const double dt = hz * detune[v] / sampleRate;
                    voices[v] = sawMix * Osc::saw(phases[v], dt) + (1.0f - sawMix) * Osc::triangle(phases[v]);
                    phases[v] = Osc::advance(phases[v], dt);
                }
                // The flat voice leans left, the sharp voice leans right and the true voice sits
                // in the middle, which widens the pad.
                pad.add(i, level * (voices[0] * 0.85f + voices[1] * 0.5f + voices[2] * 0.15f),
                        level * (voices[2] * 0.85f + voices[1] * 0.5f + voices[0] * 0.15f));
            }
        }
    }
}

void MusicComposer::renderBass(const std::vector<ChordSpan>& spans, StereoSignal& bass) const
{
    const Adsr envelope(0.6, 1.0, 0.8, 1.6);
    for (const ChordSpan& span : spans) {
        // Keep the bass between D2 and E3 whatever the key: lower is lost on small speakers,
        // higher gets in the pad's way.
        int note = plan.keyNote + span.chord->bass - 12;
        // The note is folded into 38 to 52. For example, keyNote 62 with bass 7 gives 57, which
        // drops to 45.
        while (note > 52) {
            note -= 12;
        }
        while (note < 38) {
            note += 12;
        }
        const double hz = Osc::midiToHz(note);
        double phase = 0.0;
        const std::size_t first = frameAt(span.start);
        const std::size_t last = std::min(bass.frames(), frameAt(span.start + envelope.length(span.length)));
        for (std::size_t i = first; i < last; ++i) {
            const double t = (i - first) / sampleRate;
            // The section gate keeps the bass silent near both ends of the track.
            const double level = 0.13 * plan.bassLevel * envelope.at(t, span.length) * section(i / sampleRate, 0.07, 0.97);
            const float tone = Osc::sine(phase) + 0.35f * Osc::sine(2.0 * phase) + 0.12f * Osc::sine(3.0 * phase);
            const float sample = static_cast<float>(level) * tone;
            bass.add(i, sample, sample);
            phase = Osc::advance(phase, hz / sampleRate);
        }
    }
}

// A soft plucked note: a sine with a brighter octave that dies away first.
void MusicComposer::addPluck(StereoSignal& out, double start, double note, double level, double pan) const
{
    const double hz = Osc::midiToHz(note);
    const auto [gainLeft, gainRight] = panGains(pan);
    double phase = 0.0;
    const std::size_t first = frameAt(start);
    const std::size_t last = std::min(out.frames(), frameAt(start + 2.6));
    double decay = 1.0;
    double brightDecay = 1.0;
    // The per-frame factors make the body fall to 1/e after 0.6 s and the octave after 0.12 s.
    // Notes are cut at 2.6 s.
    const double decayStep = std::exp(-1.0 / (0.6 * sampleRate));
    const double brightStep = std::exp(-1.0 / (0.12 * sampleRate));
    for (std::size_t i = first; i < last; ++i) {
        const double t = (i - first) / sampleRate;
        const double attack = std::min(t / 0.006, 1.0);
        const float tone = Osc::sine(phase) + static_cast<float>(0.4 * brightDecay) * Osc::sine(2.0 * phase);
        const float sample = static_cast<float>(level * attack * decay) * tone;
        out.add(i, sample * gainLeft, sample * gainRight);
        phase = Osc::advance(phase, hz / sampleRate);
        decay *= decayStep;
        brightDecay *= brightStep;
    }
}

// A glassy bell: two-operator FM whose brightness fades faster than its body.
void MusicComposer::addBell(StereoSignal& out, double start, double note, double level, double pan) const
{
    const double hz = Osc::midiToHz(note);
    const auto [gainLeft, gainRight] = panGains(pan);
    double carrier = 0.0;
    double modulator = 0.0;
    const std::size_t first = frameAt(start);
    const std::size_t last = std::min(out.frames(), frameAt(start + 5.0));
    for (std::size_t i = first; i < last; ++i) {
        const double t = (i - first) / sampleRate;
        // The brightness index falls with a 0.5 s time constant and the amplitude with 1.6 s, so
        // the tone grows purer as it fades.
        const double index = 0.18 * std::exp(-t / 0.5);
        const float tone = Osc::sine(carrier + index * Osc::sine(modulator));
        const float sample = static_cast<float>(level * std::min(t / 0.004, 1.0) * std::exp(-t / 1.6)) * tone;
        out.add(i, sample * gainLeft, sample * gainRight);
        carrier = Osc::advance(carrier, hz / sampleRate);
        modulator = Osc::advance(modulator, 2.0 * hz / sampleRate);
    }
}

void MusicComposer::renderArpeggio(const std::vector<ChordSpan>& spans, StereoSignal& arp)
{
    Rng rng(plan.seed * 7 + 2);
    const double step = beat / plan.arpStepsPerBeat;
    std::size_t stepCount = 0;
    for (const ChordSpan& span : spans) {
        // Sorts the chord and adds each tone an octave up, so a three-note chord gives six tones.
        // Even a one-note chord gives two, so the pan division below never divides by zero.
        std::vector<int> tones = span.chord->voicing;
        std::sort(tones.begin(), tones.end());
        const std::size_t inOctave = tones.size();
        for (std::size_t k = 0; k < inOctave; ++k) {
            tones.push_back(tones[k] + 12);
        }
        // The 1e-6 stops rounding in `t` from adding an extra step at the span's end. stepCount
        // carries across spans, so the pattern runs on without restarting.
        for (double t = span.start; t < span.start + span.length - 1e-6; t += step, ++stepCount) {
            const double gain = section(t, plan.arpFrom, plan.arpTo);
            // Both random draws happen before the skip, so silent steps use up the same numbers as
            // played ones.
            const bool rest = rng.chance(0.12);
            const std::size_t index = static_cast<std::size_t>(plan.arpPattern[stepCount % plan.arpPattern.size()]) % tones.size();
            const double velocity = rng.range(0.7, 1.0) * (stepCount % plan.arpStepsPerBeat == 0 ? 1.0 : 0.8);
            if (gain < 0.01 || rest) {
                continue;
            }
            // Pans from -0.45 for the lowest tone to +0.45 for the highest.
            const double pan = -0.45 + 0.9 * static_cast<double>(index) / static_cast<double>(tones.size() - 1);
            addPluck(arp, t, plan.keyNote + 12 + tones[index], 0.13 * gain * velocity, pan);
        }
    }
}

void MusicComposer::renderBells(const std::vector<ChordSpan>& spans, StereoSignal& bells)
{
    Rng rng(plan.seed * 7 + 3);
    // Onset times in beats. The phrase starts at index 0 or 1 and moves on by one or two, so it
    // stops at index 5 or at the span's end.
    const double onsets[5] = {0.0, 1.5, 3.0, 4.5, 6.0};
    for (const ChordSpan& span : spans) {
        const double gain = section(span.start, plan.bellsFrom, plan.bellsTo);
        // When the gain is too low, the chance is never drawn, thanks to the short-circuit.
        if (gain < 0.01 || !rng.chance(plan.bellChance)) {
            continue;
        }
        // A phrase of one to three notes stepping down through the chord's upper notes: a small
        // falling line, answered now and then by a rising one.
        std::vector<int> tones = span.chord->voicing;
        std::sort(tones.begin(), tones.end());
        const int notes = rng.between(1, 3);
        const bool rising = rng.chance(0.3);
        // A falling phrase starts on the top tone and a rising one on the bottom.
        std::size_t position = rising ? 0 : tones.size() - 1;
        int onset = rng.between(0, 1);
        for (int n = 0; n < notes && onset < 5; ++n) {
            const double at = span.start + onsets[onset] * beat;
            if (at >= span.start + span.length) {
                break;
            }
            addBell(bells, at, plan.keyNote + 24 + tones[position], 0.11 * gain * rng.range(0.8, 1.0), rng.range(-0.6, 0.6));
            onset += rng.between(1, 2);
            // Clamped at the ends, so a phrase longer than the chord repeats its edge note.
            position = rising ? std::min(tones.size() - 1, position + 1) : (position > 0 ? position - 1 : 0);
        }
    }
}

void MusicComposer::renderAir(StereoSignal& air)
{
    Rng rng(plan.seed * 7 + 4);
    SvfFilter left(500.0, 1.5);
    SvfFilter right(500.0, 1.5);
    for (std::size_t i = 0; i < air.frames(); ++i) {
        const double t = i / sampleRate;
        if (i % 64 == 0) {
            // The two sides sweep with periods of 23 s and 29 s, so they drift in and out of step.
            left.set(600.0 + 350.0 * std::sin(2.0 * Osc::pi * t / 23.0), 1.5);
            right.set(600.0 + 350.0 * std::sin(2.0 * Osc::pi * t / 29.0 + 1.0), 1.5);
        }
        // The air is at 0.02 when the sweep is closed and 0.05 when it is fully open.
        const float level = static_cast<float>(0.05 * (0.4 + 0.6 * sweep(t)));
        air.left[i] = left.bandPass(static_cast<float>(rng.range(-1.0, 1.0))) * level;
        air.right[i] = right.bandPass(static_cast<float>(rng.range(-1.0, 1.0))) * level;
    }
}

StereoSignal MusicComposer::render()
{
    const std::size_t frames = frameAt(plan.seconds);
    const std::vector<ChordSpan> spans = arrange();

    StereoSignal pad(frames);
    renderPad(spans, pad);
    filterWithSweep(pad, 1.0, 0.9);
    // The pad is filtered before the chorus, so the chorus thickens the swept sound.
    Chorus(14.0, 4.0, 0.23, 0.5f).process(pad);

    StereoSignal bass(frames);
    renderBass(spans, bass);

    StereoSignal arp(frames);
    renderArpeggio(spans, arp);
    // The arpeggio follows the same sweep, but 2.5 times higher, so it stays brighter than the
    // pad.
    filterWithSweep(arp, 2.5, 0.75);

    StereoSignal bells(frames);
    renderBells(spans, bells);

    StereoSignal air(frames);
    renderAir(air);

    StereoSignal mix(frames);
    mix.mixIn(pad, 1.0f);
    mix.mixIn(bass, 1.0f);
    mix.mixIn(arp, 0.6f);
    mix.mixIn(bells, 0.5f);
    mix.mixIn(air, 1.0f);

    StereoSignal echoSend(frames);
    echoSend.mixIn(arp, 1.0f);
    echoSend.mixIn(bells, 0.5f);
    // The echo repeats every three quarters of a beat, fed by the arpeggio and half the bells.
    PingPongDelay(0.75 * beat, 0.45f, 0.35f).process(echoSend, mix, 0.35f);

    StereoSignal reverbSend(frames);
    reverbSend.mixIn(pad, 0.6f);
    reverbSend.mixIn(arp, 0.8f);
    reverbSend.mixIn(bells, 1.0f);
    Reverb(plan.reverbSize, 0.82, 0.4).process(reverbSend, mix, 0.7f);

    // Fades are applied before loudness normalisation, so the limiter measures the faded signal.
    // The 8 s fade-out covers the held home chord.
    Mastering::fadeIn(mix.left, 2.5);
    Mastering::fadeIn(mix.right, 2.5);
    Mastering::fadeOut(mix.left, 8.0);
    Mastering::fadeOut(mix.right, 8.0);
    // Targets -18 dBFS RMS, with peaks held under -3 dBFS.
    Mastering::normaliseLoudness(mix, -18.0, -3.0);
    return mix;
}
