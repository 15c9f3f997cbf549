/*
 * Keeps the main thread's copy of a mission's text and decides, step by step, when each line and
 * choice set appears. A step reveals at most one due line, collects the deaths tied to shown lines
 * and notes the closing line. Only then does it take over what the script posted, so a new line
 * appears one step later at the earliest. Deaths are added on the script thread and removed here,
 * and both sides hold the world mutex while they do it.
 */
#include "missions/MissionTranscript.h"

#include "missions/WorldLock.h"
#include "platform/LogText.h"
#include "platform/LoggerManager.h"

#include <algorithm>
#include <exception>

namespace {

// The first line waits this long; fast-forwarded lines follow each other at this pace too.
constexpr std::int64_t firstLineMicroseconds = 100'000;
constexpr std::int64_t hurriedLineMilliseconds = 100;

} // namespace

// The hand-over and the settings are held by reference, so both must outlive the transcript. A
// null mutex makes the answers run unlocked.
MissionTranscript::MissionTranscript(ScriptHandOver& handOver, const MissionTextSettings& settings,
                                     WorldMutex* worldMutex)
    : handOver(handOver), settings(settings), worldMutex(worldMutex)
{
}

void MissionTranscript::restart()
{
    fastForward = settings.fastForwardText;
    paused = settings.pauseText;
    advanceRequested = false;
    deaths.clear();
    revealIndex = 0;
    lines.clear();
    sets.clear();
    revealClock.restart();
}

void MissionTranscript::clear()
{
    lines.clear();
    sets.clear();
}

// ---- the script's side ------------------------------------------------------------------------

void MissionTranscript::addDeath(PendingDeath death)
{
    deaths.push_back(std::move(death));
}

std::vector<PendingDeath> MissionTranscript::takeAllDeaths()
{
    std::vector<PendingDeath> all;
    all.swap(deaths);
    return all;
}

std::size_t MissionTranscript::linesWaiting() const
{
    // Counts from the sequence of the last revealed line: lines posted through 7 and revealed
    // through 4 give 3 waiting.
    const std::uint64_t shownThrough = revealIndex > 0 ? lines[revealIndex - 1].sequence : 0;
    return static_cast<std::size_t>(handOver.lastLineSequence() - shownThrough);
}

// ---- the step -----------------------------------------------------------------------------------

MissionTranscript::Due MissionTranscript::step(std::int64_t closingSequence)
{
    Due due;
    revealNext();
    collectDue(closingSequence, due);
    takeOver();
    return due;
}

RevealedLine MissionTranscript::layOut(const ScriptLine& line) const
{
    RevealedLine laidOut;
    laidOut.sequence = line.sequence;
    laidOut.header = line.header;
    // Headers start as shown, so the reveal skips past them without a delay or a log line.
    laidOut.shown = line.header;
    const std::string broken = wrapLine ? wrapLine(line.text) : line.text;
    laidOut.wordCount = MissionTextRules::wordCount(broken);
    try {
        laidOut.runs = ColourTags::parse(broken);
    } catch (const std::exception&) {
        // Checked when posted; a break placed inside a tag must not lose the line.
        laidOut.runs = ColourTags::parse(line.text);
    }
    laidOut.text = ColourTags::plainText(laidOut.runs);
    return laidOut;
}

bool MissionTranscript::rewriteLine(std::uint64_t sequence, const std::string& newText)
{
    for (RevealedLine& line : lines) {
        if (line.sequence != sequence) {
            continue;
        }
        // The shown flag is saved because layOut resets it to the header flag, which would hide a
        // line already revealed.
        const bool shown = line.shown;
        line = layOut(ScriptLine{sequence, newText, line.header});
        line.shown = shown;
        ++rewrites;
        return true;
    }
    return false;
}

void MissionTranscript::takeOver()
{
    ScriptHandOver::Batch batch;
    // When the script holds the lock, nothing moves and the lines wait for the next step's try.
    if (!handOver.takeOver(batch)) {
        return;
    }
    for (const ScriptLine& line : batch.lines) {
        lines.push_back(layOut(line));
    }
    for (auto& set : batch.sets) {
        sets.push_back(VisibleChoiceSet{std::move(set), false});
    }
}

