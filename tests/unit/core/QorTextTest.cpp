/*
 * Tests the Qor text helpers. getWrappedText inserts newlines so that each line, as measured by
 * the installed TextMeasure, stays narrower than the box. With markup on, colour runs take no
 * width and are kept whole. UTF-8 sequences are never split, and runaway output is capped.
 * replaceAll, splitString and the default measure are tested too. The WrappedText fixture installs
 * a FixedWidthMeasure through setTextMeasure before each test and removes it afterwards, so widths
 * in the cases are byte counts and every measured line and character size is recorded.
 */
#include "core/QorText.h"
#include "core/TextMeasure.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One pixel per byte whatever the character size, so a line of n bytes fits a box of width w
// exactly when n < w (reaching the limit counts as too wide). Records what it was asked.
class FixedWidthMeasure : public TextMeasure {
public:
    explicit FixedWidthMeasure(float textScale = 1.0f) : textScale(textScale) {}
    float scale() const override { return textScale; }
    float lineWidth(const std::string& line, unsigned int characterSize) const override
    {
        // The recording vectors are mutable because lineWidth is const in the interface yet must
        // log each call.
        sizes.push_back(characterSize);
        lines.push_back(line);
        return static_cast<float>(line.size());
    }

    // Public, so a test can change the scale between calls.
    float textScale;
    mutable std::vector<unsigned int> sizes;
    mutable std::vector<std::string> lines;
};

class WrappedText : public ::testing::Test {
protected:
    void SetUp() override { Qor::setTextMeasure(&measure); }
    // Clearing the measure after each test makes later tests fall back to the default measure,
    // instead of keeping a pointer to this fixture's member.
    void TearDown() override { Qor::setTextMeasure(nullptr); }

    FixedWidthMeasure measure;
};

// Stripping newlines lets a test check that wrapping only inserted breaks and kept every other
// byte.
std::string withoutNewlines(std::string text)
{
    std::erase(text, '\n');
    return text;
}

struct WrapCase {
    const char* what;
    std::string text;
    int width;
    bool markup;
    std::string expected;
};

TEST_F(WrappedText, BreaksAsTheBoxRequires)
{
    // As an example, take "aa bb cc dd" in width 6. The line "aa bb " with its trailing space is 6
    // bytes, which reaches the limit, so the break goes at that space. A word with no space, such
    // as "abcdefghijkl" in width 5, is hard-broken every 4 bytes, because 4 < 5.
    const std::vector<WrapCase> cases = {
        {"empty text", "", 10, false, ""},
        {"shorter than the box", "short", 10, false, "short"},
        {"two words that do not fit", "hello world", 8, false, "hello\nworld"},
        {"a trailing space that reaches the limit", "aa bb cc dd", 6, false, "aa bb\ncc dd"},
        {"a newline restarts the measuring", "abcdefg\nhijklmn", 8, false, "abcdefg\nhijklmn"},
        {"a word three boxes wide", "abcdefghijkl", 5, false, "abcd\nefgh\nijkl"},
        {"the text's first space is no break point", " abcdefgh", 5, false, " abc\ndefg\nh"},
        {"a space opening a line after a newline is no break point", "ab\n cdefgh", 5, false, "ab\n cde\nfgh"},
        {"a '<' in the last two characters, markup", "abcd<c", 6, true, "abcd<\nc"},
        {"a '<' in the last two characters, plain", "abcd<c", 6, false, "abcd<\nc"},
        {"an opening tag without '>' is text", "abc<c=", 10, true, "abc<c="},
    };
    for (const WrapCase& c : cases) {
        // Passing -1 as the character size makes the wrapper use the measure's default size, as
        // the scaling test below shows.
        EXPECT_EQ(Qor::getWrappedText(c.text, c.width, -1, c.markup), c.expected) << c.what;
    }
}

