// The credits roll's content: every logo, heading and line, in order, exactly as the studio
// wrote them, and the roll's fixed shape (headings with their number of lines, logos with their
// scale and placement).
#include "screens/credits/CreditsRoll.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Kind = CreditsEntry::Kind;

// For image entries, `key` is compared with the entry's text. scale, xOffset and extraGap must
// match exactly, negative gaps included.
struct ExpectedImage {
    const char* key;
    int scale;
    int xOffset;
    int extraGap;
};

// A heading and its lines in roll order; a section may have no lines.
struct ExpectedSection {
    const char* heading;
    std::vector<std::string> lines;
};

// These logos come before the first heading.
const std::vector<ExpectedImage> kOpeningLogos = {
    {"credits/brightkeel.png", 1, 0, 0},
    {"title_screen/title_logo.png", 2, 0, 12},
    {"title_screen/farwatch_title.png", 2, 0, -12},
    {"title_screen/emberfall_title.png", 2, 0, -9},
};

// Headings appear in this order, each followed directly by its lines. The last heading has none:
// the technology logos follow it at once.
const std::vector<ExpectedSection> kSections = {
    {"Programmers",
     {"Brightkeel Studio", "Game and engine code in C++20", "Our own script binding over the Lua 5.1 C API",
      "Built with CMake on Debian 12"}},
    {"Writers", {"Brightkeel Studio", "Missions written in Lua, crew and mementos in JSON"}},
    {"Artists", {"Every picture drawn by code", "The Brightkeel asset generator"}},
    {"Musicians & Sound Designers",
     {"Every track and sound synthesised by code", "The Brightkeel asset generator", "Played through SFML Audio"}},
    {"Designers", {"Brightkeel Studio"}},
    {"Web Developers",
     {"Brightkeel Studio", "The game's web page, one click from the title screen",
      "Opened in your own browser by the desktop"}},
    {"Emberfall Testers",
     {"Rorov Udori", "Vorirov Oziv", "Vodido Vavuzo", "Durura Rirovid", "Vudara Doviz", "Direriv Ideza",
      "Rizoz Azuvav", "Zadodav Orer", "Vozude Zavuzar", "Voriv Oruzez", "Sefa Marrow", "Tobin Hale", "Ilse Cordane",
      "Kesh Lumari", "Nim Astery", "Halden Pryce", "Mira Solvei"}},
    {"Special Thanks To",
     {"The Debian project and its package maintainers", "The SFML, Lua, JsonCpp and CMake projects",
      "The makers of the monofur and Bebas Neue fonts", "And you, for seeing the Duvi home"}},
    {"Font Licenses",
     {"monofur: SIL Open Font License 1.1 (Debian package fonts-monofur)",
      "Bebas Neue, Inconsolata: SIL Open Font License; Hack: MIT and Bitstream Vera"}},
    {"Third Party Technologies", {}},
};

// These logos come after the last heading. Their non-zero offsets and gaps are part of the roll's
// fixed shape.
const std::vector<ExpectedImage> kTechnologyLogos = {
    {"thirdpartylogos/sfml-logo-small.png", 1, 0, 0},
    {"thirdpartylogos/jsoncpp.png", 1, 221, -96},
    {"thirdpartylogos/powered-by-lua.png", 1, -220, -98},
};

// The roll ends with these lines, after the technology logos.
const std::vector<std::string> kNotices = {
    "Lua 5.1, Copyright (C) 1994-2012 Lua.org, PUC-Rio, MIT License; script binding by Brightkeel Studio",
    "JsonCpp 1.9.5, MIT License (public domain where that is recognised)",
    "Value noise for nebulae and planets: our own implementation in the asset generator",
};

// Walks the roll in order, failing at the first entry that differs.
class RollReader {
public:
    explicit RollReader(const std::vector<CreditsEntry>& roll) : roll(roll) {}

