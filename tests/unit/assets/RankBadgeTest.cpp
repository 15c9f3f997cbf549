// The rank badge a deployed crew member's card shows stands whole beside the head: the card
// draws it under the portrait, 14 units right of the portrait's corner, so no visible pixel of a
// badge may lie under a visible pixel of any shipped portrait (it would peek out from behind).
// It is drawn after the selection marker, so it must not cover the marker's brackets either.
#include "support/ContentFolder.h"

#include <SFML/Graphics/Image.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Where the card draws the badge, from the portrait's top-left corner.
constexpr int kBadgeOffsetX = 14;
constexpr int kBadgeOffsetY = 0;
// Where the card draws the selection marker, from the same corner.
constexpr int kMarkerOffsetX = -10;
constexpr int kMarkerOffsetY = 0;

sf::Image load(const fs::path& path)
{
    sf::Image image;
    EXPECT_TRUE(image.loadFromFile(path.string())) << path;
    return image;
}

bool opaqueAt(const sf::Image& image, int x, int y)
{
    const sf::Vector2u size = image.getSize();
    return x >= 0 && y >= 0 && x < static_cast<int>(size.x) && y < static_cast<int>(size.y) &&
           image.getPixel(static_cast<unsigned>(x), static_cast<unsigned>(y)).a > 0;
}

TEST(RankBadge, EveryBadgeStandsClearOfEveryShippedPortrait)
{
    const fs::path root = builtAssetFolder() / "general";
    std::vector<fs::path> portraits;
    for (const auto& entry : fs::directory_iterator(root / "character_related" / "characters")) {
        if (entry.path().extension() == ".png") {
            portraits.push_back(entry.path());
        }
    }
    ASSERT_GE(portraits.size(), 10u);
    for (int rank = 1; rank <= 4; ++rank) {
        const sf::Image badge = load(root / "ranks" / ("rank_" + std::to_string(rank) + ".png"));
        int visible = 0;
        for (unsigned y = 0; y < badge.getSize().y; ++y) {
            for (unsigned x = 0; x < badge.getSize().x; ++x) {
                visible += badge.getPixel(x, y).a > 0 ? 1 : 0;
            }
        }
        ASSERT_GT(visible, 100) << "rank " << rank << " shows a badge";
        for (const fs::path& path : portraits) {
            const sf::Image portrait = load(path);
            int hidden = 0;
            for (unsigned y = 0; y < badge.getSize().y; ++y) {
                for (unsigned x = 0; x < badge.getSize().x; ++x) {
                    const int px = static_cast<int>(x) + kBadgeOffsetX;
                    const int py = static_cast<int>(y) + kBadgeOffsetY;
                    hidden += badge.getPixel(x, y).a > 0 && opaqueAt(portrait, px, py) ? 1 : 0;
                }
            }
            EXPECT_EQ(hidden, 0) << "rank " << rank << " behind " << path.filename();
        }
    }
}

// Visible badge pixels drawn over pixels of `under` that are at least `alpha` opaque; `under`
// stands at (dx, dy) from the badge's corner.
int covered(const sf::Image& badge, const sf::Image& under, int dx, int dy, int alpha)
{
    int count = 0;
    for (unsigned y = 0; y < badge.getSize().y; ++y) {
        for (unsigned x = 0; x < badge.getSize().x; ++x) {
            const int ux = static_cast<int>(x) - dx;
            const int uy = static_cast<int>(y) - dy;
            const sf::Vector2u size = under.getSize();
            if (badge.getPixel(x, y).a == 0 || ux < 0 || uy < 0 || ux >= static_cast<int>(size.x)
                || uy >= static_cast<int>(size.y)) {
                continue;
            }
            count += under.getPixel(static_cast<unsigned>(ux), static_cast<unsigned>(uy)).a >= alpha ? 1 : 0;
        }
    }
    return count;
}

TEST(RankBadge, EveryBadgeLeavesTheSelectionMarkersBracketsWhole)
{
    const fs::path root = builtAssetFolder() / "general";
    const sf::Image marker = load(root / "character_related" / "character_baseplatform_selected.png");
    // The brackets are drawn strong; the marker's faint glow between them (a few percent
    // opaque) may pass behind the badge.
    constexpr int kBracketAlpha = 100;
    ASSERT_GT(covered(marker, marker, 0, 0, kBracketAlpha), 50) << "the marker shows brackets";
    for (int rank = 1; rank <= 4; ++rank) {
        const sf::Image badge = load(root / "ranks" / ("rank_" + std::to_string(rank) + ".png"));
        EXPECT_EQ(covered(badge, marker, kMarkerOffsetX - kBadgeOffsetX, kMarkerOffsetY - kBadgeOffsetY, kBracketAlpha), 0)
            << "rank " << rank;
    }
}

} // namespace