TEST_F(WrappedText, ColourRunsTakeNoWidthAndAreNeverBroken)
{
    const std::string text = "<c=255,0,0>Ann Lee</c> went home";
    // The tags take no width, so the visible "name went" is 12 bytes and fits under 16. Adding "
    // home" would make 17, so "home" moves to the next line.
    EXPECT_EQ(Qor::getWrappedText(text, 16, -1, true), "<c=255,0,0>Ann Lee</c> went\nhome");
    // No measured line holds '<' or '>', so the tags are removed before measuring.
    for (const std::string& line : measure.lines) {
        EXPECT_EQ(line.find_first_of("<>"), std::string::npos) << line;
    }
    // Without markup the tags are measured like any text, and the name may be split.
    EXPECT_EQ(Qor::getWrappedText(text, 16, -1, false), "<c=255,0,0>Ann\nLee</c> went\nhome");
}

TEST_F(WrappedText, TheTwoCharactersAfterARunJoinTheLineUntested)
{
    // The space right after "</c>" is not a break point, so the line breaks inside the word.
    EXPECT_EQ(Qor::getWrappedText("<c=1,2,3>Al</c> bcdefgh", 6, -1, true), "<c=1,2,3>Al</c> bc\ndefgh");
}

TEST_F(WrappedText, ARunThatEndsTheTextGetsNoTrailingNewline)
{
    // The 8-byte name is wider than the box of 3, yet the run stays whole. A run that ends the
    // text, or is followed by one short character, gets no newline after it.
    EXPECT_EQ(Qor::getWrappedText("<c=1,2,3>Longname</c>", 3, -1, true), "<c=1,2,3>Longname</c>");
    EXPECT_EQ(Qor::getWrappedText("<c=1,2,3>Longname</c>x", 3, -1, true), "<c=1,2,3>Longname</c>x");
}

TEST_F(WrappedText, NeverSplitsAUtf8Character)
{
    const std::vector<WrapCase> cases = {
        {"overflow on a continuation byte moves back", "a\xC3\xA9" "b", 3, false, "a\n\xC3\xA9\nb"},
        {"a character wider than the box stays whole", "a\xE2\x82\xAC" "b", 2, false, "a\n\xE2\x82\xAC\nb"},
        {"a lone wide character gets no newline", "\xE2\x82\xAC", 2, false, "\xE2\x82\xAC"},
    };
    for (const WrapCase& c : cases) {
        EXPECT_EQ(Qor::getWrappedText(c.text, c.width, -1, c.markup), c.expected) << c.what;
    }

    // A single word with no spaces and several multi-byte sequences, wrapped at every width from 2
    // to 14.
    const std::string word = "\xC5\xBDlu\xC5\xA5ou\xC4\x8Dk\xC3\xBD\xE2\x82\xAC\xF0\x9F\x9A\x80k\xC5\xAF\xC5\x88";
    for (int width = 2; width <= 14; ++width) {
        const std::string wrapped = Qor::getWrappedText(word, width, -1, false);
        EXPECT_EQ(withoutNewlines(wrapped), word) << width;
        for (std::size_t i = 0; i + 1 < wrapped.size(); ++i) {
            const auto next = static_cast<unsigned char>(wrapped[i + 1]);
            // In UTF-8, continuation bytes lie in 0x80 to 0xBF, so a newline followed by one of
            // them would mean a character had been split.
            EXPECT_FALSE(wrapped[i] == '\n' && next >= 0x80 && next <= 0xBF) << "width " << width << " at " << i;
        }
    }
}

TEST_F(WrappedText, ARunawayStopsAfterAThousandExtraCharacters)
{
    // At widths 0 and -3 no line is ever narrow enough, so the wrapper keeps breaking. It stops
    // after 1001 inserted newlines and prints a warning to stdout.
    for (const int width : {0, -3}) {
        testing::internal::CaptureStdout();
        const std::string wrapped = Qor::getWrappedText("abc", width, -1, false);
        const std::string output = testing::internal::GetCapturedStdout();
        EXPECT_EQ(wrapped.size(), 3u + 1001u) << width;
        EXPECT_EQ(withoutNewlines(wrapped), "abc");
        EXPECT_EQ(output, "Something has probably gone wrong\n");
    }
}

