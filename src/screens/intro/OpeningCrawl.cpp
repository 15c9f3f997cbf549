/*
 * Holds the opening's messages and the rule that reveals them. Each text is wrapped once at reset.
 * revealForFrame moves at most one message into view per frame, and step turns the all-shown flag
 * into finished, so revealForFrame must run each frame for the crawl ever to finish.
 */
#include "screens/intro/OpeningCrawl.h"

OpeningCrawl::Message OpeningCrawl::wrap(std::string text)
{
    Message message;
    int column = 0;
    int spaceColumn = 0; // 0: no space remembered in this line
    std::size_t spaceAt = 0;
    // The length is read again at every step: an inserted break makes the text longer.
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == ' ') {
            // A space is remembered before the width check, so a space arriving as the 126th
            // character is itself the break.
            spaceColumn = column;
            spaceAt = i;
        }
        if (column < kColumns) {
            ++column;
            continue;
        }
        // spaceColumn 0 doubles as none, so a space in a line's first column is never used as a
        // break.
        if (spaceColumn > 0) {
            text[spaceAt] = '\n';
            // The break can reach back: with the last space at column 100, the 126th character
            // leaves column at 25, counting the characters after the break through this one.
            column -= spaceColumn;
            spaceColumn = 0;
        } else {
            // The break goes before this character, which the next pass meets again at column 0; a
            // line of exactly 125 characters is never broken.
            text.insert(i, 1, '\n');
            column = 0;
        }
        ++message.lineCount;
    }
    // Inserted breaks add to the length; replaced spaces do not.
    message.length = static_cast<int>(text.size());
    message.text = std::move(text);
    return message;
}

const std::vector<std::string>& OpeningCrawl::openingTexts()
{
    // Built on the first call and kept; adjacent literals join into one message, and each " " is a
    // spacer.
    static const std::vector<std::string> texts = {
        "Click to advance text. Press [Enter] to skip.",
        " ",
        "ZPVE deceleration cycle initiated...",
        "Wake inhibitors disabled...",
        "Mission parameters loaded...",
        " ",
        "By the middle of the century, war, a burning climate and famine had left the Earth in ruins.",
        " ",
        "Unable to save their world, scientists worked with an artificial intelligence on travel between the stars, "
        "so that humankind might survive elsewhere.",
        " ",
        "From the turn of the next century, colony ships steered by artificial minds set out one after another, and "
        "none was ever heard from again. The Duvi, small and fast, is the last to leave.",
        " ",
        "You are the Duvi's artificial intelligence. You pilot and navigate the ship, choose each landing party by "
        "the strengths and flaws of its crew, and advise them when they set foot on unknown ground.",
        " ",
        "Earth is dead now. The few people aboard are the last of humankind that anyone knows of, and your choices "
        "will decide what becomes of them.",
        " ",
        "Fly to the edge of each sector and make a light jump to the next system. Search each sector for planets, "
        "moons and stations, stock up on food and fuel before the stores run dry, and find your crew a new home.",
        " ",
        "Good luck...",
        " ",
    };
    return texts;
}

void OpeningCrawl::reset()
{
    finished = false;
    allShown = false;
    advanceRequested = false;
    messages.clear();
    revealIndex = 1;
    bool first = true;
    for (const std::string& text : openingTexts()) {
        Message message = wrap(text);
        message.shown = first;
        first = false;
        messages.push_back(std::move(message));
    }
}

void OpeningCrawl::revealForFrame()
{
    if (revealIndex < static_cast<int>(messages.size())) {
        if (advanceRequested) {
            Message& next = messages[static_cast<std::size_t>(revealIndex)];
            next.shown = true;
            ++revealIndex;
            // A spacer keeps the request: after the hint, one click shows message 1 at the next
            // frame and message 2 at the frame after.
            if (next.length != 1) {
                advanceRequested = false;
            }
        }
    } else {
        // Reached only on a frame after the last reveal: spacer 19 is revealed, the next frame
        // sets allShown, and the next step sets finished.
        allShown = true;
    }
}

void OpeningCrawl::step()
{
    if (allShown) {
        finished = true;
    }
}

int OpeningCrawl::shownLines() const
{
    int lines = 0;
    for (const Message& message : messages) {
        lines += message.shown ? message.lineCount : 0;
    }
    return lines;
}
