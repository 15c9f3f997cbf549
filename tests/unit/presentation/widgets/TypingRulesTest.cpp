// What one typed character does to a text or number field's content: printable ASCII only,
// name and multi-line modes, backspace, digit and value limits, and reading the number back.
#include "presentation/widgets/TypingRules.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using Qor::TypedKey;

// One row of the typing table. The two flags go to applyTypedKey in the order nameField then
// multiLine, and `after` is the whole content expected once the key is applied.
struct TypingCase {
    const char* name;
    std::string before;
    std::uint32_t code;
    bool nameField;
    bool multiLine;
    std::string after;
    TypedKey outcome;
};

// Each row starts from its own copy of `before`, so the rows don't depend on one another. Only
// code 13 breaks a line in multi-line mode; 10 and 9 are refused even there. A 13 outside
// multi-line mode changes nothing but is still reported Added. Paste leaves the content alone, so
// the caller must insert the clipboard text itself.
TEST(TextFieldTyping, EachCodeChangesTheContentAsTheTableSays)
{
    const std::vector<TypingCase> cases = {
        {"letter appended", "Ad", 'a', false, false, "Ada", TypedKey::Added},
        {"tilde (126) appended", "", '~', false, false, "~", TypedKey::Added},
        {"space stays a space", "Ada", ' ', false, false, "Ada ", TypedKey::Added},
        {"space breaks the line in name mode", "Ada", ' ', true, false, "Ada\n", TypedKey::Added},
        {"Enter breaks the line in multi-line mode", "Ada", 13, false, true, "Ada\n", TypedKey::Added},
        {"Enter adds nothing elsewhere", "Ada", 13, true, false, "Ada", TypedKey::Added},
        {"backspace removes the last character", "Ada\n", 8, true, true, "Ada", TypedKey::Erased},
        {"backspace on an empty field", "", 8, false, false, "", TypedKey::Erased},
        {"DEL (127) is refused", "Ada", 127, false, false, "Ada", TypedKey::Ignored},
        {"tab is refused", "Ada", 9, false, true, "Ada", TypedKey::Ignored},
        {"line feed is refused", "Ada", 10, false, true, "Ada", TypedKey::Ignored},
        {"code 128 is refused", "Ada", 128, false, false, "Ada", TypedKey::Ignored},
        {"e with diaeresis is refused", "Zo", 0xEB, false, false, "Zo", TypedKey::Ignored},
        {"Ctrl+V asks for the clipboard", "Ada", 22, false, false, "Ada", TypedKey::Paste},
        {"Ctrl+C is refused", "Ada", 3, false, false, "Ada", TypedKey::Ignored},
    };
    for (const TypingCase& c : cases) {
        // applyTypedKey edits the string in place and returns the outcome, so the row's content is
        // copied before the call.
        std::string content = c.before;
        EXPECT_EQ(Qor::applyTypedKey(content, c.code, c.nameField, c.multiLine), c.outcome) << c.name;
        EXPECT_EQ(content, c.after) << c.name;
    }
}

// All 5000 keys are kept, so any cap on length has to be applied by the caller.
TEST(TextFieldTyping, HasNoLengthLimitOfItsOwn)
{
    std::string content;
    for (int i = 0; i < 5000; ++i) {
        Qor::applyTypedKey(content, 'x', false, false);
    }
    EXPECT_EQ(content.size(), 5000u);
}

// Checks both ends of the accepted range: space and tilde pass. Control codes, 127 and codes above
// 127 are refused, which keeps pasted text to one line.
TEST(TextFieldTyping, OnlyPrintableAsciiIsPasted)
{
    EXPECT_TRUE(Qor::isPastable(' '));
    EXPECT_TRUE(Qor::isPastable('~'));
    EXPECT_FALSE(Qor::isPastable('\n'));
    EXPECT_FALSE(Qor::isPastable('\t'));
    EXPECT_FALSE(Qor::isPastable(127));
    EXPECT_FALSE(Qor::isPastable(0xE9));
}

