// The opening sequence's lines without a display: the 125-column wrap, the queue of a new
// voyage, and the click-by-click reveal with its spacers.
#include "screens/intro/OpeningCrawl.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Counts the characters of each row split at newlines. The vector starts with one zero row, so ""
// gives {0} and a trailing newline adds a final 0.
std::vector<int> rowLengths(const std::string& text)
{
    std::vector<int> rows{0};
    for (char c : text) {
        if (c == '\n') {
            rows.push_back(0);
        } else {
            ++rows.back();
        }
    }
    return rows;
}

// One click and the frames that follow it (a spacer passes the click on to the next frame).
void click(OpeningCrawl& crawl)
{
    // Two frames follow the request. If the next message is a spacer, the first frame shows it and
    // leaves the request standing, and the second frame shows the real line. Without a spacer, the
    // second frame finds no request and reveals nothing.
    crawl.requestAdvance();
    crawl.revealForFrame();
    crawl.revealForFrame();
}

// Skips spacers, which are messages whose text is a single space.
std::vector<std::string> shownTexts(const OpeningCrawl& crawl)
{
    std::vector<std::string> shown;
    for (const OpeningCrawl::Message& message : crawl.getMessages()) {
        if (message.shown && message.text != " ") {
            shown.push_back(message.text);
        }
    }
    return shown;
}

} // namespace

TEST(OpeningWrap, BreaksAtTheLastSpaceOfAFullLineOrInsideAWordWithoutOne)
{
    struct Case {
        const char* name;
        std::string text;
        std::vector<int> rows;
    };
    // This is 131 characters whose only space is at index 60, inside the first 125. The break
    // falls there and the space is dropped, giving rows of 60 and 70.
    const std::string words125 = std::string(60, 'a') + " " + std::string(70, 'b');
    const Case cases[] = {
        {"short", "Good luck...", {12}},
        {"exactly 125", std::string(125, 'x'), {125}},
        {"130 without a space", std::string(130, 'x'), {125, 5}},
        {"300 without a space", std::string(300, 'x'), {125, 125, 50}},
        {"its only space in the first line", words125, {60, 70}},
    };
    for (const Case& c : cases) {
        const OpeningCrawl::Message message = OpeningCrawl::wrap(c.text);
        EXPECT_EQ(rowLengths(message.text), c.rows) << c.name;
        EXPECT_EQ(message.lineCount, static_cast<int>(c.rows.size())) << c.name;
        // The length counts the newlines that wrap inserts, so it always equals the wrapped text's
        // size.
        EXPECT_EQ(message.length, static_cast<int>(message.text.size())) << c.name;
    }
}

TEST(OpeningWrap, TheStoryParagraphsTakeTheirLines)
{
    const std::vector<std::vector<int>> expected = {{92}, {124, 24}, {120, 65}, {123, 72}, {122, 16}, {124, 83}};
    // Paragraph p is read at index 6 + 2p, so the six texts checked are 6, 8, ..., 16.
    const std::vector<std::string>& texts = OpeningCrawl::openingTexts();
    ASSERT_EQ(texts.size(), 20u);
    for (std::size_t p = 0; p < expected.size(); ++p) {
        EXPECT_EQ(rowLengths(OpeningCrawl::wrap(texts[6 + 2 * p]).text), expected[p]) << "paragraph " << p + 1;
    }
    OpeningCrawl crawl;
    int lines = 0;
    for (const OpeningCrawl::Message& message : crawl.getMessages()) {
        lines += message.lineCount;
    }
    // These are the summed lineCount values of all 20 messages after wrapping.
    EXPECT_EQ(lines, 25);
}

TEST(OpeningReveal, EachClickRevealsTheNextLineAndASpacerPassesTheClickOn)
{
    OpeningCrawl crawl;
    EXPECT_EQ(shownTexts(crawl), std::vector<std::string>{"Click to advance text. Press [Enter] to skip."});
    EXPECT_EQ(crawl.getRevealIndex(), 1);

    crawl.requestAdvance();
    crawl.revealForFrame();
    EXPECT_EQ(crawl.getRevealIndex(), 2) << "the spacer first";
    EXPECT_TRUE(crawl.isAdvanceRequested()) << "a spacer leaves the click standing";
    crawl.revealForFrame();
    EXPECT_EQ(shownTexts(crawl).back(), "ZPVE deceleration cycle initiated...");
    EXPECT_FALSE(crawl.isAdvanceRequested());
    crawl.revealForFrame();
    EXPECT_EQ(crawl.getRevealIndex(), 3) << "no click, nothing more";

    // Several releases in one frame count once.
    crawl.requestAdvance();
    // The request is a flag, not a count, so the second call adds nothing.
    crawl.requestAdvance();
    crawl.revealForFrame();
    crawl.revealForFrame();
    EXPECT_EQ(shownTexts(crawl).back(), "Wake inhibitors disabled...");
    EXPECT_EQ(crawl.getRevealIndex(), 4);

    // The loop counts from 2 because the two clicks above were the first two. Eight more reach
    // "Good luck...".
    for (int clicks = 2; clicks < 10; ++clicks) {
        click(crawl);
    }
    EXPECT_EQ(shownTexts(crawl).back(), "Good luck...");
    EXPECT_FALSE(crawl.isAllShown());
    // A fixed step before everything is shown does not finish the crawl.
    crawl.step();
    EXPECT_FALSE(crawl.isFinished());

    // The eleventh click shows the last spacer; the next frame finds everything shown and the
    // next fixed step finishes, without another click.
    crawl.requestAdvance();
    crawl.revealForFrame();
    EXPECT_EQ(crawl.getRevealIndex(), 20);
    EXPECT_FALSE(crawl.isAllShown());
    crawl.revealForFrame();
    EXPECT_TRUE(crawl.isAllShown());
    EXPECT_FALSE(crawl.isFinished());
    crawl.step();
    EXPECT_TRUE(crawl.isFinished());
}

TEST(OpeningReveal, AResetStartsOverFromTheHintLine)
{
    OpeningCrawl crawl;
    // Twelve clicks, each with its frames and one step, run past the last spacer. The ASSERT stops
    // the test if the crawl still hasn't finished.
    for (int clicks = 0; clicks < 12; ++clicks) {
        click(crawl);
        crawl.step();
    }
    ASSERT_TRUE(crawl.isFinished());
    // This leaves a request pending, so the test shows that reset clears it.
    crawl.requestAdvance();
    crawl.reset();
    EXPECT_FALSE(crawl.isFinished());
    EXPECT_FALSE(crawl.isAllShown());
    EXPECT_FALSE(crawl.isAdvanceRequested());
    EXPECT_EQ(crawl.getRevealIndex(), 1);
    EXPECT_EQ(crawl.getMessages().size(), 20u);
    // Only the hint line is shown after a reset.
    EXPECT_EQ(crawl.shownLines(), 1);
}