void MissionTranscript::revealNext()
{
    std::int64_t delayMicroseconds = firstLineMicroseconds;
    // Before the first reveal, or while paused, the short first-line delay applies, so an advance
    // request shows the next line after about 0.1 s.
    if (revealIndex != 0 && !paused && !lines.empty()) {
        // The delay follows the line revealed last: 12 words at 6 per second give 2 s, which is
        // 2,000,000 µs.
        delayMicroseconds = static_cast<std::int64_t>(MissionTextRules::readingDelaySeconds(
                                lines[revealIndex - 1].wordCount, settings.wordsPerSecond)) *
                            1'000'000;
    }
    const std::int64_t elapsed = revealClock.elapsedMicroseconds();
    const bool isDue = elapsed > delayMicroseconds || (fastForward && elapsed / 1000 > hurriedLineMilliseconds);

    while (revealIndex < lines.size() && lines[revealIndex].shown) {
        ++revealIndex;
    }
    if (revealIndex < lines.size() && isDue && (!paused || advanceRequested)) {
        RevealedLine& line = lines[revealIndex];
        // A line with no counted words (no space after its first character) leaves the advance
        // request for the line after it.
        if (line.wordCount != 0 && advanceRequested) {
            advanceRequested = false;
        }
        revealClock.restart();
        if (settings.missionPrint) {
            getStarlog() << Qor::logSafe(line.text) << std::endl;
        }
        line.shown = true;
        ++revealIndex;
    }
    if (isDue && (!paused || advanceRequested)) {
        bool anyShown = false;
        for (VisibleChoiceSet& visible : sets) {
            // messageIndex is compared with the number of lines passed so far, so a set with index
            // 3 appears once three lines are out.
            if (!visible.shown && visible.set->messageIndex <= static_cast<std::int64_t>(revealIndex)) {
                visible.shown = true;
                anyShown = true;
            }
        }
        if (anyShown) {
            advanceRequested = false;
        }
    }
}

void MissionTranscript::collectDue(std::int64_t closingSequence, Due& due)
{
    // Goes over every shown line in every step, not only the new one, so deaths left from earlier
    // steps still come due.
    for (const RevealedLine& line : lines) {
        if (!line.shown) {
            continue;
        }
        // One death per shown line and step: deaths ordered at the same line follow each other.
        const auto death = std::find_if(deaths.begin(), deaths.end(), [&](const PendingDeath& pending) {
            return pending.messageSequence <= line.sequence;
        });
        if (death != deaths.end()) {
            due.deaths.push_back(std::move(*death));
            deaths.erase(death);
        }
        // A closingSequence of -1 never matches; otherwise any shown line at or after it marks the
        // closing line as out.
        if (closingSequence >= 0 && static_cast<std::int64_t>(line.sequence) >= closingSequence) {
            due.closingLineShown = true;
        }
    }
}

// ---- the player's answers ---------------------------------------------------------------------

bool MissionTranscript::answerChoice(int setIndex, int option, bool byMouse)
{
    WorldLock lock(worldMutex);
    if (setIndex < 0 || setIndex >= static_cast<int>(sets.size())) {
        return false;
    }
    VisibleChoiceSet& visible = sets[setIndex];
    if (!visible.shown || !visible.set->choose(option)) {
        return false;
    }
    if (byMouse && settings.missionPrint) {
        getStarlog() << "> " << Qor::logSafe(visible.set->options[option].text) << std::endl;
    }
    advanceRequested = true;
    return true;
}

bool MissionTranscript::answerByDigit(int digit)
{
    if (digit < 0 || digit > 9) {
        return false;
    }
    // Keys map to option indexes: 1 gives 0, 9 gives 8 and 0 gives 9.
    const int option = digit == 0 ? 9 : digit - 1;
    bool any = false;
    for (std::size_t i = 0; i < sets.size(); ++i) {
        if (!sets[i].set->answered()) {
            // answerChoice is called before the or, so every set is tried even after one answer
            // has counted.
            any = answerChoice(static_cast<int>(i), option, false) || any;
        }
    }
    return any;
}
