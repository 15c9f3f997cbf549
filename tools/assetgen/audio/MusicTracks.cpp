#include "audio/MusicTracks.h"

namespace {

// Chords of a minor key, in semitones from the key note, voiced close around it.
const Chord tonicNine{0, {0, 3, 7, 14}};     // i add9: the home chord, open and unresolved
const Chord submediant{-4, {-4, 0, 3, 7}};   // VI maj7: warm, a little wistful
const Chord mediant{3, {3, 7, 10, 14}};      // III add9: the relative major, the hopeful edge
const Chord subtonic{-2, {-2, 2, 5, 9}};     // VII6: lifts toward home
const Chord subdominant{-7, {-7, -4, 0, 3}}; // iv7: the sad one
const Chord brightFour{-7, {-7, -3, 0, 7}};  // IV add9 (dorian): light through the clouds
const Chord suspended{-5, {-5, 0, 2, 7}};    // V sus4: a question left open

TrackPlan plan(const char* file, double seconds, double bpm, int keyNote, std::vector<Chord> progression,
               std::uint64_t seed)
{
    TrackPlan p;
    p.file = file;
    p.seconds = seconds;
    p.bpm = bpm;
    p.keyNote = keyNote;
    p.progression = std::move(progression);
    p.seed = seed;
    return p;
}

} // namespace

std::vector<TrackPlan> musicTrackPlans()
{
    std::vector<TrackPlan> plans;

    // Title theme: the falling minor line the whole game grows from.
    TrackPlan title = plan("sounds/music/MainMenu.ogg", 82.0, 64.0, 50, {tonicNine, submediant, mediant, subtonic}, 101);
    title.arpPattern = {0, 2, 4, 5, 3, 4, 6, 7};
    title.arpFrom = 0.1;
    title.arpTo = 0.9;
    title.bellChance = 0.7;
    title.bellsFrom = 0.22;
    title.padCutoff = 600.0;
    title.sweepOctaves = 2.2;
    plans.push_back(title);

    // Credits: long and rising, VI-VII-i with the dorian IV letting the light in. The credits start
    // it 70 s in, so its best part lies after that.
    TrackPlan credits = plan("sounds/music/PROTOSYNTHESIS.ogg", 150.0, 70.0, 52,
                             {submediant, subtonic, tonicNine, brightFour}, 102);
    credits.arpPattern = {0, 1, 2, 3, 4, 5, 6, 7, 6, 5, 4, 3, 2, 1};
    credits.arpFrom = 0.08;
    credits.arpTo = 0.93;
    credits.bellsFrom = 0.2;
    credits.bellsTo = 0.9;
    credits.bellChance = 0.75;
    credits.padSaw = 0.8;
    credits.sweepOctaves = 2.5;
    credits.reverbSize = 1.6;
    plans.push_back(credits);

    // Voyage playlist.
    TrackPlan drift = plan("sounds/music/drifting_lights.ogg", 96.0, 60.0, 55, {tonicNine, subdominant, submediant, suspended}, 103);
    drift.arpPattern = {0, 3, 2, 5, 4, 7, 6, 3};
    plans.push_back(drift);

    TrackPlan quiet = plan("sounds/music/the_long_quiet.ogg", 100.0, 56.0, 53,
                           {tonicNine, submediant, tonicNine, subtonic, mediant, submediant, subdominant, suspended}, 104);
    quiet.beatsPerChord = 6;
    quiet.arpStepsPerBeat = 1;
    quiet.arpPattern = {0, 2, 4, 6, 7, 5, 3, 1};
    quiet.padSaw = 0.5;
    quiet.padCutoff = 800.0;
    quiet.bellChance = 0.5;
    plans.push_back(quiet);

    TrackPlan embers = plan("sounds/music/embers_of_home.ogg", 94.0, 68.0, 48, {submediant, mediant, subtonic, tonicNine}, 105);
    embers.arpPattern = {0, 4, 1, 5, 2, 6, 3, 7};
    embers.arpFrom = 0.12;
    embers.bellsFrom = 0.35;
    embers.bellsTo = 0.88;
    embers.reverbSize = 1.5;
    plans.push_back(embers);

    // Mission playlist: darker and sparser, the bass further forward, fewer bells.
    TrackPlan landfall = plan("sounds/missionMusic/landfall.ogg", 92.0, 62.0, 50, {tonicNine, suspended, subdominant, tonicNine}, 106);
    landfall.arpPattern = {0, 1, 4, 1, 0, 5, 2, 4};
    landfall.padCutoff = 450.0;
    landfall.sweepOctaves = 1.6;
    landfall.bellChance = 0.35;
    landfall.bassLevel = 1.25;
    landfall.padSaw = 0.6;
    plans.push_back(landfall);

    TrackPlan ground = plan("sounds/missionMusic/unknown_ground.ogg", 95.0, 58.0, 52, {tonicNine, submediant, subdominant, submediant}, 107);
    ground.arpPattern = {7, 5, 3, 1, 6, 4, 2, 0};
    ground.padCutoff = 420.0;
    ground.sweepOctaves = 1.8;
    ground.bellChance = 0.3;
    ground.bellsFrom = 0.4;
    ground.bassLevel = 1.3;
    ground.reverbSize = 1.6;
    plans.push_back(ground);

    return plans;
}
