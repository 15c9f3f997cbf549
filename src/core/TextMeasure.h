#pragma once

#include <string>

// How wide a line of text is on screen. The text wrapper measures through this so that it
// works without a font (and without a display) in tests, and with the real font in the game.
class TextMeasure {
public:
    virtual ~TextMeasure() = default;

    // The window's text scale: design units to pixels.
    virtual float scale() const = 0;

    // The character size, in design units, that callers mean by "default size".
    virtual float defaultCharacterSize() const { return 7.5f; }

    // Pixel width of one line (its bytes as given, spaces included) at a pixel character size.
    virtual float lineWidth(const std::string& line, unsigned int characterSize) const = 0;
};

// The measure in use until the font registry installs the font-based one: text scale 1 and
// a fixed advance of half the character size per byte, roughly the shape of the monospaced
// UI font. Good enough for start-up and for code paths that run before any font is loaded.
class FixedAdvanceTextMeasure : public TextMeasure {
public:
    float scale() const override { return 1.0f; }
    float lineWidth(const std::string& line, unsigned int characterSize) const override;
};

namespace Qor {
// The measure the wrapper uses: the fixed-advance one unless another was installed.
const TextMeasure& textMeasure();
// Installs a measure (nullptr restores the fixed-advance one). The caller keeps ownership and
// keeps it alive while installed.
void setTextMeasure(const TextMeasure* measure);
} // namespace Qor
