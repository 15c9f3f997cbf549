#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The colour tags of mission text: "<c=R,G,B>text</c>" draws text in (R, G, B); text outside
// tags is drawn in the text colour of the current text mode.
namespace ColourTags {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

// One piece of a line: its text and, unless plain, its colour.
struct Run {
    std::string text;
    bool plain = true; // drawn in the text mode's colour
    Rgb colour;
    bool operator==(const Run&) const = default;
};

// Splits text at its colour tags. Tags do not nest: inside a run a further "<c=" is ordinary
// text, and a run ends at the first "</c>" (or at the end of the text). Each component is read
// as a decimal integer (leading space and a sign allowed, reading stops at the first other
// character) and reduced to its low eight bits; a missing comma leaves the colour red and
// starts the run two characters after the tag. Empty pieces are left out. Throws
// std::invalid_argument for a component without digits and std::out_of_range for one beyond
// the 32-bit range.
std::vector<Run> parse(const std::string& text);

// The text without its tags.
std::string plainText(const std::vector<Run>& runs);

} // namespace ColourTags
