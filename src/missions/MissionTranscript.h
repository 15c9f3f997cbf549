#pragma once

#include "missions/MissionText.h"
#include "missions/ScriptHandOver.h"
#include "platform/Clock.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class WorldMutex;

// The main thread's half of a mission's text: it takes over the lines and choice sets the
// script posted, reveals the lines one at a time at the reading pace (or hurried, or held for
// the player), shows each choice set once the lines before it are out, takes the player's
// answers, and hands back the deaths whose line has been shown and the moment the closing line
// is out. It draws nothing: the mission screen lays out and draws what it holds, and a test
// steps it without a display.
//
// Threads: `step`, the answers and the time controls run on the main thread; `addDeath`, the
// take-all of deaths and `linesWaiting` run on the script thread inside a bound call. Both sides
// hold the world mutex (`step` is run under it by its owner; the answers take it themselves).
class MissionTranscript {
public:
    MissionTranscript(ScriptHandOver& handOver, const MissionTextSettings& settings, WorldMutex* worldMutex = nullptr);

    // What a step found due for its owner to carry out.
    struct Due {
        // Deaths whose line has been shown, in the order they were ordered.
        std::vector<PendingDeath> deaths;
        // The line with sequence number `closingSequence` (or a later one) is shown.
        bool closingLineShown = false;
    };

    // Main thread, no script running: a new mission's text starts empty, with the time controls
    // as the settings leave them.
    void restart();
    // Main thread, once per fixed step: reveals the next line when its time has come, shows the
    // choice sets it reaches, collects the deaths of shown lines and notes whether the line
    // `closingSequence` (-1: none yet) is out, then takes over what the script posted since.
    Due step(std::int64_t closingSequence);
    // Main thread: forgets the text (leaving the screen, shutdown).
    void clear();

    // Script thread: a death shown with the last line posted so far.
    void addDeath(PendingDeath death);
    // Script thread: every death not yet shown (the mission ends: they all happen now).
    std::vector<PendingDeath> takeAllDeaths();
    // Lines posted but not yet revealed.
    std::size_t linesWaiting() const;

    // Main thread: the player picks option `option` of set `setIndex` (a shown, unanswered set
    // and an enabled option); answers whether it counted.
    bool answerChoice(int setIndex, int option, bool byMouse);
    // Main thread: a digit key (1-9, 0 for the tenth option) answers that option of every
    // shown, unanswered set that has it enabled; answers whether any counted.
    bool answerByDigit(int digit);
    // Main thread: a click in the text or Space: the next line comes even while paused.
    void requestAdvance() { advanceRequested = true; }
    // Main thread: the time controls. Fast forward hurries the reveal; paused text waits for
    // an advance request.
    void setFastForward(bool on) { fastForward = on; }
    void setPaused(bool on) { paused = on; }
    bool isFastForward() const { return fastForward; }
    bool isPaused() const { return paused; }
    // Whether an advance was requested and not yet used by a reveal.
    bool isAdvanceRequested() const { return advanceRequested; }

    // Main thread: the line `sequence` says `newText` from now on, laid out anew and shown as it
    // was (the closing line once the mission's save is written); answers whether it was there.
    bool rewriteLine(std::uint64_t sequence, const std::string& newText);
    // Rises with every rewritten line, so that whoever laid the lines out lays them out again.
    std::uint64_t revision() const { return rewrites; }

    const std::vector<RevealedLine>& visibleLines() const { return lines; }
    const std::vector<VisibleChoiceSet>& visibleChoiceSets() const { return sets; }
    const std::vector<PendingDeath>& deathsPending() const { return deaths; }

    // Breaks a line for the text panel (the screen installs the font's wrapping; without it
    // lines are kept as posted).
    std::function<std::string(const std::string&)> wrapLine;

private:
    void takeOver();
    void revealNext();
    void collectDue(std::int64_t closingSequence, Due& due);
    RevealedLine layOut(const ScriptLine& line) const;

    ScriptHandOver& handOver;
    const MissionTextSettings& settings;
    WorldMutex* worldMutex;

    bool fastForward = false;
    bool paused = false;
    bool advanceRequested = false;

    std::vector<RevealedLine> lines;
    std::vector<VisibleChoiceSet> sets;
    // Appended by the script, worked through by the main thread.
    std::vector<PendingDeath> deaths;
    std::size_t revealIndex = 0;
    GameClock revealClock;
    std::uint64_t rewrites = 0;
};
