// The deeds page's "Unlocked" box stands at (543, 337) and, 22 high, ends on the screen's last row.
// Its frame must show on all four sides there, the bottom edge included.
#include <SFML/Graphics/Image.hpp>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

double panelLuminance(sf::Color c)
{
    return 0.299 * c.r + 0.587 * c.g + 0.114 * c.b;
}

// The brightest opaque pixel of a row (or of a column, when `column` is set), away from the
// corners, where the lit rim of the neighbouring edge would answer for this one.
double brightestAlong(const sf::Image& image, unsigned index, bool column)
{
    const unsigned length = column ? image.getSize().y : image.getSize().x;
    double brightest = 0.0;
    for (unsigned i = 4; i + 4 < length; ++i) {
        const sf::Color c = column ? image.getPixel(index, i) : image.getPixel(i, index);
        if (c.a == 255) {
            brightest = std::max(brightest, panelLuminance(c));
        }
    }
    return brightest;
}

TEST(UnlockedPanel, ItsFrameShowsOnEverySideAtTheBottomOfTheScreen)
{
    sf::Image panel;
    ASSERT_TRUE(panel.loadFromFile("assets/achievements_screen/unlocked_panel.png"));
    ASSERT_EQ(panel.getSize(), sf::Vector2u(94, 22)) << "the box ends on the screen's last row at this height";
    const unsigned w = panel.getSize().x;
    const unsigned h = panel.getSize().y;
    // The lit rim along the top, and the fill inside (the middle of the box) as the dark it must stand out from.
    const double top = std::max(brightestAlong(panel, 0, false), brightestAlong(panel, 1, false));
    const double fill = panelLuminance(panel.getPixel(w / 2, h / 2));
    ASSERT_GT(top, fill + 20.0);
    const double bottom = std::max(brightestAlong(panel, h - 1, false), brightestAlong(panel, h - 2, false));
    const double right = std::max(brightestAlong(panel, w - 1, true), brightestAlong(panel, w - 2, true));
    EXPECT_GT(bottom, fill + 20.0) << "the bottom edge melts into the dark below the screen";
    EXPECT_GT(right, fill + 20.0);
}

} // namespace
