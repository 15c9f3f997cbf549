#pragma once

// Plays one mission file headless, as the game would: the real mission manager and the real
// script thread with the game's library, the test thread acting as the main thread (draining
// the main-thread queue, running mission frames on a hand-moved clock and answering the choice
// sets as they are shown). The crew, ship, profile and achievements are the recording fakes,
// with a landing party drawn from the run's seed.
//
// Writers of mission scripts reuse it: a run reports what the script did (lines, answers,
// deaths, quest items, mementos, achievements, the end) so a test can judge every path.

#include "missions/ColourTags.h"
#include "support/MissionFakes.h"

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

// One option as the chooser sees it.
struct OfferedOption {
    std::string text;
    bool locked = false;
};

// One choice set as it was offered and answered.
struct AnsweredSet {
    std::vector<OfferedOption> options;
    int chosen = -1;
};

// The party and ship a run starts with.
struct PlaythroughStart {
    std::vector<FakeCrewMember> party;
    // Living roster members who stayed on the ship (empty: the party is all the crew left).
    std::vector<std::string> onShip;
    int leadIndex = -1, medIndex = -1, engIndex = -1;
    std::vector<std::string> heldItems; // quest items held before the mission
    std::uint32_t difficulty = 6;       // the new game's crew seats: 8 easy, 6 medium, 4 hard
    int hull = 100;                     // a worn hull brings the hull's loss within reach
    // The stores and shields (the fake ship's own start values unless a test sets them).
    int food = 10, fuel = 20, shields = 100, daysWithoutFood = -1;

    // Names, attributes, traits and seats in one line.
    std::string describeParty() const;
};

struct PlaythroughRun {
    std::uint32_t seed = 0;
    PlaythroughStart start;
    bool closed = false;       // the closing line was shown and the script thread ended
    bool withinBudget = false; // it closed within the step budget
    int frames = 0; // frames in which a line was shown or a set answered
    bool completed = false; // the mission file was marked completed
    bool gameOver = false;
    bool gameLost = false;
    std::string endScreen;
    std::vector<std::string> popups;       // error popups (script errors)
    std::vector<std::string> warningLines; // run log lines with "Warning"
    std::vector<std::string> badCrewQueries;
    std::vector<std::string> lines;
    // The same lines in their coloured runs (names and pronouns come in their holder's colour).
    std::vector<std::vector<ColourTags::Run>> lineRuns;
    std::vector<AnsweredSet> sets;
    std::vector<std::string> kills;
    std::vector<std::string> questItems; // held at the end
    std::vector<std::string> mementos;   // given during the run
    std::vector<std::string> achievements;
    std::vector<std::string> newCrew;
    bool nobodyLeft = false; // the party is dead and nobody stayed on the ship
    bool partyLost = false;  // the party is dead and the ship still has crew
    bool ended = false;      // the mission (or the game) was ended while the script ran
    // What the script still did through the API once the mission had ended ("say: ...",
    // "food +5", "memento 0 x"): a scene that goes on after its end.
    std::vector<std::string> actsAfterEnd;
    FakeShip ship;

    // Readable summary for failure messages.
    std::string describe() const;
};

class MissionPlaythrough {
public:
    // Picks an option (0-based, of an unlocked one) for a shown set.
    using Chooser = std::function<int(const std::vector<OfferedOption>&, std::mt19937&)>;

    // The asset folder with the library and the mission files (ends with '/').
    explicit MissionPlaythrough(std::string assetFolder);

    // A party, roles, held quest items and difficulty drawn from the seed for a mission with
    // `minCrew`..`maxCrew` seats; traits come from `traitPool`, held items from `itemPool`, and
    // now and then a member bears one of `namePool` (characters a script looks for by name).
    // One seed in four sends the fewest the mission allows and one the most (up to eight); the
    // members' pronoun sets take turns through `pronounSets`, so every set meets every mission.
    static PlaythroughStart randomStart(std::uint32_t seed, int minCrew, int maxCrew,
                                        const std::vector<std::string>& traitPool,
                                        const std::vector<std::string>& itemPool,
                                        const std::vector<std::string>& namePool = {});

    // Plays `missionFile` (relative to the asset folder) from `start`; the script's random
    // source is seeded with `seed`. `frameBudget` bounds the frames in which the mission moved
    // on (about the lines plus the choice sets).
    PlaythroughRun play(const std::string& missionFile, const PlaythroughStart& start, std::uint32_t seed,
                        const Chooser& chooser, int frameBudget = 400) const;

    // The pronoun sets a party is drawn with, as crew files write them: the creator's four (one
    // in the capitals of a member whose file has none) and one a player wrote by hand.
    static const std::vector<std::string> pronounSets;

    // A chooser that picks uniformly among the unlocked options.
    static int randomChoice(const std::vector<OfferedOption>& options, std::mt19937& rng);

private:
    std::string assetFolder;
};
