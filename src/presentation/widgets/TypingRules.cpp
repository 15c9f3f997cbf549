/*
 * Implements the key rules as plain edits of a content string: each key appends or removes at most
 * one character. readNumber parses through readWide and clamps the result into an int.
 */
#include "presentation/widgets/TypingRules.h"

#include <climits>
#include <cstddef>

namespace {

constexpr std::uint32_t kBackspace = 8;
constexpr std::uint32_t kEnter = 13;
constexpr std::uint32_t kPaste = 22; // Ctrl+V
constexpr std::uint32_t kSpace = 32;
constexpr std::uint32_t kLastPrintable = 126;
constexpr std::uint32_t kLastAscii = 127;

bool isPrintable(std::uint32_t code)
{
    return code >= kSpace && code <= kLastPrintable;
}

// Reads like readNumber but without saturating, so callers can tell "too large" apart. Stops
// growing just past the int range, which keeps the value in a long long.
long long readWide(const std::string& text)
{
    std::size_t at = 0;
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t' || text[at] == '\n' || text[at] == '\r')) {
        ++at;
    }
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        negative = text[at] == '-';
        ++at;
    }
    long long value = 0;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
        // Digits past this point are still read but no longer added, so the value stays above
        // INT_MAX (or below INT_MIN once negated) without overflowing a long long.
        if (value <= static_cast<long long>(INT_MAX) + 1) {
            value = value * 10 + (text[at] - '0');
        }
    }
    return negative ? -value : value;
}

} // namespace

namespace Qor {

TypedKey applyTypedKey(std::string& content, std::uint32_t code, bool nameField, bool multiLine)
{
    if (code == kPaste) {
        return TypedKey::Paste;
    }
    // Backspace on an empty field still answers Erased.
    if (code == kBackspace) {
        if (!content.empty()) {
            content.pop_back();
        }
        return TypedKey::Erased;
    }
    // Enter always counts as Added, even when single-line mode appends nothing.
    if (code == kEnter) {
        if (multiLine) {
            content += '\n';
        }
        return TypedKey::Added;
    }
    // Any other control code, DEL and every code above 127 end here.
    if (!isPrintable(code)) {
        return TypedKey::Ignored;
    }
    if (code == kSpace) {
        content += nameField ? '\n' : ' ';
    } else {
        // Code is at most 126 here, so the cast keeps the character.
        content += static_cast<char>(code);
    }
    return TypedKey::Added;
}

bool isPastable(std::uint32_t code)
{
    return isPrintable(code);
}

bool applyDigitKey(std::string& content, std::uint32_t code, int maxValue, int maxDigits)
{
    // Codes up to 127 count even when they change nothing.
    if (code > kLastAscii) {
        return false;
    }
    if (code >= '0' && code <= '9') {
        if (maxDigits == -1 || static_cast<long long>(content.size()) < maxDigits) {
            content += static_cast<char>(code);
        }
        // A number too long for an int reads past INT_MAX and so counts as above any maximum.
        if (maxValue != -1 && !content.empty() && readWide(content) > maxValue) {
            content.pop_back();
        }
    } else if (code == kBackspace) {
        if (!content.empty()) {
            content.pop_back();
        }
    }
    return true;
}

int readNumber(const std::string& content)
{
    const long long value = readWide(content);
    // readWide can pass the int range in either direction, so the result is clamped.
    if (value > INT_MAX) {
        return INT_MAX;
    }
    if (value < INT_MIN) {
        return INT_MIN;
    }
    return static_cast<int>(value);
}

} // namespace Qor
