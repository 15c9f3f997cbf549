#pragma once

#include "audio/StereoSignal.h"
#include "audio/TrackPlan.h"

#include <vector>

// Renders one music track from its plan: a chorused pad under a slowly opening and closing
// low-pass, a sine bass, a slow arpeggio through a ping-pong echo, sparse bell phrases and a
// breath of air, all in one reverb. The track fades in and out to silence, so it can follow
// itself or any other track.
class MusicComposer {
public:
    explicit MusicComposer(TrackPlan plan);

    StereoSignal render();

private:
    struct ChordSpan {
        const Chord* chord;
        double start;
        double length;
    };

    std::vector<ChordSpan> arrange() const;
    double progress(double t) const { return t / plan.seconds; }
    double sweep(double t) const;
    double section(double t, double from, double to) const;

    void renderPad(const std::vector<ChordSpan>& spans, StereoSignal& pad) const;
    void renderBass(const std::vector<ChordSpan>& spans, StereoSignal& bass) const;
    void renderArpeggio(const std::vector<ChordSpan>& spans, StereoSignal& arp);
    void renderBells(const std::vector<ChordSpan>& spans, StereoSignal& bells);
    void renderAir(StereoSignal& air);
    void filterWithSweep(StereoSignal& signal, double cutoffScale, double resonance) const;

    void addPluck(StereoSignal& out, double start, double note, double level, double pan) const;
    void addBell(StereoSignal& out, double start, double note, double level, double pan) const;

    TrackPlan plan;
    double beat;
};
