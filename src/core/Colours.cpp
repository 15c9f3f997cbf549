/*
 * Turns text into colours: hex parsing for fixed colours, a palette pick for names derived from
 * their Base64 text, and a brightness rule for text outlines.
 */
#include "core/Colours.h"

#include "core/Base64.h"
#include "platform/LoggerManager.h"
#include "core/CrewPalette.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <sstream>

namespace Qor {

namespace {
// One hex pair, read the way a formatted stream extraction reads it.
sf::Uint8 hexComponent(const std::string& slice)
{
    std::istringstream stream(slice);
    unsigned int value = 0;
    stream >> std::hex >> value;
    if (stream.fail()) {
        value = 0;
    }
    return static_cast<sf::Uint8>(value & 0xFF);
}

constexpr std::size_t kNameColourPrefix = 32;
} // namespace

sf::Color getColorFromHexStr(std::string hex)
{
    if (hex.size() < 4) {
        getStarlog() << "Failed to parse hex string: " << hex << std::endl;
        return sf::Color::Red;
    }
    // Missing pairs become empty strings, which fail extraction and give 0; a five-character text
    // gives blue from its last digit alone.
    const auto slice = [&hex](std::size_t from) { return from < hex.size() ? hex.substr(from, 2) : std::string(); };
    return sf::Color(hexComponent(slice(0)), hexComponent(slice(2)), hexComponent(slice(4)), 255);
}

sf::Color getColoredName(std::string name)
{
    const std::vector<sf::Color>& palette = crewPalette();
    if (palette.empty()) {
        getStarlog() << "Using fallback getColoredName " << std::endl;
        // The fallback channels take overlapping bit ranges of the hash, shifted by 6 and 12 and
        // masked to eight bits each.
        const std::size_t h = std::hash<std::string>{}(name);
        return sf::Color(static_cast<sf::Uint8>(h & 0xFF), static_cast<sf::Uint8>((h >> 6) & 0xFF),
                         static_cast<sf::Uint8>((h >> 12) & 0xFF), 255);
    }
    std::string encoded;
    Base64::Encode(name, &encoded);
    std::uint32_t sum = 0;
    // Sums the character codes of the first 32 Base64 characters; with a palette of 8, a sum of
    // 1000 picks index 0.
    for (std::size_t i = 0; i < encoded.size() && i < kNameColourPrefix; ++i) {
        sum += static_cast<unsigned char>(encoded[i]);
    }
    return palette[sum % palette.size()];
}

OutlineStyle luminanceOutline(sf::Color fill)
{
    // Weights red, green and blue 2:3:1. (0, 0, 128) gives 21, so it gets a grey outline, while
    // (0, 100, 0) gives exactly 50 and gets none.
    const int brightness = (2 * fill.r + 3 * fill.g + fill.b) / 6;
    if (brightness < 50) {
        return {sf::Color(200, 200, 200, 255), 1.0f};
    }
    return {sf::Color::Transparent, std::nullopt};
}

void setLuminanceOutline(sf::Text& text, sf::Color fill)
{
    const OutlineStyle style = luminanceOutline(fill);
    text.setOutlineColor(style.colour);
    if (style.thickness) {
        text.setOutlineThickness(*style.thickness);
    }
}

} // namespace Qor
