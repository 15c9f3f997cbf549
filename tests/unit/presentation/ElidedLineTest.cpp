// Shortening a line to a width by cutting out its middle, measured with the fixed-advance measure
// (half the character size per byte: the default 7.5 rounds to 8, so 4 units a byte; "…" is three bytes).
#include "presentation/text/ElidedLine.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const std::string kEllipsis = "\xE2\x80\xA6";
constexpr float kByte = 4.0f;

TEST(ElidedLine, KeepsWhatFitsAndCutsTheMiddleOfWhatDoesNot)
{
    const struct {
        const char* name;
        std::string line;
        float width;
        std::string shown;
    } cases[] = {
        {"fits", "/home/u/a.log", 13 * kByte, "/home/u/a.log"},
        {"one byte too wide", "/home/u/ab.log", 13 * kByte, "/ho" + kEllipsis + "/ab.log"},
        {"the end keeps twice the start", "0123456789abcdefghij", 12 * kByte, "012" + kEllipsis + "efghij"},
        {"nothing fits", "/home/u/a.log", 1.0f, kEllipsis},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Qor::getElidedLine(c.line, c.width), c.shown) << c.name;
    }
}

TEST(ElidedLine, NeverSplitsACharacterOfSeveralBytes)
{
    // Every "é" is two bytes; a cut through one would leave a broken byte behind.
    const std::string line = "/home/\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9/starlog.log";
    for (float width = 4 * kByte; width < 29 * kByte; width += kByte) {
        const std::string shown = Qor::getElidedLine(line, width);
        const std::size_t cut = shown.find(kEllipsis);
        ASSERT_NE(cut, std::string::npos) << width;
        for (const std::string& side : {shown.substr(0, cut), shown.substr(cut + kEllipsis.size())}) {
            EXPECT_TRUE(line.find(side) != std::string::npos) << side << " is a piece of the line";
            const auto first = static_cast<unsigned char>(side.empty() ? 'a' : side.front());
            const auto last = static_cast<unsigned char>(side.empty() ? 'a' : side.back());
            EXPECT_NE(first & 0xC0, 0x80) << "starts inside a character: " << side;
            EXPECT_NE(last, 0xC3) << "ends inside a character: " << side;
        }
    }
}

} // namespace
