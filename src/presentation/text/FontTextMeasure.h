#pragma once

#include "core/TextMeasure.h"

#include <atomic>

// The wrapper's measure in the game: the text font at the real pixel size, so a wrapped text
// fits its box at every window size. The text registry owns one and installs it while it
// exists. Measuring builds an sf::Text, so it runs on the main thread only, like all text.
class FontTextMeasure : public TextMeasure {
public:
    // `textScale` is the text registry's scale, read atomically at every measure.
    explicit FontTextMeasure(const std::atomic<float>& textScale) : textScale(textScale) {}

    float scale() const override;
    float defaultCharacterSize() const override;
    // Width of the line's global bounds in the text font (UTF-8 decoded, as it is displayed).
    // Without a font registry (after shutdown) it answers like the fixed-advance measure.
    float lineWidth(const std::string& line, unsigned int characterSize) const override;

private:
    const std::atomic<float>& textScale;
};