// Types the codes one after another into an empty number field.
std::string typeDigits(const std::vector<std::uint32_t>& codes, int maxValue, int maxDigits)
{
    // The return value of applyDigitKey is dropped here; only the content that results is
    // compared.
    std::string content;
    for (const std::uint32_t code : codes) {
        Qor::applyDigitKey(content, code, maxValue, maxDigits);
    }
    return content;
}

// With maxValue 10 and maxDigits 2, each digit is kept only if the text stays within both limits.
// For example, '1' then '1' would read 11, which is over 10, so the second '1' is refused. "05"
// keeps its leading zero because it reads as 5. Backspace (8) removes the last digit, and on an
// empty field it does nothing.
TEST(NumberFieldTyping, AttributeFieldKeepsToTenAndTwoDigits)
{
    struct Case {
        const char* name;
        std::vector<std::uint32_t> codes;
        std::string content;
    };
    const std::vector<Case> cases = {
        {"1 then 1 exceeds 10", {'1', '1'}, "1"},
        {"1 then 0 is 10", {'1', '0'}, "10"},
        {"a third digit is refused", {'1', '0', '0'}, "10"},
        {"0 then 5 keeps the zero", {'0', '5'}, "05"},
        {"letters and spaces are ignored", {'a', ' ', '7', 'Z', 13}, "7"},
        {"backspace then a new digit", {'9', 8, '3'}, "3"},
        {"backspace on empty", {8, 8}, ""},
        {"codes above 127 are ignored", {0x661 /* Arabic-Indic one */, '4'}, "4"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(typeDigits(c.codes, 10, 2), c.content) << c.name;
    }
}

// The return value says whether the event counts, not whether the content changed. 'q' and 127
// return true although nothing is added, while 128 returns false.
TEST(NumberFieldTyping, CountedEventsAreTheAsciiOnes)
{
    std::string content;
    EXPECT_TRUE(Qor::applyDigitKey(content, 'q', 10, 2)) << "ignored, but still shown again";
    EXPECT_TRUE(Qor::applyDigitKey(content, 127, 10, 2));
    EXPECT_FALSE(Qor::applyDigitKey(content, 128, 10, 2));
    EXPECT_EQ(content, "");
}

// -1 for both limits means no limit, so thirty 9s stay as text. With a maximum of 1000000,
// "999999" is kept because the seventh 9 would give 9999999. With INT_MAX, ten 1s give 1111111111,
// which fits; an eleventh would pass the int range and is refused rather than wrapping.
TEST(NumberFieldTyping, WithoutLimitsLongNumbersNeverOverflow)
{
    EXPECT_EQ(typeDigits(std::vector<std::uint32_t>(30, '9'), -1, -1), std::string(30, '9'));
    // With a maximum but no digit cap, a number past the int range counts as too large.
    EXPECT_EQ(typeDigits(std::vector<std::uint32_t>(30, '9'), 1000000, -1), "999999");
    EXPECT_EQ(typeDigits(std::vector<std::uint32_t>(12, '1'), INT_MAX, -1), "1111111111");
}

// readNumber returns 0 for empty or non-numeric text. It skips leading spaces, accepts a sign,
// stops at the first non-digit ("12ab" gives 12), and clamps out-of-range values to INT_MAX or
// INT_MIN.
TEST(NumberFieldReading, NeverThrowsAndSaturates)
{
    struct Case {
        std::string content;
        int value;
    };
    const std::vector<Case> cases = {
        {"", 0},
        {"abc", 0},
        {"05", 5},
        {"10", 10},
        {"  42", 42},
        {"-7", -7},
        {"+8", 8},
        {"12ab", 12},
        {"2147483647", INT_MAX},
        {"99999999999999999999999", INT_MAX},
        {"-99999999999999999999999", INT_MIN},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Qor::readNumber(c.content), c.value) << '"' << c.content << '"';
    }
}

} // namespace
