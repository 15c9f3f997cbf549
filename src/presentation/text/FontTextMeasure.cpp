/*
 * Measures text with the font registry's font and default size. Once that registry is gone, it
 * falls back to the fixed-advance measure and the base class's default size.
 */
#include "presentation/text/FontTextMeasure.h"

#include "presentation/resources/FontManager.h"

#include <SFML/Graphics/Text.hpp>
#include <SFML/System/String.hpp>

float FontTextMeasure::scale() const
{
    // Relaxed ordering: only this one value is read, and no other data is ordered by it.
    return textScale.load(std::memory_order_relaxed);
}

float FontTextMeasure::defaultCharacterSize() const
{
    const FontManager* fonts = FontManager::instance;
    return fonts ? fonts->defaultFontSize : TextMeasure::defaultCharacterSize();
}

float FontTextMeasure::lineWidth(const std::string& line, unsigned int characterSize) const
{
    const FontManager* fonts = FontManager::instance;
    if (fonts == nullptr) {
        return FixedAdvanceTextMeasure().lineWidth(line, characterSize);
    }
    const sf::Text text(sf::String::fromUtf8(line.begin(), line.end()), fonts->font, characterSize);
    return text.getGlobalBounds().width;
}
