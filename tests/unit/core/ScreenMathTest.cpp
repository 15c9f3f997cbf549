#include "core/ScreenMath.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct PointCase {
    float x;
    float y;
    bool inside;
};

TEST(IsCoordsInBounds, EdgesAreInsideAndJustBeyondIsNot)
{
    // A sprite with a texture rectangle and no texture needs no graphics context.
    sf::Sprite sprite;
    sprite.setTextureRect(sf::IntRect(0, 0, 40, 20));
    sprite.setPosition(100.0f, 50.0f);
    const std::vector<PointCase> cases = {
        {120.0f, 60.0f, true},
        {100.0f, 50.0f, true},  // top-left corner
        {140.0f, 70.0f, true},  // right and bottom edges
        {140.01f, 60.0f, false},
        {120.0f, 70.01f, false},
        {99.99f, 60.0f, false},
        {120.0f, 49.99f, false},
    };
    for (const PointCase& c : cases) {
        EXPECT_EQ(Qor::isCoordsInBounds(sprite, c.x, c.y), c.inside) << c.x << ", " << c.y;
    }
}

TEST(IsCoordsInBounds, RightAndBottomEdgesAreMeasuredFromThePosition)
{
    // With the origin in the middle, the bounds start 20 left and 10 above the position, while
    // the right and bottom edges still count from the position itself.
    sf::Sprite sprite;
    sprite.setTextureRect(sf::IntRect(0, 0, 40, 20));
    sprite.setOrigin(20.0f, 10.0f);
    sprite.setPosition(100.0f, 50.0f);
    EXPECT_TRUE(Qor::isCoordsInBounds(sprite, 80.0f, 40.0f));
    EXPECT_TRUE(Qor::isCoordsInBounds(sprite, 140.0f, 70.0f));
    EXPECT_FALSE(Qor::isCoordsInBounds(sprite, 79.99f, 40.0f));
}

TEST(ClampAndLerp, SmallTemplates)
{
    EXPECT_EQ(Qor::clamp(5, 0, 3), 3);
    EXPECT_EQ(Qor::clamp(-1, 0, 3), 0);
    EXPECT_EQ(Qor::clamp(2, 0, 3), 2);
    EXPECT_EQ(Qor::clamp(3, 0, 3), 3);
    EXPECT_FLOAT_EQ(Qor::clamp(0.5f, 0.0f, 1.0f), 0.5f);
    EXPECT_EQ(Qor::clamp<unsigned char>(200, 10, 100), 100);
    EXPECT_EQ(Qor::clamp<unsigned int>(0u, 1u, 9u), 1u);
    EXPECT_FLOAT_EQ(Qor::lerp(10.0f, 20.0f, 0.25f), 12.5f);
    EXPECT_FLOAT_EQ(Qor::lerp(10.0f, 20.0f, 0.0f), 10.0f);
    EXPECT_FLOAT_EQ(Qor::lerp(10.0f, 20.0f, 1.0f), 20.0f);
    EXPECT_FLOAT_EQ(Qor::lerp(20.0f, 10.0f, 0.25f), 17.5f);
}

} // namespace
