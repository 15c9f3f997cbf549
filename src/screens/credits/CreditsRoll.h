#pragma once

#include <string>
#include <vector>

// What the credits roll shows, top to bottom: logos, headings and credit lines. Pure data, so the
// content can be checked without a display.
struct CreditsEntry {
    enum class Kind { Image, Heading, Line };

    Kind kind = Kind::Line;
    // The texture key of an image, or the words of a heading or line (ASCII).
    std::string text;
    // Images only: the drawing scale, the shift left of the centre line (negative: right) and the
    // extra room above (negative: pulled up beside the image before).
    int scale = 1;
    int xOffset = 0;
    int extraGap = 0;
};

// The whole roll, in order.
const std::vector<CreditsEntry>& creditsRoll();
