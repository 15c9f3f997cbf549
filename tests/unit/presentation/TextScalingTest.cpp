// The rounding rules that turn design sizes and positions into pixels.
#include "presentation/text/TextScaling.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

// The size used whenever a stored size of -1 is passed.
constexpr float kDefault = 7.5f;

struct SizeCase {
    float size;
    float scale;
    unsigned int pixels;
};

std::ostream& operator<<(std::ostream& out, const SizeCase& c)
{
    return out << "size " << c.size << " at scale " << c.scale;
}

class ScaledCharacterSize : public ::testing::TestWithParam<SizeCase> {};

TEST_P(ScaledCharacterSize, RoundsHalfUpInSinglePrecision)
{
    const SizeCase& c = GetParam();
    // The pixel size is the size, or the default for -1, times the scale plus 0.5, truncated. For
    // example, 12 * 2.1328125 = 25.59, plus 0.5 gives 26.
    EXPECT_EQ(Qor::scaledCharacterSize(c.size, kDefault, c.scale), c.pixels)
        << "size " << c.size << " at scale " << c.scale;
}

// -1 selects the default, but -2 does not: it gives 0, like a size of 0.
INSTANTIATE_TEST_SUITE_P(SizeRule, ScaledCharacterSize,
                         ::testing::Values(SizeCase{-1.0f, 1.0f, 8u},      // 7.5 + 0.5
                                           SizeCase{-1.0f, 2.0f, 15u},     // 15.0 + 0.5 truncates
                                           SizeCase{-1.0f, 3.0f, 23u},     // 22.5 + 0.5
                                           SizeCase{10.0f, 1.25f, 13u},    // 12.5 + 0.5
                                           SizeCase{12.0f, 2.1328125f, 26u}, // 25.59 + 0.5
                                           SizeCase{-1.0f, 2.7765625f, 21u}, // 20.82 + 0.5
                                           SizeCase{0.0f, 3.0f, 0u},
                                           SizeCase{7.4f, 1.0f, 7u},       // 7.9 truncates
                                           SizeCase{-2.0f, 1.0f, 0u}));    // meaningless size: never wraps

struct CoordinateCase {
    int value;
    float scale;
    int pixels;
};

std::ostream& operator<<(std::ostream& out, const CoordinateCase& c)
{
    return out << c.value << " at scale " << c.scale;
}

class ScaledCoordinate : public ::testing::TestWithParam<CoordinateCase> {};

TEST_P(ScaledCoordinate, HalfGoesToTheLargerMagnitude)
{
    const CoordinateCase& c = GetParam();
    // Halves round away from zero: 3 * 1.5 = 4.5 gives 5 and -4.5 gives -5. Meanwhile -1.25
    // becomes -1, and 100 * 2.7765625 = 277.66 becomes 278.
    EXPECT_EQ(Qor::scaledCoordinate(c.value, c.scale), c.pixels) << c.value << " at scale " << c.scale;
}

INSTANTIATE_TEST_SUITE_P(PositionRule, ScaledCoordinate,
                         ::testing::Values(CoordinateCase{3, 1.5f, 5}, CoordinateCase{-3, 1.5f, -5},
                                           CoordinateCase{0, 1.5f, 0}, CoordinateCase{1, 2.5f, 3},
                                           CoordinateCase{-1, 2.5f, -3}, CoordinateCase{-1, 1.25f, -1},
                                           CoordinateCase{320, 2.0f, 640}, CoordinateCase{100, 2.7765625f, 278},
                                           CoordinateCase{-100, 2.7765625f, -278}));

TEST(UnscaledCharacterSize, TruncatesTheStoredOrDefaultSize)
{
    // Without a scale the size is only truncated: -1 takes the default 7.5 and gives 7, and 12.9
    // gives 12.
    EXPECT_EQ(Qor::unscaledCharacterSize(-1.0f, kDefault), 7);
    EXPECT_EQ(Qor::unscaledCharacterSize(12.9f, kDefault), 12);
    EXPECT_EQ(Qor::unscaledCharacterSize(10.0f, kDefault), 10);
}

} // namespace