    // An ASSERT in a void helper returns only from the helper, so a short roll fails once here and
    // then again at every later call. `next` is already advanced when messages are built, so the
    // entry numbers they show start at 1.
    void expectImage(const ExpectedImage& expected)
    {
        ASSERT_LT(next, roll.size()) << "roll ends before image " << expected.key;
        const CreditsEntry& entry = roll[next++];
        EXPECT_EQ(entry.kind, Kind::Image) << "entry " << next;
        EXPECT_EQ(entry.text, expected.key) << "entry " << next;
        EXPECT_EQ(entry.scale, expected.scale) << expected.key;
        EXPECT_EQ(entry.xOffset, expected.xOffset) << expected.key;
        EXPECT_EQ(entry.extraGap, expected.extraGap) << expected.key;
    }

    void expectWords(Kind kind, const std::string& words)
    {
        ASSERT_LT(next, roll.size()) << "roll ends before \"" << words << "\"";
        const CreditsEntry& entry = roll[next++];
        EXPECT_EQ(entry.kind, kind) << "entry " << next << " \"" << entry.text << "\"";
        EXPECT_EQ(entry.text, words) << "entry " << next;
    }

    // True only when every entry has been consumed, which is how extra trailing entries are
    // caught.
    bool atEnd() const { return next == roll.size(); }

private:
    const std::vector<CreditsEntry>& roll;
    std::size_t next = 0;
};

// Opening logos, sections, technology logos and notices must follow each other with nothing in
// between.
TEST(CreditsRoll, ShowsExactlyTheStudiosLogosHeadingsAndLinesInOrder)
{
    RollReader reader(creditsRoll());
    for (const ExpectedImage& logo : kOpeningLogos) {
        reader.expectImage(logo);
    }
    for (const ExpectedSection& section : kSections) {
        reader.expectWords(Kind::Heading, section.heading);
        for (const std::string& line : section.lines) {
            reader.expectWords(Kind::Line, line);
        }
    }
    for (const ExpectedImage& logo : kTechnologyLogos) {
        reader.expectImage(logo);
    }
    for (const std::string& notice : kNotices) {
        reader.expectWords(Kind::Line, notice);
    }
    EXPECT_TRUE(reader.atEnd()) << "the roll has entries after the last notice";
}

// Lines before the first heading are not counted. Each image after it opens a "(logo)" group, so
// the three notices are counted under the last logo.
TEST(CreditsRoll, HeadingsCarryTheirFixedNumberOfLines)
{
    // Counted from the roll itself: lines until the next heading or image.
    std::vector<std::pair<std::string, int>> counts;
    for (const CreditsEntry& entry : creditsRoll()) {
        if (entry.kind == Kind::Heading) {
            counts.emplace_back(entry.text, 0);
        } else if (entry.kind == Kind::Line && !counts.empty()) {
            ++counts.back().second;
        } else if (entry.kind == Kind::Image && !counts.empty()) {
            counts.emplace_back("(logo)", 0);
        }
    }
    const std::vector<std::pair<std::string, int>> expected = {
        {"Programmers", 4},     {"Writers", 2},        {"Artists", 2},          {"Musicians & Sound Designers", 3},
        {"Designers", 1},       {"Web Developers", 3}, {"Emberfall Testers", 17}, {"Special Thanks To", 4},
        {"Font Licenses", 2},   {"Third Party Technologies", 0}, {"(logo)", 0}, {"(logo)", 0}, {"(logo)", 3},
    };
    EXPECT_EQ(counts, expected);
}

TEST(CreditsRoll, EveryWordIsPrintableAscii)
{
    // Every entry, images included, must have non-empty text using only codes 32 to 126.
    for (const CreditsEntry& entry : creditsRoll()) {
        ASSERT_FALSE(entry.text.empty());
        for (char c : entry.text) {
            const auto code = static_cast<unsigned char>(c);
            EXPECT_TRUE(code >= 32 && code < 127) << "\"" << entry.text << "\"";
        }
    }
}

} // namespace
