#pragma once

#include "missions/ChoiceSet.h"
#include "missions/HandOverLock.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// One line of mission text as the script posted it.
struct ScriptLine {
    // 1, 2, 3, ... in posting order within a mission; deaths and the end of the mission refer
    // to lines by it.
    std::uint64_t sequence = 0;
    std::string text;
    bool header = false;
};

// The queue between the script thread and the main thread. The script thread posts plain
// records (no SFML object is made there); the main thread takes everything posted so far at
// the end of a frame. The poster takes the lock (held only for the push), so nothing waits in
// a side list and nothing can be left behind; the taker only tries it and, when it is busy,
// leaves the take-over to the next frame. Lines and sets arrive exactly once, in posting order.
class ScriptHandOver {
public:
    explicit ScriptHandOver(HandOverLock* lock = nullptr);

    // Script thread.
    std::uint64_t postLine(std::string text, bool header);
    void postChoiceSet(std::shared_ptr<ChoiceSet> set);
    // The sequence number of the last line posted in this mission, 0 before the first.
    std::uint64_t lastLineSequence() const { return lastSequence.load(); }

    // Main thread: what a take-over yields.
    struct Batch {
        std::vector<ScriptLine> lines;
        std::vector<std::shared_ptr<ChoiceSet>> sets;
    };
    // Appends everything posted since the last take-over to `into`; false (nothing moved) when
    // the lock is busy.
    bool takeOver(Batch& into);

    // Main thread, while no script runs: drops everything and restarts the numbering.
    void reset();

private:
    MutexHandOverLock ownLock;
    HandOverLock& lock;
    Batch waiting;
    std::atomic<std::uint64_t> lastSequence{0};
};
