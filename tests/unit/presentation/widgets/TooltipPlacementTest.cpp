// Where a tooltip box goes for an anchor point: centred above it, pushed to one side at the
// left and right edges of the 640-unit screen, and down at the top edge.
#include "presentation/widgets/TooltipPlacement.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(TooltipPlacement, FollowsTheEdgeRules)
{
    struct Case {
        const char* name;
        float x, y;
        sf::Vector2f size;
        float offsetY;
        float left, top;
    };
    const std::vector<Case> cases = {
        {"centred on the anchor", 300, 200, {100, 20}, 5, 250, 175},
        {"starts at the anchor near the left edge", 30, 200, {100, 20}, 5, 30, 175},
        {"ends at the anchor near the right edge", 600, 200, {100, 20}, 5, 500, 175},
        {"too wide: left first, then ends at the anchor", 30, 200, {700, 20}, 5, -670, 175},
        {"exactly reaching the right edge stays centred", 590, 200, {100, 20}, 5, 540, 175},
        {"exactly at the left edge stays centred", 50, 200, {100, 20}, 5, 0, 175},
        {"crossing the top edge goes to 2", 300, 10, {100, 20}, 5, 250, 2},
        {"exactly at the top edge stays", 300, 25, {100, 20}, 5, 250, 0},
    };
    for (const Case& c : cases) {
        const sf::Vector2f corner = Qor::placeTooltip(c.x, c.y, c.size, c.offsetY);
        EXPECT_FLOAT_EQ(corner.x, c.left) << c.name;
        EXPECT_FLOAT_EQ(corner.y, c.top) << c.name;
    }
}

} // namespace
