#include "core/QorText.h"

#include "core/TextMeasure.h"

#include <cstddef>
#include <iostream>
#include <sstream>

namespace {

// A colour run seen on the current line: positions of its "<", its ">" and its "</c>".
struct ColourRun {
    std::size_t open;
    std::size_t tagEnd;
    std::size_t close;
};

constexpr std::size_t kMaxOpeningTagSpan = 16;
constexpr std::size_t kRunawayGrowth = 1000;

bool isUtf8Continuation(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 0x80 && byte <= 0xBF;
}

bool insideRunTag(const std::vector<ColourRun>& runs, std::size_t position)
{
    for (const ColourRun& run : runs) {
        if (position >= run.open && position <= run.tagEnd) {
            return true;
        }
        if (position >= run.close && position < run.close + 4) {
            return true;
        }
    }
    return false;
}

// The text from lineStart through scan (cut at the end of the text) without the tags of the
// recorded runs: what is actually drawn on that line.
std::string visibleLine(const std::string& text, std::size_t lineStart, std::size_t scan,
                        const std::vector<ColourRun>& runs)
{
    std::string line;
    const std::size_t end = scan + 1 < text.size() ? scan + 1 : text.size();
    for (std::size_t i = lineStart; i < end; ++i) {
        if (!insideRunTag(runs, i)) {
            line += text[i];
        }
    }
    return line;
}

// Where a break inside a word goes when `scan` overflowed: before the overflowing character,
// moved back to the start of a UTF-8 character. When that character is the first of its line,
// the break goes after it instead, so every line keeps at least one whole character.
std::size_t wordBreakPosition(const std::string& text, std::size_t lineStart, std::size_t scan)
{
    if (scan >= text.size() || !isUtf8Continuation(text[scan])) {
        return scan;
    }
    std::size_t back = scan;
    while (back > lineStart && isUtf8Continuation(text[back])) {
        --back;
    }
    if (back > lineStart) {
        return back;
    }
    std::size_t forward = scan;
    while (forward < text.size() && isUtf8Continuation(text[forward])) {
        ++forward;
    }
    return forward;
}

} // namespace

namespace Qor {

std::string getWrappedText(std::string text, int width, int size, bool markup)
{
    const TextMeasure& measure = textMeasure();
    const float scale = measure.scale();
    const float designSize = size < 0 ? measure.defaultCharacterSize() : static_cast<float>(size);
    const int pixelSize = static_cast<int>(designSize * scale + 0.5f);
    const auto characterSize = static_cast<unsigned int>(pixelSize > 0 ? pixelSize : 0);
    const auto widthLimit = static_cast<float>(static_cast<int>(static_cast<float>(width) * scale + 0.5f));

    std::size_t scan = 0;
    std::size_t lineStart = 0;
    std::size_t lastSpace = 0;
    int lineCounter = 0;
    int counterAtLastSpace = 0;
    std::vector<ColourRun> runs;
    const std::size_t entryLength = text.size();

    while (scan < text.size()) {
        if (text[scan] == '\n') {
            lineStart = scan + 1;
            lineCounter = 0;
            counterAtLastSpace = 0;
            runs.clear();
            ++scan;
            continue;
        }

        if (text[scan] == ' ' && scan != 0) {
            counterAtLastSpace = lineCounter;
            lastSpace = scan;
        }

        if (markup && text[scan] == '<' && scan + 2 < text.size() && text.compare(scan + 1, 2, "c=") == 0) {
            const std::size_t tagEnd = text.find('>', scan);
            const std::size_t close = tagEnd == std::string::npos ? std::string::npos : text.find("</c>", tagEnd);
            if (close != std::string::npos && tagEnd - scan < kMaxOpeningTagSpan) {
                runs.push_back({scan, tagEnd, close});
                lineCounter += static_cast<int>(close - tagEnd);
                // Lands on the second character after "</c>": that character and the one before
                // it join the line untested (neither is a break point nor a run start).
                scan = close + 5;
            }
        }

        float lineWidth = 0.0f;
        if (scan > lineStart) {
            lineWidth = measure.lineWidth(visibleLine(text, lineStart, scan, runs), characterSize);
        }

        if (lineWidth >= widthLimit) {
            if (counterAtLastSpace != 0) {
                text[lastSpace] = '\n';
                scan = lastSpace;
                lineStart = lastSpace + 1;
                lineCounter -= counterAtLastSpace;
                counterAtLastSpace = 0;
                runs.clear();
            } else {
                const std::size_t breakAt = wordBreakPosition(text, lineStart, scan);
                // Nothing left to carry to a new line (a run that ends the text): no newline.
                if (breakAt < text.size()) {
                    text.insert(breakAt, 1, '\n');
                    scan = breakAt;
                    lineStart = breakAt + 1;
                    lineCounter = 0;
                    counterAtLastSpace = 0;
                    runs.clear();
                }
            }
        } else {
            ++lineCounter;
        }

        if (text.size() > entryLength + kRunawayGrowth) {
            std::cout << "Something has probably gone wrong" << std::endl;
            break;
        }
        ++scan;
    }
    return text;
}

std::string replaceAll(std::string text, const std::string& from, const std::string& to)
{
    if (from.empty()) {
        return text;
    }
    std::size_t position = 0;
    while ((position = text.find(from, position)) != std::string::npos) {
        text.replace(position, from.size(), to);
        position += to.size();
    }
    return text;
}

std::vector<std::string> splitString(const std::string& text, const char& delimiter)
{
    std::vector<std::string> fields;
    std::istringstream stream(text);
    std::string field;
    while (std::getline(stream, field, delimiter)) {
        fields.push_back(field);
    }
    return fields;
}

} // namespace Qor
