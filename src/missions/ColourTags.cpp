/*
 * Splits mission text into runs at "<c=R,G,B>" tags. parse walks the text and emits the plain
 * piece before each tag. It then reads up to three components with component and emits the tagged
 * piece in that colour. plainText joins the runs back together without their tags.
 */
#include "missions/ColourTags.h"

#include <cctype>
#include <climits>
#include <stdexcept>

namespace ColourTags {

namespace {

// One component read like std::stoi: the low eight bits of the value.
std::uint8_t component(const std::string& text, std::size_t at)
{
    // `at` is where the component begins inside the tag text. Leading whitespace is skipped as
    // std::stoi does.
    std::size_t i = at;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i >= text.size() || !std::isdigit(static_cast<unsigned char>(text[i]))) {
        throw std::invalid_argument("colour tag component without digits: \"" + text.substr(at) + "\"");
    }
    long long value = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        value = value * 10 + (text[i] - '0');
        // The loop stops once the magnitude passes INT_MAX + 1, so long digit strings cannot
        // overflow long long. The + 1 leaves room for INT_MIN.
        if (value > static_cast<long long>(INT_MAX) + 1) {
            throw std::out_of_range("colour tag component out of range: \"" + text.substr(at) + "\"");
        }
    }
    value = negative ? -value : value;
    if (value > INT_MAX || value < INT_MIN) {
        throw std::out_of_range("colour tag component out of range: \"" + text.substr(at) + "\"");
    }
    // The low eight bits are taken through two's complement. For example, 300 gives 44 and -1
    // gives 255.
    return static_cast<std::uint8_t>(static_cast<std::uint32_t>(static_cast<std::int32_t>(value)) & 0xFFu);
}

void append(std::vector<Run>& runs, const std::string& piece, bool plain, Rgb colour)
{
    if (!piece.empty()) {
        // Plain runs get a zero colour, so comparing two plain runs depends only on their text.
        runs.push_back(Run{piece, plain, plain ? Rgb{} : colour});
    }
}

} // namespace

std::vector<Run> parse(const std::string& text)
{
    std::vector<Run> runs;
    std::size_t pos = 0;
    while (true) {
        const std::size_t open = text.find("<c=", pos);
        if (open == std::string::npos) {
            append(runs, text.substr(pos), true, {});
            return runs;
        }
        // The search starts at the tag, so an earlier "</c>" is ignored. Without a close, the tag
        // runs to the end of the text.
        std::size_t close = text.find("</c>", open);
        append(runs, text.substr(pos, open - pos), true, {});
        const std::size_t innerEnd = close == std::string::npos ? text.size() : close;
        const std::string inner = text.substr(open + 3, innerEnd - open - 3);

        Rgb colour{255, 0, 0};
        std::size_t cursor = std::string::npos;
        const std::size_t firstComma = inner.find(',');
        if (firstComma != std::string::npos) {
            // Red is read only once a comma exists, and component stops reading at that comma.
            colour.r = component(inner, 0);
            cursor = firstComma + 1;
        }
        if (cursor != std::string::npos) {
            const std::size_t comma = inner.find(',', cursor);
            if (comma != std::string::npos) {
                colour.g = component(inner, cursor);
                cursor = comma + 1;
            }
        }
        if (cursor != std::string::npos) {
            const std::size_t end = inner.find('>', cursor);
            if (end != std::string::npos) {
                // Blue is read only when a '>' follows the second comma. cursor then points just
                // past the '>', at the run's first character.
                colour.b = component(inner, cursor);
                cursor = end + 1;
            }
        }
        // With no comma, "<c=hi</c>" gives the run "=hi". With a single comma, "<c=9,x</c>" gives
        // the run "x" in (9, 0, 0).
        const std::size_t runStart = cursor == std::string::npos ? open + 2 : open + 3 + cursor;
        // This skips the empty run left when the tag ends right at the close, as in
        // "<c=1,2,3></c>".
        if (runStart < innerEnd) {
            append(runs, text.substr(runStart, innerEnd - runStart), false, colour);
        }
        if (close == std::string::npos) {
            return runs;
        }
        // Scanning resumes after "</c>"; any "<c=" inside the run was never looked for.
        pos = close + 4;
    }
}

std::string plainText(const std::vector<Run>& runs)
{
    std::string plain;
    for (const Run& run : runs) {
        plain += run.text;
    }
    return plain;
}

} // namespace ColourTags