TEST_F(WrappedText, MeasuresAtTheScaledCharacterSizeAndWidth)
{
    // A scale of 2 doubles both the character size and the box width in pixels.
    measure.textScale = 2.0f;
    Qor::getWrappedText("ab", 10, -1, false);
    ASSERT_FALSE(measure.sizes.empty());
    EXPECT_EQ(measure.sizes.back(), 15u); // 7.5 * 2 + 0.5 = 15.5, truncated
    Qor::getWrappedText("ab", 10, 6, false);
    EXPECT_EQ(measure.sizes.back(), 12u); // 6 * 2 + 0.5, truncated

    measure.textScale = 1.5f;
    // Width 5 * 1.5 + 0.5 = 8 pixels: lines of at most 7 bytes.
    EXPECT_EQ(Qor::getWrappedText("abcdefghij", 5, -1, false), "abcdefg\nhij");
    EXPECT_EQ(measure.sizes.back(), 11u); // 7.5 * 1.5 + 0.5 = 11.75
}

// With no measure installed, the default has scale 1 and default size 7.5 and advances 5 pixels
// per byte at size 10, so 4 bytes measure 20. Installing nullptr brings the default back.
TEST(TextMeasure, FixedAdvanceUntilAnotherIsInstalled)
{
    EXPECT_FLOAT_EQ(Qor::textMeasure().scale(), 1.0f);
    EXPECT_FLOAT_EQ(Qor::textMeasure().defaultCharacterSize(), 7.5f);
    EXPECT_FLOAT_EQ(Qor::textMeasure().lineWidth("abcd", 10), 20.0f);

    FixedWidthMeasure fake;
    Qor::setTextMeasure(&fake);
    EXPECT_EQ(&Qor::textMeasure(), &fake);
    Qor::setTextMeasure(nullptr);
    EXPECT_NE(&Qor::textMeasure(), &fake);
}

struct ReplaceCase {
    std::string text;
    std::string from;
    std::string to;
    std::string expected;
};

TEST(ReplaceAll, ReplacesEveryOccurrenceOnce)
{
    // The replacement text is never scanned again, and an empty search string leaves the text
    // unchanged.
    const std::vector<ReplaceCase> cases = {
        {"aaa", "a", "aa", "aaaaaa"}, // inserted text is never searched again
        {"a\\b\\c\\", "\\", "/", "a/b/c/"},
        {"hello world", "o", "0", "hell0 w0rld"},
        {"abab", "ab", "", ""},
        {"abc", "x", "y", "abc"},
        {"", "a", "b", ""},
        {"abc", "", "x", "abc"}, // nothing to look for
    };
    for (const ReplaceCase& c : cases) {
        EXPECT_EQ(Qor::replaceAll(c.text, c.from, c.to), c.expected) << c.text << " " << c.from << " " << c.to;
    }
}

struct SplitCase {
    std::string text;
    std::vector<std::string> fields;
};

TEST(SplitString, GivesTheFieldsBetweenDelimiters)
{
    // A trailing delimiter adds no empty field, so "a//b/" gives three fields; "/" gives one empty
    // field, and empty input gives none.
    const std::vector<SplitCase> cases = {
        {"she/her/hers", {"she", "her", "hers"}},
        {"a//b/", {"a", "", "b"}},
        {"/a", {"", "a"}},
        {"/", {""}},
        {"abc", {"abc"}},
        {"", {}},
    };
    for (const SplitCase& c : cases) {
        EXPECT_EQ(Qor::splitString(c.text, '/'), c.fields) << c.text;
    }
}

} // namespace
