#include "voyage/PerlinNoise.h"

#include <gtest/gtest.h>

namespace {

struct NoiseCase {
    float x, y, z;
    float expected;
};

TEST(PerlinNoiseTest, MatchesTheReferenceValues)
{
    const NoiseCase cases[] = {
        {3.14f, 42.0f, 7.0f, 0.13692005f}, // the reference gives 0.13691995878400012 at exactly 3.14
        {0.5f, 0.5f, 0.0f, -0.25f},
        {1.5f, 2.5f, 0.0f, 0.125f},
        {0.0f, 0.0f, 0.0f, 0.0f},
        {7.0f, 3.0f, 0.0f, 0.0f},
        {255.0f, 256.0f, 511.0f, 0.0f},
        {-4.0f, 12.0f, -1.0f, 0.0f},
    };
    for (const NoiseCase& c : cases) {
        EXPECT_EQ(perlin::noise(c.x, c.y, c.z), c.expected) << c.x << ", " << c.y << ", " << c.z;
    }
}

TEST(PerlinNoiseTest, PermutationIsTheReferenceTableTwice)
{
    EXPECT_EQ(perlin::perm[0], 151);
    EXPECT_EQ(perlin::perm[1], 160);
    EXPECT_EQ(perlin::perm[255], 180);
    for (std::size_t i = 0; i < 256; ++i) {
        ASSERT_EQ(perlin::perm[i], perlin::perm[i + 256]) << i;
    }
}

TEST(PerlinNoiseTest, FadeAndGradientFollowTheReferenceShapes)
{
    EXPECT_DOUBLE_EQ(perlin::fade(0.5), 0.5);
    EXPECT_DOUBLE_EQ(perlin::fade(1.0), 1.0);
    EXPECT_DOUBLE_EQ(perlin::lerp(0.25, 2.0, 6.0), 3.0);
    // The low four bits of the hash choose the gradient: 0 is x + y, 1 is -x + y, 12 is y + x,
    // 13 is -y + z and 14 (like 30) is y - x.
    EXPECT_DOUBLE_EQ(perlin::grad(0, 1, 2, 3), 3);
    EXPECT_DOUBLE_EQ(perlin::grad(1, 1, 2, 3), 1);
    EXPECT_DOUBLE_EQ(perlin::grad(12, 1, 2, 3), 3);
    EXPECT_DOUBLE_EQ(perlin::grad(13, 1, 2, 3), 1);
    EXPECT_DOUBLE_EQ(perlin::grad(14 + 16, 1, 2, 3), 1);
    EXPECT_DOUBLE_EQ(perlin::grad(7, 1, 2, 3), -4);
}

} // namespace
