/*
 * Computes a tooltip's corner from the anchor and the box size. The edge checks run in order, so
 * the right-edge rule overrides the left-edge one.
 */
#include "presentation/widgets/TooltipPlacement.h"

namespace {
constexpr float kScreenWidth = 640.0f;
constexpr float kTopWhenCut = 2.0f;
} // namespace

namespace Qor {

sf::Vector2f placeTooltip(float x, float y, sf::Vector2f size, float offsetY)
{
    float left = x - size.x / 2.0f;
    if (left < 0.0f) {
        left = x;
    }
    if (left + size.x > kScreenWidth) {
        left = x - size.x;
    }
    float top = y - size.y - offsetY;
    if (top < 0.0f) {
        top = kTopWhenCut;
    }
    return sf::Vector2f(left, top);
}

} // namespace Qor
