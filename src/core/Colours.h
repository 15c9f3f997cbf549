#pragma once

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Text.hpp>

#include <optional>
#include <string>

namespace Qor {

// The terminal amber of headers and highlights.
const sf::Color AMBER(185, 128, 0, 255);

// A colour written as six hex digits RRGGBB, no prefix; alpha 255. Each pair is read like a
// stream extraction (leading white space skipped, stops at the first non-digit, no digit gives
// 0); characters after the sixth are ignored and a four-character text has blue 0. A text
// shorter than four characters is logged and gives red.
sf::Color getColorFromHexStr(std::string hex);

// A stable palette colour for a name, picked by the first 24 bytes of the name (the first 32
// characters of its Base64 text). With no palette loaded yet, a hash colour (and a log line).
sf::Color getColoredName(std::string name);

// The outline that keeps a text of the given fill colour readable: dark fills get a light grey
// outline of thickness 1; others a transparent outline with the thickness left as it was.
struct OutlineStyle {
    sf::Color colour;
    std::optional<float> thickness; // empty: keep the current thickness
};
OutlineStyle luminanceOutline(sf::Color fill);
void setLuminanceOutline(sf::Text& text, sf::Color fill);
// The registry form, setLuminanceOutline(int textId, sf::Color fill), belongs to the text
// registry (it owns the ids) and applies the rule above to the registered text.

} // namespace Qor
