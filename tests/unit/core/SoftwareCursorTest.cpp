/*
 * Checks that the shared cursor position Qor::cursorLoc starts at (0, 0).
 */
#include "core/SoftwareCursor.h"

#include <gtest/gtest.h>

namespace {

TEST(SoftwareCursor, StartsAtTheOrigin)
{
    EXPECT_EQ(Qor::cursorLoc, sf::Vector2f(0.0f, 0.0f));
}

} // namespace
