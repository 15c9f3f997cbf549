/*
 * Measures a font at one size by scanning the glyph bounds of the 52 ASCII letters, so that every
 * text shares one set of line measures.
 */
#include "crew/FontLineMetrics.h"

#include <algorithm>

FontLineMetrics FontLineMetrics::of(const sf::Font& font, unsigned characterSize)
{
    FontLineMetrics metrics;
    // A text's first line stands on the character size below its top.
    metrics.baseline = static_cast<float>(characterSize);
    metrics.highest = metrics.baseline;
    metrics.lowest = metrics.baseline;
    for (const char32_t first : {U'A', U'a'}) {
        for (char32_t letter = first; letter < first + 26; ++letter) {
            const sf::FloatRect glyph = font.getGlyph(letter, characterSize, false).bounds;
            // A glyph's top is negative above the baseline, so a top of -14 at size 20 gives a
            // highest of 6.
            metrics.highest = std::min(metrics.highest, metrics.baseline + glyph.top);
            metrics.lowest = std::max(metrics.lowest, metrics.baseline + glyph.top + glyph.height);
        }
    }
    metrics.lineSpacing = font.getLineSpacing(characterSize);
    return metrics;
}
