// The 16:9 letterbox of the window, the text scale, and the shared views built from them.
#include "presentation/views/Letterbox.h"
#include "presentation/views/SharedViews.h"

#include <SFML/Graphics/View.hpp>

#include <gtest/gtest.h>

#include <ostream>

namespace {

// One window size and what the letterbox should make of it: the viewport as fractions of the
// window, the drawable area in whole pixels and the expected text scale. The rescale table below
// fills only the window and drawable sizes. It leaves the viewport empty and the scale unread, so
// the 0.0f scale there has no effect.
struct LetterboxCase {
    unsigned int windowWidth;
    unsigned int windowHeight;
    Qor::ViewportRect viewport;
    unsigned int drawableWidth;
    unsigned int drawableHeight;
    float scale;
};

// Lets gtest name a failing parameter by its window size alone.
std::ostream& operator<<(std::ostream& out, const LetterboxCase& c)
{
    return out << c.windowWidth << "x" << c.windowHeight;
}

class LetterboxTable : public ::testing::TestWithParam<LetterboxCase> {};

TEST_P(LetterboxTable, ViewportDrawableSizeAndTextScale)
{
    const LetterboxCase& c = GetParam();
    const Qor::Letterbox box = Qor::letterboxFor(c.windowWidth, c.windowHeight);
    // Viewport fractions such as 1/27 are float quotients, so they are compared within 1e-6 rather
    // than exactly.
    EXPECT_NEAR(box.viewport.left, c.viewport.left, 1e-6);
    EXPECT_NEAR(box.viewport.top, c.viewport.top, 1e-6);
    EXPECT_NEAR(box.viewport.width, c.viewport.width, 1e-6);
    EXPECT_NEAR(box.viewport.height, c.viewport.height, 1e-6);
    EXPECT_EQ(box.drawableWidth, c.drawableWidth);
    EXPECT_EQ(box.drawableHeight, c.drawableHeight);
    // Every case expects the drawable width over 640: 1280 gives 2, 640 gives 1, and 1365 gives
    // 1365 / 640 = 2.1328125.
    EXPECT_FLOAT_EQ(Qor::textScaleFor(box.drawableWidth), c.scale);
}

// For 1280x1024, a 16:9 area 1280 wide is 720 tall, which leaves (1024 - 720) / 2 = 152 pixels
// above it. So top = 152 / 1024 = 0.1484375 and height = 720 / 1024 = 0.703125. For 1920x1000 the
// viewport keeps the untruncated width, 1777.78 / 1920 = 25/27, with 1/27 on each side.
INSTANTIATE_TEST_SUITE_P(
    Windows, LetterboxTable,
    ::testing::Values(
        LetterboxCase{1280, 720, {0.0f, 0.0f, 1.0f, 1.0f}, 1280, 720, 2.0f},
        LetterboxCase{1920, 1080, {0.0f, 0.0f, 1.0f, 1.0f}, 1920, 1080, 3.0f},
        // Taller than 16:9: bars above and below.
        LetterboxCase{1280, 1024, {0.0f, 0.1484375f, 1.0f, 0.703125f}, 1280, 720, 2.0f},
        // Wider: bars left and right; 1777.78 pixels wide truncates to 1777.
        LetterboxCase{1920, 1000, {1.0f / 27.0f, 0.0f, 25.0f / 27.0f, 1.0f}, 1777, 1000, 1777.0f / 640.0f},
        // 1365.33 pixels wide truncates to 1365.
        LetterboxCase{1366, 768, {1.0f / 4098.0f, 0.0f, 2048.0f / 2049.0f, 1.0f}, 1365, 768, 2.1328125f},
        // The smallest window allowed.
        LetterboxCase{640, 360, {0.0f, 0.0f, 1.0f, 1.0f}, 640, 360, 1.0f},
        LetterboxCase{2560, 1080, {0.125f, 0.0f, 0.75f, 1.0f}, 1920, 1080, 3.0f}));

TEST(Letterbox, AZeroSizedWindowGivesNoDrawableAreaInsteadOfDividingByZero)
{
    for (const auto& [w, h] : {std::pair{0u, 0u}, std::pair{0u, 720u}, std::pair{1280u, 0u}}) {
        const Qor::Letterbox box = Qor::letterboxFor(w, h);
        EXPECT_EQ(box.drawableWidth, 0u);
        EXPECT_EQ(box.drawableHeight, 0u);
        EXPECT_FLOAT_EQ(box.viewport.width, 1.0f);
        EXPECT_FLOAT_EQ(box.viewport.height, 1.0f);
    }
}

TEST(Letterbox, ScrollCentreKeepsItsPlaceInDesignUnits)
{
    // A centre 250 design units down at scale 2 (500 px) stands at 750 px at scale 3.
    EXPECT_FLOAT_EQ(Qor::carriedScrollCentre(500.0f, 2.0f, 3.0f), 750.0f);
    // The centre is divided by the old scale and multiplied by the new one: -120 / 1 * 2.1328125 =
    // -255.9375.
    EXPECT_FLOAT_EQ(Qor::carriedScrollCentre(-120.0f, 1.0f, 2.1328125f), -255.9375f);
    // An old scale of zero returns the centre unchanged instead of dividing by it.
    EXPECT_FLOAT_EQ(Qor::carriedScrollCentre(42.0f, 0.0f, 3.0f), 42.0f);
}

// Window pixel of a point seen through a view on a window of the given size.
sf::Vector2f pixelThrough(const sf::View& view, sf::Vector2f point, float windowWidth, float windowHeight)
{
    // The view's transform maps the point into normalised coordinates from -1 to 1, with y
    // pointing up.
    const sf::Vector2f ndc = view.getTransform().transformPoint(point);
    const sf::FloatRect viewport = view.getViewport();
    // Each axis is moved into 0..1, stretched over the viewport's share of the window and shifted
    // by its offset. y is negated because window pixels count downwards.
    return {(ndc.x + 1.0f) / 2.0f * viewport.width * windowWidth + viewport.left * windowWidth,
            (-ndc.y + 1.0f) / 2.0f * viewport.height * windowHeight + viewport.top * windowHeight};
}

class SharedViewsRescale : public ::testing::TestWithParam<LetterboxCase> {};

TEST_P(SharedViewsRescale, TextsAndSpritesAtTheSameDesignPointLandOnTheSamePixel)
{
    const LetterboxCase& c = GetParam();
    SharedViews views;
    const Qor::Letterbox box = Qor::letterboxFor(c.windowWidth, c.windowHeight);
    const float scale = Qor::textScaleFor(box.drawableWidth);
    views.applyLetterbox(box);
    views.rescale(1.0f, scale);

    EXPECT_EQ(views.drawableSize, sf::Vector2u(c.drawableWidth, c.drawableHeight));
    // The main view stays in design units, 640x360 centred on its middle, whatever the window.
    EXPECT_EQ(views.mainView.getSize(), sf::Vector2f(640.0f, 360.0f));
    EXPECT_EQ(views.mainView.getCenter(), sf::Vector2f(320.0f, 180.0f));
    EXPECT_EQ(views.textView.getViewport(), views.mainView.getViewport());
    // The scroll view spans the whole window, unlike the letterboxed text and main views, yet it
    // matches the text view's size.
    EXPECT_EQ(views.scrollView.getViewport(), sf::FloatRect(0.0f, 0.0f, 1.0f, 1.0f));
    EXPECT_EQ(views.scrollView.getSize(), views.textView.getSize());

    const float w = static_cast<float>(c.windowWidth);
    const float h = static_cast<float>(c.windowHeight);
    for (const sf::Vector2f design : {sf::Vector2f(0, 0), sf::Vector2f(320, 180), sf::Vector2f(639, 359),
                                      sf::Vector2f(17, 301)}) {
        const sf::Vector2f sprite = pixelThrough(views.mainView, design, w, h);
        // Texts are laid out in pixels, so the design point is multiplied by the scale before it
        // goes through the text view. One pixel of slack covers rounding.
        const sf::Vector2f text = pixelThrough(views.textView, design * scale, w, h);
        EXPECT_NEAR(sprite.x, text.x, 1.0f) << design.x << "," << design.y;
        EXPECT_NEAR(sprite.y, text.y, 1.0f) << design.x << "," << design.y;
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, SharedViewsRescale,
                         ::testing::Values(LetterboxCase{1280, 1024, {}, 1280, 720, 2.0f},
                                           LetterboxCase{1920, 1000, {}, 1777, 1000, 0.0f},
                                           LetterboxCase{2560, 1080, {}, 1920, 1080, 3.0f},
                                           LetterboxCase{640, 360, {}, 640, 360, 1.0f}));

TEST(SharedViews, ScrollViewKeepsItsDesignPositionAcrossResizes)
{
    SharedViews views;
    views.applyLetterbox(Qor::letterboxFor(1280, 720));
    views.rescale(1.0f, 2.0f);
    // A credits line 100 design units above the scroll centre, at scale 2.
    views.scrollView.setCenter(640.0f, 900.0f);
    const float lineY = 900.0f - 100.0f * 2.0f;
    ASSERT_FLOAT_EQ((views.scrollView.getCenter().y - lineY) / 2.0f, 100.0f);

    views.applyLetterbox(Qor::letterboxFor(1920, 1080));
    views.rescale(2.0f, 3.0f);
    // Texts are placed again at the new scale: the same design line is now at lineY / 2 * 3.
    const float rescaledLineY = lineY / 2.0f * 3.0f;
    EXPECT_FLOAT_EQ((views.scrollView.getCenter().y - rescaledLineY) / 3.0f, 100.0f);
    EXPECT_FLOAT_EQ(views.scrollView.getCenter().x, 960.0f);
}

// Reads the shared instance, which has had no letterbox or rescale applied by this test.
TEST(SharedViews, StartsAt1280x720BeforeAnyWindow)
{
    EXPECT_EQ(SharedViews::getInstance().drawableSize, sf::Vector2u(1280u, 720u));
}

} // namespace
