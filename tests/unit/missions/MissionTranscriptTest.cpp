// The mission text stepped as the main thread steps it, with no display: the test posts as the
// script would and moves a hand-held clock between steps.
#include "missions/MissionTranscript.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A hand-over lock the test can hold busy: the main side's try fails while it is.
class BusyLock : public HandOverLock {
public:
    void lock() override {}
    // Only try_lock reflects the flag; lock and unlock do nothing, so the test alone decides when
    // the transcript's try fails.
    bool try_lock() override { return !busy; }
    void unlock() override {}
    bool busy = false;
};

class MissionTranscriptTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Qor::setTimeSource(&clock);
        settings.missionPrint = false;
        // Clears anything left in the transcript before each test.
        transcript.restart();
    }
    void TearDown() override { Qor::setTimeSource(nullptr); }

    // A line of `spaces` + 1 words.
    static std::string wordsLine(int spaces)
    {
        std::string text = "w";
        for (int i = 0; i < spaces; ++i) {
            text += " w";
        }
        return text;
    }
    // Returns the sequence number the hand-over gives the line; numbers start at 1 and rise with
    // each post.
    std::uint64_t post(const std::string& text) { return handOver.postLine(text, false); }
    std::shared_ptr<ChoiceSet> offerSet(int number)
    {
        // As the manager makes a set: shown with the reveal of the last-but-one line before it.
        auto set = std::make_shared<ChoiceSet>(number, static_cast<std::int64_t>(handOver.lastLineSequence()) - 1,
                                               std::vector<ChoiceOption>{{"1. stay", false}, {"2. go", false}});
        handOver.postChoiceSet(set);
        return set;
    }
    // Moves the clock first so the step sees the new time; closing is the sequence of the closing
    // line, or -1 when there is none.
    MissionTranscript::Due stepAfter(std::int64_t milliseconds, std::int64_t closing = -1)
    {
        clock.advanceMilliseconds(milliseconds);
        return transcript.step(closing);
    }
    std::size_t shownCount() const
    {
        std::size_t count = 0;
        for (const RevealedLine& line : transcript.visibleLines()) {
            count += line.shown ? 1 : 0;
        }
        return count;
    }
    std::vector<bool> setsShown() const
    {
        std::vector<bool> shown;
        for (const VisibleChoiceSet& set : transcript.visibleChoiceSets()) {
            shown.push_back(set.shown);
        }
        return shown;
    }
    static std::vector<std::string> reasons(const std::vector<PendingDeath>& deaths)
    {
        std::vector<std::string> texts;
        for (const PendingDeath& death : deaths) {
            texts.push_back(std::to_string(death.crewIndex) + ":" + death.reason);
        }
        return texts;
    }

    ManualTimeSource clock;
    MissionTextSettings settings;
    BusyLock lock;
    ScriptHandOver handOver{&lock};
    // The hand-over and settings are declared before the transcript, so both exist when it takes
    // them.
    MissionTranscript transcript{handOver, settings};
};

TEST_F(MissionTranscriptTest, EachLineWaitsItsWordsAtTheReadingSpeedThenTheNextComes)
{
    struct Case {
        int wordsPerSecond;
        int spaces;
        int delaySeconds;
    };
    // In the non-zero cases the wait is spaces divided by words per second in whole seconds: 12
    // spaces at 6 give 2 s, 5 at 6 give 0, 7 at 3 give 2, 3 at 1 give 3; the zero-speed case still
    // expects 2 s.
    for (const Case& c : {Case{6, 12, 2}, Case{6, 5, 0}, Case{3, 7, 2}, Case{0, 7, 2}, Case{1, 3, 3}}) {
        SCOPED_TRACE(std::to_string(c.wordsPerSecond) + " words/s, " + std::to_string(c.spaces) + " spaces");
        settings.wordsPerSecond = c.wordsPerSecond;
        // The hand-over and transcript are both reset so each case starts from the first sequence
        // again.
        handOver.reset();
        transcript.restart();
        post(wordsLine(c.spaces));
        post("next");
        post("last");
        stepAfter(0); // takes the lines over
        EXPECT_EQ(shownCount(), 0u);
        stepAfter(100);
        EXPECT_EQ(shownCount(), 0u) << "the first line waits a tenth of a second";
        // At 101 ms the first line is out: the first reveal waits just over 100 ms.
        stepAfter(1);
        EXPECT_EQ(shownCount(), 1u);
        stepAfter(c.delaySeconds * 1000);
        EXPECT_EQ(shownCount(), 1u) << "not before the reading time is over";
        stepAfter(1);
        EXPECT_EQ(shownCount(), 2u);
        stepAfter(1);
        EXPECT_EQ(shownCount(), 3u) << "a one-word line lets the next follow at once";
    }
}

TEST_F(MissionTranscriptTest, ADeathIsHandedBackWhenItsLineIsShownAndNotBefore)
{
    // A death tied to sequence 0 is due before any line, so it comes with the first line shown.
    transcript.addDeath(PendingDeath{0, 2, "before any line"});
    const std::uint64_t first = post(wordsLine(12)); // two seconds to read
    // This death is tied to the two-second line, so it cannot come before that line is shown.
    transcript.addDeath(PendingDeath{first, 0, "fell"});
    const std::uint64_t second = post("Silence.");
    transcript.addDeath(PendingDeath{second, 1, "too"});
    post("After.");

    EXPECT_TRUE(stepAfter(0).deaths.empty()) << "taken over, nothing shown";
    EXPECT_TRUE(stepAfter(100).deaths.empty());
    // The first line is out: the deaths at it or before come, one per shown line and step.
    EXPECT_EQ(reasons(stepAfter(1).deaths), std::vector<std::string>{"2:before any line"});
    EXPECT_EQ(reasons(stepAfter(1).deaths), std::vector<std::string>{"0:fell"});
    EXPECT_TRUE(stepAfter(1000).deaths.empty()) << "the second line is still being waited for";
    EXPECT_EQ(reasons(transcript.deathsPending()), std::vector<std::string>{"1:too"});
    EXPECT_EQ(reasons(stepAfter(1000).deaths), std::vector<std::string>{"1:too"});
    EXPECT_TRUE(transcript.deathsPending().empty());

    // A death still waiting when the mission ends is taken whole, in order.
    transcript.addDeath(PendingDeath{99, 0, "late"});
    transcript.addDeath(PendingDeath{99, 1, "later"});
    EXPECT_EQ(reasons(transcript.takeAllDeaths()), (std::vector<std::string>{"0:late", "1:later"}));
    // takeAllDeaths left nothing behind for later steps.
    EXPECT_TRUE(stepAfter(5000).deaths.empty());
}

