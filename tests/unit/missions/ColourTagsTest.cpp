/*
 * Checks ColourTags::parse, which splits text into plain runs and runs inside <c=r,g,b>…</c> with
 * their colour, and plainText, which joins the runs' text back together. It also checks which
 * colour components make parse throw.
 */
#include "missions/ColourTags.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using ColourTags::Rgb;
using TagRun = ColourTags::Run;

// A plain run carries true and no colour, and a coloured run carries false and its Rgb.
TagRun plain(const char* text) { return TagRun{text, true, {}}; }
TagRun coloured(const char* text, std::uint8_t r, std::uint8_t g, std::uint8_t b) { return TagRun{text, false, Rgb{r, g, b}}; }

TEST(ColourTags, SplitsTextIntoRuns)
{
    // Components wrap to 8 bits (300 gives 44, -1 gives 255). Tags do not nest: the first </c>
    // closes the outer tag, and the inner tag stays as text. An unclosed tag colours the rest, a
    // leading space or plus sign is accepted, newlines stay inside runs, and empty text gives no
    // runs.
    const struct {
        const char* text;
        std::vector<TagRun> runs;
    } cases[] = {
        {"Hello <c=255,0,0>Ann</c>, come here.", {plain("Hello "), coloured("Ann", 255, 0, 0), plain(", come here.")}},
        {"<c=300,-1,7>x</c>", {coloured("x", 44, 255, 7)}},
        {"<c=5>x</c>", {coloured("=5>x", 255, 0, 0)}},
        {"<c=1,2,3>a<c=4,5,6>b</c>c</c>", {coloured("a<c=4,5,6>b", 1, 2, 3), plain("c</c>")}},
        {"<c=9,9,9>rest of the line", {coloured("rest of the line", 9, 9, 9)}},
        {"<c= 12,+3,4>y</c>", {coloured("y", 12, 3, 4)}},
        {"no tags", {plain("no tags")}},
        {"", {}},
        {"two\nlines <c=0,0,0>dark\nrun</c>", {plain("two\nlines "), coloured("dark\nrun", 0, 0, 0)}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ColourTags::parse(c.text), c.runs) << c.text;
    }
    EXPECT_EQ(ColourTags::plainText(ColourTags::parse("Hello <c=255,0,0>Ann</c>, come here.")),
              "Hello Ann, come here.");
}

TEST(ColourTags, MalformedComponentsAreErrors)
{
    // An empty component is an invalid argument. A component must fit a 32-bit int: -2147483648
    // passes, while 2147483648 and larger throw out_of_range.
    EXPECT_THROW(ColourTags::parse("<c=,0,0>x</c>"), std::invalid_argument);
    EXPECT_THROW(ColourTags::parse("<c=1,,0>x</c>"), std::invalid_argument);
    EXPECT_THROW(ColourTags::parse("<c=99999999999,0,0>x</c>"), std::out_of_range);
    EXPECT_NO_THROW(ColourTags::parse("<c=-2147483648,0,0>x</c>"));
    EXPECT_THROW(ColourTags::parse("<c=2147483648,0,0>x</c>"), std::out_of_range);
}

} // namespace
