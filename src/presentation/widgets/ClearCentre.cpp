/*
 * Finds the transparent window in a frame image. It seeds a one-pixel rectangle at the centre,
 * then in repeated passes pushes each side out by one row or column whenever the whole new strip
 * has zero alpha, until a full pass grows nothing.
 */
#include "presentation/widgets/ClearCentre.h"

namespace {

bool clearSpan(const sf::Image& image, int left, int top, int width, int height)
{
    for (int y = top; y < top + height; ++y) {
        for (int x = left; x < left + width; ++x) {
            if (image.getPixel(static_cast<unsigned>(x), static_cast<unsigned>(y)).a != 0) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

sf::IntRect findClearCentre(const sf::Image& image)
{
    const int width = static_cast<int>(image.getSize().x);
    const int height = static_cast<int>(image.getSize().y);
    if (width == 0 || height == 0 || !clearSpan(image, width / 2, height / 2, 1, 1)) {
        return {};
    }
    sf::IntRect hole(width / 2, height / 2, 1, 1);
    // On a 5 x 5 image with a one-pixel opaque border, (2, 2, 1, 1) grows left, right, up and down
    // in the first pass to (1, 1, 3, 3); the next pass meets the border and stops.
    for (bool grew = true; grew;) {
        grew = false;
        if (hole.left > 0 && clearSpan(image, hole.left - 1, hole.top, 1, hole.height)) {
            --hole.left;
            ++hole.width;
            grew = true;
        }
        if (hole.left + hole.width < width && clearSpan(image, hole.left + hole.width, hole.top, 1, hole.height)) {
            ++hole.width;
            grew = true;
        }
        if (hole.top > 0 && clearSpan(image, hole.left, hole.top - 1, hole.width, 1)) {
            --hole.top;
            ++hole.height;
            grew = true;
        }
        if (hole.top + hole.height < height && clearSpan(image, hole.left, hole.top + hole.height, hole.width, 1)) {
            ++hole.height;
            grew = true;
        }
    }
    return hole;
}
