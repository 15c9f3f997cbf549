/*
 * Checks that logSafe writes newline, carriage return and tab as backslash escapes and other bytes
 * below 0x20, plus 0x7f, as lowercase \xNN, while space, percent signs and bytes above 0x7f pass
 * through unchanged; an empty text stays empty.
 */
#include "platform/LogText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(LogText, ControlCharactersAreWrittenAsEscapes)
{
    const std::pair<std::string, std::string> cases[] = {
        {"plain text, 100% kept", "plain text, 100% kept"},
        {"two\nlines", "two\\nlines"},
        {"carriage\rreturn", "carriage\\rreturn"},
        {"tab\there", "tab\\there"},
        {std::string("nul\0byte", 8), "nul\\x00byte"},
        {"\x1b[2Kwiped", "\\x1b[2Kwiped"},
        {"bell\x07 and delete\x7f", "bell\\x07 and delete\\x7f"},
        {"\x1f\x20", "\\x1f "},
        {"caf\xc3\xa9 \xff", "caf\xc3\xa9 \xff"}, // bytes above 0x7f are text (UTF-8 or not)
        {"", ""},
    };
    for (const auto& [raw, logged] : cases) {
        SCOPED_TRACE(logged);
        EXPECT_EQ(Qor::logSafe(raw), logged);
    }
}

} // namespace
