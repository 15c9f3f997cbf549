/*
 * Shortens a line to fit a width by keeping its start and end with the ellipsis between them. Each
 * round keeps one character fewer, until the measured candidate fits.
 */
#include "presentation/text/ElidedLine.h"

#include "core/TextMeasure.h"

#include <SFML/System/String.hpp>

namespace {

const std::string kEllipsis = "\xE2\x80\xA6";

std::string utf8(const sf::String& text)
{
    const auto bytes = text.toUtf8();
    return {bytes.begin(), bytes.end()};
}

} // namespace

namespace Qor {

std::string getElidedLine(const std::string& line, float width)
{
    const TextMeasure& measure = textMeasure();
    const float scale = measure.scale();
    // Rounded to the nearest pixel size: a size of 16 at scale 1.5 gives 24.5, which is cut to 24.
    const auto characterSize = static_cast<unsigned int>(measure.defaultCharacterSize() * scale + 0.5f);
    const auto fits = [&](const std::string& candidate) {
        return measure.lineWidth(candidate, characterSize) / scale <= width;
    };
    if (fits(line)) {
        return line;
    }
    const sf::String whole = sf::String::fromUtf8(line.begin(), line.end());
    // Works on code points, so a cut never lands inside a UTF-8 sequence. From 10 characters the
    // first try keeps 9, as a head of 3 and a tail of 6.
    for (std::size_t kept = whole.getSize(); kept-- > 0;) {
        const std::size_t head = kept / 3;
        const std::size_t tail = kept - head;
        const std::string candidate =
            utf8(whole.substring(0, head)) + kEllipsis + utf8(whole.substring(whole.getSize() - tail, tail));
        if (fits(candidate)) {
            return candidate;
        }
    }
    return kEllipsis;
}

} // namespace Qor
