/*
 * Tells why picture bytes cannot be shown by trying to decode them with SFML, then checking the
 * PNG signature to word the reason.
 */
#include "crew/PictureCheck.h"

#include <SFML/Graphics/Image.hpp>

#include <string_view>

namespace {

constexpr std::string_view kPngSignature("\x89PNG\r\n\x1a\n", 8);

} // namespace

namespace Crew {

std::optional<std::string> pictureProblem(const std::string& bytes)
{
    if (bytes.empty()) {
        return std::string("the picture is empty");
    }
    sf::Image image;
    // Any format that SFML decodes to a non-empty image passes, not only PNG.
    if (image.loadFromMemory(bytes.data(), bytes.size()) && image.getSize().x > 0 && image.getSize().y > 0) {
        return std::nullopt;
    }
    if (std::string_view(bytes).substr(0, kPngSignature.size()) == kPngSignature) {
        return std::string("the picture is a damaged PNG that cannot be decoded");
    }
    return std::string("the picture is not a PNG");
}

} // namespace Crew
