#pragma once

#include <string>
#include <vector>

// The lines of the opening sequence and the rule that reveals them: the hint line shows from the
// start, and each click (a mouse button released) reveals the next message at the next frame. A
// spacer (a message of one character) leaves the click standing, so one click shows a spacer and
// the line after it. Once every message is shown the crawl is finished at the next fixed step.
//
// Plain data: the screen makes and draws the texts. Main thread only.
class OpeningCrawl {
public:
    // Wraps at this many columns.
    static constexpr int kColumns = 125;

    struct Message {
        // Wrapped, with "\n" between its lines.
        std::string text;
        int lineCount = 1;
        bool shown = false;
        // Characters of the wrapped text, line breaks included.
        int length = 0;
    };

    // The wrapped text (breaking at the last space of a full line, or inside a word that has
    // none) and its number of lines.
    static Message wrap(std::string text);
    // The twenty messages of a new voyage's opening, the six story paragraphs among them.
    static const std::vector<std::string>& openingTexts();

    OpeningCrawl() { reset(); }

    // Back to the start: only the hint line shown, nothing requested, not finished.
    void reset();
    // A click: reveal the next message at the next frame (several clicks in one frame count once).
    void requestAdvance() { advanceRequested = true; }
    // The frame's reveal, before drawing.
    void revealForFrame();
    // The fixed step: finished once every message has been shown.
    void step();

    const std::vector<Message>& getMessages() const { return messages; }
    int getRevealIndex() const { return revealIndex; }
    bool isFinished() const { return finished; }
    bool isAllShown() const { return allShown; }
    bool isAdvanceRequested() const { return advanceRequested; }
    // The lines of the messages shown so far.
    int shownLines() const;

private:
    std::vector<Message> messages;
    int revealIndex = 1;
    bool advanceRequested = false;
    bool allShown = false;
    bool finished = false;
};
