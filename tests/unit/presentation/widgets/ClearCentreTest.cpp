// The transparent window of a frame-shaped panel image, found without a display.
#include "presentation/widgets/ClearCentre.h"

#include <gtest/gtest.h>

namespace {

const sf::Color kBorder(40, 90, 120, 255);

// A 20 x 12 image of `border` with a transparent rectangle cut out.
sf::Image frameWithWindow(const sf::IntRect& window, sf::Color border = kBorder)
{
    sf::Image image;
    image.create(20, 12, border);
    for (int y = window.top; y < window.top + window.height; ++y) {
        for (int x = window.left; x < window.left + window.width; ++x) {
            image.setPixel(static_cast<unsigned>(x), static_cast<unsigned>(y), sf::Color::Transparent);
        }
    }
    return image;
}

TEST(ClearCentre, FindsTheWholeWindowAroundTheCentre)
{
    const struct {
        const char* name;
        sf::IntRect window;
        sf::IntRect expected;
    } cases[] = {
        {"even border", {2, 2, 16, 8}, {2, 2, 16, 8}},
        {"thick top and thin sides", {1, 4, 18, 7}, {1, 4, 18, 7}},
        {"open to the edges", {0, 0, 20, 12}, {0, 0, 20, 12}},
        {"no window", {0, 0, 0, 0}, {0, 0, 0, 0}},
        {"window away from the centre", {0, 0, 4, 4}, {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(findClearCentre(frameWithWindow(c.window)), c.expected) << c.name;
    }
}

TEST(ClearCentreEdge, NearlyTransparentPixelsAreNotPartOfTheWindow)
{
    // A translucent border would still tint what lies beneath, so it must be drawn.
    sf::Image image = frameWithWindow({2, 2, 16, 8}, sf::Color(40, 90, 120, 1));
    EXPECT_EQ(findClearCentre(image), sf::IntRect(2, 2, 16, 8));
    image.setPixel(10, 2, sf::Color(0, 0, 0, 1)); // a speck in the window's top row
    const sf::IntRect window = findClearCentre(image);
    EXPECT_GE(window.top, 3);
    EXPECT_EQ(window.left, 2);
    EXPECT_EQ(window.top + window.height, 10);
    EXPECT_TRUE(findClearCentre(sf::Image()) == sf::IntRect()) << "an empty image has no window";
}

} // namespace
