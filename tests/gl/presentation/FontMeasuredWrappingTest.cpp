// Wrapping measured with the real UI font at the real pixel size, through the measure the text
// registry installs.
#include "support/TextRegistryFixture.h"

#include "core/QorText.h"
#include "core/TextMeasure.h"

#include <SFML/Graphics/Text.hpp>

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using FontMeasuredWrapping = TextRegistryTest;

// Splits on newlines; a trailing newline adds no empty last line, since getline stops at the end
// of the stream.
std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        lines.push_back(line);
    }
    return lines;
}

std::string firstWord(const std::string& line)
{
    // With no space, find gives npos and substr returns the whole line.
    return line.substr(0, line.find(' '));
}

// Long enough to need more than two lines at each scale, and words are separated by single spaces
// only, so turning the newlines back into spaces must give the text exactly.
const std::string kBriefing =
    "The landing party reached the relay station at dusk. Its doors stood open, the corridors "
    "were dark, and somewhere below them a generator was still turning over, patient and slow.";

TEST_F(FontMeasuredWrapping, LinesFitTheBoxAndEachIsAsFullAsItCanBe)
{
    // The fractional scale exercises the rounding in pixelSize and limit below.
    for (const float scale : {1.0f, 2.0f, 2.7765625f}) {
        rescale(scale);
        ASSERT_EQ(Qor::textMeasure().scale(), scale);
        const int width = 160;
        // Rounds the 7.5 default size half up: 8 at scale 1, 15 at scale 2, and 20.82 + 0.5 gives
        // 21 at 2.7765625.
        const unsigned int pixelSize = static_cast<unsigned int>(7.5f * scale + 0.5f);
        // The box width in window pixels, rounded: 160, 320, and 444.25 + 0.5 gives 444 at
        // 2.7765625.
        const float limit = static_cast<float>(static_cast<int>(static_cast<float>(width) * scale + 0.5f));
        const sf::Font& font = FontManager::getInstance()->font;
        // Measures as the screen draws: an sf::Text in the shared font at the scaled size, taking
        // its global bounds width.
        const auto measure = [&](const std::string& line) { return sf::Text(line, font, pixelSize).getGlobalBounds().width; };

        // The width is in unscaled units, and the wrapper measures at the scale rescale installed,
        // hence the scaled limit.
        const std::string wrapped = Qor::getWrappedText(kBriefing, width, -1, false);
        std::string rejoined = wrapped;
        std::replace(rejoined.begin(), rejoined.end(), '\n', ' ');
        EXPECT_EQ(rejoined, kBriefing) << "only spaces became newlines";

        const std::vector<std::string> lines = linesOf(wrapped);
        ASSERT_GT(lines.size(), 2u) << "scale " << scale;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            // Strictly less than the limit, so a line exactly as wide as the limit counts as
            // overflowing.
            EXPECT_LT(measure(lines[i]), limit) << "scale " << scale << " line " << i << ": " << lines[i];
            if (i + 1 < lines.size()) {
                // The line must be full: adding a space and the next line's first word must reach
                // the limit, or the wrapper broke too early.
                EXPECT_GE(measure(lines[i] + " " + firstWord(lines[i + 1])), limit)
                    << "scale " << scale << ": the next word would have fitted after " << lines[i];
            }
        }
    }
}

TEST_F(FontMeasuredWrapping, AWordWiderThanTheBoxIsCutWhereItStopsFitting)
{
    // At scale 2 the pixel size is 15 and the box of 60 becomes 120 pixels, the numbers used in
    // measure and in the checks below.
    rescale(2.0f);
    // A single word with no space, so every break has to fall inside it.
    const std::string word = "Xenoarchaeologicalsurveyinstrumentationpackage";
    const std::string wrapped = Qor::getWrappedText(word, 60, -1, false);
    const std::vector<std::string> lines = linesOf(wrapped);
    ASSERT_GE(lines.size(), 3u);
    std::string rejoined;
    const sf::Font& font = FontManager::getInstance()->font;
    const auto measure = [&](const std::string& line) { return sf::Text(line, font, 15).getGlobalBounds().width; };
    for (std::size_t i = 0; i < lines.size(); ++i) {
        rejoined += lines[i];
        EXPECT_LT(measure(lines[i]), 120.0f) << lines[i];
        if (i + 1 < lines.size()) {
            // Adding the next line's first character must reach 120, so each cut comes right after
            // the last character that fit.
            EXPECT_GE(measure(lines[i] + lines[i + 1].substr(0, 1)), 120.0f) << lines[i];
        }
    }
    // Joined with no separator: the cuts must add neither a hyphen nor a space.
    EXPECT_EQ(rejoined, word) << "no character lost";
}

TEST_F(FontMeasuredWrapping, MeasuresUtf8AsDisplayed)
{
    // Two-byte characters are one glyph each, as the registry shows them.
    const std::string name = "Zo\xC3\xAB \xC3\x85sa";
    const sf::Font& font = FontManager::getInstance()->font;
    // fromUtf8 decodes each two-byte sequence into one code point, so the reference width counts
    // one glyph per accented letter.
    const float shown = sf::Text(sf::String::fromUtf8(name.begin(), name.end()), font, 8).getGlobalBounds().width;
    // lineWidth is given the raw UTF-8 bytes and must decode them the same way to match.
    EXPECT_FLOAT_EQ(Qor::textMeasure().lineWidth(name, 8), shown);
    // The measure reports the unscaled default size, independent of the scale set by earlier
    // tests.
    EXPECT_FLOAT_EQ(Qor::textMeasure().defaultCharacterSize(), 7.5f);
}

} // namespace
