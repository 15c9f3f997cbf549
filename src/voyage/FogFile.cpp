/*
 * Writes and reads the fog file. Writing walks every vertex in index order and emits each explored
 * one with the red it records. Reading splits the text into lines, parses each index and value
 * leniently, and restores them into the fog. A damaged line is counted and passed over, so the
 * read never stops early.
 */
#include "voyage/FogFile.h"

#include "voyage/FogOfWar.h"

#include <charconv>
#include <cstdint>
#include <string_view>

namespace FogFile {

std::string write(const FogOfWar& fog)
{
    std::string text;
    // A size hint only; the string still grows past it if more vertices are explored.
    text.reserve(fog.shaderMode() ? 4096 : FogOfWar::vertexCount * 8);
    // Room for the largest index (five digits, below 21,600), a comma, up to three digits of red
    // and the newline.
    char buffer[32];
    for (std::size_t i = 0; i < FogOfWar::vertexCount; ++i) {
        if (!fog.isExplored(i)) continue;
        char* end = std::to_chars(buffer, buffer + sizeof buffer, i).ptr;
        *end++ = ',';
        end = std::to_chars(end, buffer + sizeof buffer, static_cast<unsigned>(fog.recordedRed(i))).ptr;
        *end++ = '\n';
        text.append(buffer, end);
    }
    return text;
}

namespace {

// A decimal integer as the file has always been read: leading blanks and one sign allowed,
// anything after the digits ignored. False when no digit follows or the number does not fit.
bool parseLeadingInteger(std::string_view text, long long& out)
{
    std::size_t at = 0;
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t' || text[at] == '\n' || text[at] == '\v' ||
                                text[at] == '\f' || text[at] == '\r')) {
        ++at;
    }
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        negative = text[at] == '-';
        ++at;
    }
    long long magnitude = 0;
    const char* first = text.data() + at;
    const auto [end, error] = std::from_chars(first, text.data() + text.size(), magnitude);
    // A value above 2147483647 is rejected, as is one too large for long long, so the line is
    // skipped.
    if (error != std::errc() || end == first || magnitude > 2147483647LL) return false;
    out = negative ? -magnitude : magnitude;
    return true;
}

} // namespace

ReadReport read(const std::string& text, FogOfWar& fog)
{
    ReadReport report;
    std::string_view rest(text);
    while (!rest.empty()) {
        const std::size_t lineEnd = rest.find('\n');
        const std::string_view line = rest.substr(0, lineEnd);
        // The last line need not end in a newline: with no newline left, the rest becomes empty
        // and the loop ends after this line.
        rest = lineEnd == std::string_view::npos ? std::string_view() : rest.substr(lineEnd + 1);
        // Blank lines between entries are passed over without counting as skipped.
        if (line.empty()) continue;

        const std::size_t comma = line.find(',');
        long long index = 0;
        long long value = 0;
        if (comma == std::string_view::npos || !parseLeadingInteger(line.substr(0, comma), index) ||
            !parseLeadingInteger(line.substr(comma + 1), value) || index < 0 ||
            index >= static_cast<long long>(FogOfWar::vertexCount)) {
            ++report.skipped;
            continue;
        }
        // Only the low byte of the value is kept. For example, 300 stores 44, and -1 stores 255,
        // which reads as unexplored.
        fog.restore(static_cast<std::size_t>(index), static_cast<std::uint8_t>(value & 0xFF));
        ++report.applied;
    }
    return report;
}

} // namespace FogFile
