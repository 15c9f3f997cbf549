#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One chord of a progression, in semitones from the track's key note: the bass note and the
// voicing the pad holds (the arpeggio and the bells draw on the same notes).
struct Chord {
    int bass;
    std::vector<int> voicing;
};

// Everything that makes one music track different from another.
struct TrackPlan {
    std::string file;                 // below the asset folder
    double seconds = 90.0;            // length, fades included
    double bpm = 66.0;
    int keyNote = 57;                 // MIDI note of the key (57 = A3)
    std::vector<Chord> progression;   // repeated for the whole track
    int beatsPerChord = 8;
    int arpStepsPerBeat = 2;          // 2: eighth notes, 1: quarter notes
    std::vector<int> arpPattern;      // indices into the chord's notes spread over two octaves
    double arpFrom = 0.15;            // fractions of the track where the arpeggio plays
    double arpTo = 0.85;
    double bellsFrom = 0.3;
    double bellsTo = 0.8;
    double bellChance = 0.6;          // chance of a bell phrase on each chord
    double padCutoff = 700.0;         // low-pass of the pad at its darkest (Hz)
    double sweepOctaves = 2.0;        // how far the low-pass opens at the middle of the track
    double padSaw = 0.7;              // saw against triangle in the pad: brighter or rounder
    double reverbSize = 1.4;
    double bassLevel = 1.0;
    std::uint64_t seed = 1;
};
