/*
 * Queues the lines and choice sets a script posts under a lock, numbering the lines, until the
 * main thread takes them over as one batch.
 */
#include "missions/ScriptHandOver.h"

#include <mutex>

ScriptHandOver::ScriptHandOver(HandOverLock* injected) : lock(injected ? *injected : ownLock) {}

std::uint64_t ScriptHandOver::postLine(std::string text, bool header)
{
    std::lock_guard<HandOverLock> guard(lock);
    // The number is taken under the lock and stored only after the push, so lastLineSequence never
    // names a line that is not queued.
    const std::uint64_t sequence = lastSequence.load() + 1;
    waiting.lines.push_back(ScriptLine{sequence, std::move(text), header});
    lastSequence.store(sequence);
    return sequence;
}

void ScriptHandOver::postChoiceSet(std::shared_ptr<ChoiceSet> set)
{
    std::lock_guard<HandOverLock> guard(lock);
    waiting.sets.push_back(std::move(set));
}

bool ScriptHandOver::takeOver(Batch& into)
{
    // Only tries the lock, so the main thread never waits on the script.
    std::unique_lock<HandOverLock> guard(lock, std::try_to_lock);
    if (!guard.owns_lock()) {
        return false;
    }
    for (ScriptLine& line : waiting.lines) {
        into.lines.push_back(std::move(line));
    }
    for (auto& set : waiting.sets) {
        set->markTakenOver();
        into.sets.push_back(std::move(set));
    }
    waiting.lines.clear();
    waiting.sets.clear();
    return true;
}

void ScriptHandOver::reset()
{
    std::lock_guard<HandOverLock> guard(lock);
    waiting.lines.clear();
    waiting.sets.clear();
    lastSequence.store(0);
}
