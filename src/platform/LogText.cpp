/*
 * Escapes text byte by byte for the run log. Newline, carriage return and tab get short escapes,
 * other control bytes and DEL become \xNN, and every other byte passes through unchanged.
 */
#include "platform/LogText.h"

namespace Qor {

std::string logSafe(std::string_view text)
{
    static const char hexDigits[] = "0123456789abcdef";
    std::string safe;
    safe.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
        case '\n':
            safe += "\\n";
            continue;
        case '\r':
            safe += "\\r";
            continue;
        case '\t':
            safe += "\\t";
            continue;
        default:
            break;
        }
        // For example, ESC (0x1b) becomes "\x1b": its high nibble 1 and low nibble b each index
        // hexDigits.
        if (byte < 0x20 || byte == 0x7f) {
            safe += "\\x";
            safe += hexDigits[byte >> 4];
            safe += hexDigits[byte & 0x0f];
        } else {
            safe += c;
        }
    }
    return safe;
}

} // namespace Qor
