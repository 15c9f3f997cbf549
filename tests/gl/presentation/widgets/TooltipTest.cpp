// Tooltip: the box grows around its text from the set size, the text follows the box, it is
// hidden by -1, and it owns its text.
#include "support/TextRegistryFixture.h"

#include "presentation/widgets/Tooltip.h"

#include <gtest/gtest.h>

#include <type_traits>

namespace {

using TooltipTest = TextRegistryTest;

// Checked at compile time, so a Tooltip that becomes copyable breaks the build; the ownership test
// below counts one registry text per live tooltip.
static_assert(!std::is_copy_constructible_v<Tooltip> && !std::is_copy_assignable_v<Tooltip>,
              "two tooltips must never share one text");

TEST_F(TooltipTest, BoxGrowsAroundTheTextFromTheSetSize)
{
    // Text bounds come from the registry in scaled units, so they are divided by the scale before
    // being compared with the logical box. Width is padded by twice the text offset and height by
    // once: at scale 1, "Mono" is narrower than 105, which gives a box 105 + 10 = 115 wide.
    for (const float scale : {1.0f, 2.0f}) {
        rescale(scale);
        Tooltip tooltip;
        tooltip.setTextOffset(5.0f);
        for (const char* text : {"Mono", "A much longer line that is wider than the minimum box"}) {
            // The size is set again before each text because the box grows from whatever size it
            // already holds, as the next test shows.
            tooltip.setSize(105.0f, 7.5f);
            tooltip.setText(text);
            const sf::FloatRect bounds = texts->getText(tooltip.getTextId()).getLocalBounds();
            const sf::Vector2f size = tooltip.getBox().getSize();
            EXPECT_FLOAT_EQ(size.x, std::max(105.0f, bounds.width / scale) + 10.0f) << text;
            EXPECT_FLOAT_EQ(size.y, std::max(7.5f, bounds.height / scale) + 5.0f) << text;
        }
    }
}

TEST_F(TooltipTest, SettingTheSameTextTwiceGrowsTheBoxAgain)
{
    Tooltip tooltip;
    tooltip.setTextOffset(5.0f);
    tooltip.setSize(105.0f, 7.5f);
    tooltip.setText("Font");
    const sf::Vector2f first = tooltip.getBox().getSize();
    // The second call pads the already padded box once more, because the box grows from its
    // current size rather than from a kept minimum.
    tooltip.setText("Font");
    const sf::Vector2f second = tooltip.getBox().getSize();
    EXPECT_FLOAT_EQ(second.x, first.x + 10.0f);
    EXPECT_FLOAT_EQ(second.y, first.y + 5.0f);
}

TEST_F(TooltipTest, ShownAtTheAnchorAndHiddenByMinusOne)
{
    Tooltip tooltip;
    EXPECT_FALSE(tooltip.isVisible());
    tooltip.setSize(100.0f, 20.0f);
    tooltip.setOffsetY(5.0f);
    tooltip.setTextOffset(5.0f);

    // The box ends at the anchor and sits above it by the offset: x = 600 - 100 = 500 and y = 200
    // - 20 - 5 = 175. The text starts 5 in, at 505, level with the box's top.
    tooltip.updatePosition(600.0f, 200.0f);
    EXPECT_TRUE(tooltip.isVisible());
    EXPECT_EQ(tooltip.getBox().getPosition(), sf::Vector2f(500.0f, 175.0f));
    EXPECT_EQ(texts->texts.at(tooltip.getTextId()).x, 505);
    EXPECT_EQ(texts->texts.at(tooltip.getTextId()).y, 175);

    // Either coordinate at -1 hides the tooltip, and the box keeps its last position.
    tooltip.updatePosition(-1.0f, 200.0f);
    EXPECT_FALSE(tooltip.isVisible());
    EXPECT_EQ(tooltip.getBox().getPosition(), sf::Vector2f(500.0f, 175.0f)) << "hiding moves nothing";
    tooltip.updatePosition(300.0f, 200.0f);
    EXPECT_TRUE(tooltip.isVisible());
    tooltip.updatePosition(200.0f, -1.0f);
    EXPECT_FALSE(tooltip.isVisible());
}

TEST_F(TooltipTest, OwnsItsTextEvenAfterTheRegistryIsGone)
{
    // Building a tooltip adds one text to the registry, and destroying it removes that text again.
    const std::size_t before = texts->texts.size();
    {
        Tooltip tooltip;
        EXPECT_EQ(texts->texts.size(), before + 1);
    }
    EXPECT_EQ(texts->texts.size(), before);

    // This tooltip outlives the registry, and its destructor must not bring the registry back.
    auto* late = new Tooltip();
    delete TextManager::instance;
    delete late;
    EXPECT_EQ(TextManager::instance, nullptr) << "a late tooltip does not rebuild the registry";
}

} // namespace