TEST_F(MissionTranscriptTest, AChoiceSetIsShownOnlyAsTheLinesBeforeItAreRevealed)
{
    post("one");
    post("two");
    post("three");
    const auto set = offerSet(0);
    post("after the set");
    stepAfter(0);
    ASSERT_EQ(setsShown(), std::vector<bool>{false});
    EXPECT_FALSE(transcript.answerChoice(0, 0, false)) << "an unshown set takes no answer";

    stepAfter(101);
    EXPECT_EQ(shownCount(), 1u);
    EXPECT_EQ(setsShown(), std::vector<bool>{false});
    stepAfter(1);
    EXPECT_EQ(shownCount(), 2u);
    EXPECT_EQ(setsShown(), std::vector<bool>{true}) << "shown with the last-but-one line before it";
    // Showing the set marks it taken over.
    EXPECT_TRUE(set->takenOver());

    EXPECT_TRUE(transcript.answerChoice(0, 1, false));
    EXPECT_EQ(set->response(), 1);
    // Digit 1 would pick the first option, but the set already holds answer 1.
    EXPECT_FALSE(transcript.answerByDigit(1)) << "an answered set keeps its answer";
    EXPECT_TRUE(transcript.isAdvanceRequested());
}

TEST_F(MissionTranscriptTest, WhatIsPostedWhileTheHandOverIsBusyComesLaterInItsOrder)
{
    post("one");
    // While busy, the transcript's try on the lock fails, so each step leaves the posted lines in
    // the hand-over.
    lock.busy = true;
    stepAfter(0);
    EXPECT_TRUE(transcript.visibleLines().empty()) << "a busy hand-over is left to the next step";
    post("two");
    offerSet(0);
    post("three");
    lock.busy = false;
    stepAfter(0);
    std::vector<std::uint64_t> sequences;
    for (const RevealedLine& line : transcript.visibleLines()) {
        sequences.push_back(line.sequence);
    }
    // Lines posted before and during the busy time keep their posting order once taken over
    // together, and the set posted between them arrives with them.
    EXPECT_EQ(sequences, (std::vector<std::uint64_t>{1, 2, 3}));
    EXPECT_EQ(transcript.visibleChoiceSets().size(), 1u);
    // Each of these one-word lines takes about 100 ms, so three steps of 101 ms reveal all three.
    for (int i = 0; i < 3; ++i) {
        stepAfter(101);
    }
    EXPECT_EQ(shownCount(), 3u);
    EXPECT_EQ(transcript.linesWaiting(), 0u);
}

TEST_F(MissionTranscriptTest, FastForwardHurriesEveryLineAndPausedTextWaitsForTheReader)
{
    for (int i = 0; i < 4; ++i) {
        // wordsLine(30) gives 31 words.
        post(wordsLine(30)); // five seconds each at the reading speed
    }
    stepAfter(0);
    stepAfter(101);
    ASSERT_EQ(shownCount(), 1u);

    transcript.setFastForward(true);
    // Fast-forward still keeps the tenth of a second after the last line, but not the five-second
    // reading wait.
    stepAfter(100);
    EXPECT_EQ(shownCount(), 1u) << "even hurried, a line waits a tenth of a second";
    stepAfter(1);
    EXPECT_EQ(shownCount(), 2u);

    transcript.setFastForward(false);
    transcript.setPaused(true);
    stepAfter(10000);
    EXPECT_EQ(shownCount(), 2u) << "paused text waits however long";
    transcript.requestAdvance();
    stepAfter(0);
    EXPECT_EQ(shownCount(), 3u) << "a click or Space brings the next line";
    EXPECT_FALSE(transcript.isAdvanceRequested()) << "the advance is used by the line it brought";
    transcript.requestAdvance();
    stepAfter(100);
    EXPECT_EQ(shownCount(), 3u) << "even asked for, a line waits a tenth of a second after the last";
    stepAfter(1);
    EXPECT_EQ(shownCount(), 4u);
}

TEST_F(MissionTranscriptTest, TheClosingLineIsReportedOnceItIsShown)
{
    post("Done here.");
    // The sequence is cast to the signed type step takes, where -1 means no closing line.
    const auto closing = static_cast<std::int64_t>(post("Press LEAVE."));
    EXPECT_FALSE(stepAfter(0, closing).closingLineShown);
    // At 101 ms only "Done here." is shown; "Press LEAVE." follows 1 ms later, since a two-word
    // line has no reading wait at the default speed.
    EXPECT_FALSE(stepAfter(101, closing).closingLineShown) << "only the line before it is out";
    EXPECT_TRUE(stepAfter(1, closing).closingLineShown);
    EXPECT_FALSE(stepAfter(1, -1).closingLineShown) << "no closing line: nothing to report";
}

} // namespace
