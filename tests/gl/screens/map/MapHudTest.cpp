// The map's status overlay: the counters' colours, icons and right edges, the clock, the
// light-jump button's two looks and the tooltips that follow the pointer.
#include "screens/map/MapHud.h"

#include "core/Colours.h"
#include "presentation/resources/TextureManager.h"
#include "support/TextRegistryFixture.h"

#include <SFML/Graphics/Text.hpp>

#include <gtest/gtest.h>

namespace {

class MapHudTest : public TextRegistryTest {
protected:
    void SetUp() override
    {
        TextRegistryTest::SetUp();
        // The scale is set to 2 before the HUD is built, so pixel positions are twice the design
        // units and the division in rightEdge has an effect.
        rescale(2);
        hud = std::make_unique<MapHud>();
    }
    void TearDown() override
    {
        hud.reset();
        TextRegistryTest::TearDown();
    }

    const sf::Texture* texture(const std::string& key) { return TextureManager::getInstance()->getTexture(key); }
    sf::Text& text(int id) { return texts->getText(id); }
    // The text's right edge in design units.
    float rightEdge(int id)
    {
        const sf::Text& shown = text(id);
        // Position plus local width gives the right edge in pixels. For example, a text at x 500
        // that is 80 pixels wide, at scale 2, ends at 290 design units.
        return (shown.getPosition().x + shown.getLocalBounds().width) / texts->scale;
    }

    std::unique_ptr<MapHud> hud;
};

// The cannibal flags default to false, so most cases name only food and fuel.
MapHud::Supplies supplies(int food, int fuel, bool cannibal = false, bool cannibalFuel = false)
{
    return {.food = food, .fuel = fuel, .cannibal = cannibal, .cannibalFuel = cannibalFuel};
}

TEST_F(MapHudTest, TheFuelCounterReddensAsTheTanksEmpty)
{
    struct Case {
        int fuel;
        sf::Color colour;
    };
    // Above 5 the counter is white. From 5 down, the red channel falls by 10 per unit of fuel (5
    // gives 152, 0 gives 102, -10 gives 2) while green and blue stay at 121 and 119. The -11 case
    // pins the value one step further.
    const Case cases[] = {
        {6, sf::Color::White},
        {5, sf::Color(152, 121, 119)},
        {0, sf::Color(102, 121, 119)},
        {-10, sf::Color(2, 121, 119)},
        {-11, sf::Color(248, 121, 119)},
    };
    for (const Case& c : cases) {
        hud->showSupplies(supplies(10, c.fuel));
        EXPECT_EQ(text(hud->fuelText).getFillColor(), c.colour) << "fuel " << c.fuel;
        // The counter prints the raw fuel, minus sign included, unlike the food counter.
        EXPECT_EQ(text(hud->fuelText).getString().toAnsiString(), std::to_string(c.fuel));
    }
}

TEST_F(MapHudTest, TheFoodIconsAndColourFollowTheStoresAndTheQuestItems)
{
    struct Case {
        int food;
        bool cannibal;
        bool cannibalFuel;
        const char* foodIcon;
        const char* fuelIcon;
        sf::Color ink;
    };
    const sf::Color plain(152, 121, 119);
    // Food of 0 or less picks the starvation icon. The cannibal flag picks the _cannibal food icon
    // and amber ink, and cannibalFuel alone picks the cannibal fuel icon.
    const Case cases[] = {
        {1, false, false, "mapscreen/food_icon.png", "mapscreen/fuel_icon.png", plain},
        {0, false, false, "mapscreen/starvation_icon.png", "mapscreen/fuel_icon.png", plain},
        {-3, false, true, "mapscreen/starvation_icon.png", "mapscreen/fuel_icon_cannibal.png", plain},
        {4, true, false, "mapscreen/food_icon_cannibal.png", "mapscreen/fuel_icon.png", Qor::AMBER},
        {0, true, true, "mapscreen/starvation_icon_cannibal.png", "mapscreen/fuel_icon_cannibal.png", Qor::AMBER},
    };
    for (const Case& c : cases) {
        hud->showSupplies(supplies(c.food, 10, c.cannibal, c.cannibalFuel));
        EXPECT_EQ(hud->foodIcon.getTexture(), texture(c.foodIcon)) << "food " << c.food << " cannibal " << c.cannibal;
        EXPECT_EQ(hud->fuelIcon.getTexture(), texture(c.fuelIcon)) << "cannibal fuel " << c.cannibalFuel;
        EXPECT_EQ(text(hud->foodText).getFillColor(), c.ink);
    }
}

TEST_F(MapHudTest, TheFoodCounterShowsWhatIsOnBoardWhileMealsAreMissed)
{
    // Each missed meal takes the ship's food one below 0; the stores hold nothing all the same,
    // as the hunger event's "Food 0" says.
    const std::pair<int, const char*> cases[] = {{7, "7"}, {1, "1"}, {0, "0"}, {-1, "0"}, {-120, "0"}};
    for (const auto& [food, shown] : cases) {
        hud->showSupplies(supplies(food, 10));
        // Negative stores are shown as 0, never with a minus sign.
        EXPECT_EQ(text(hud->foodText).getString().toAnsiString(), shown) << "food " << food;
    }
}

TEST_F(MapHudTest, CountersAndClockKeepTheirRightEdgesAsDigitsAreAdded)
{
    hud->showSupplies(supplies(7, 9));
    const float food = rightEdge(hud->foodText);
    const float fuel = rightEdge(hud->fuelText);
    // Going from one digit to three or four, and to a negative food that prints as 0, must move
    // each right edge by at most one design unit, so the counters grow leftwards.
    hud->showSupplies(supplies(-120, 1000));
    EXPECT_NEAR(rightEdge(hud->foodText), food, 1.0f);
    EXPECT_NEAR(rightEdge(hud->fuelText), fuel, 1.0f);
    EXPECT_LE(rightEdge(hud->foodText), 295.5f);
    EXPECT_LE(rightEdge(hud->fuelText), 401.5f);

    // Before any showClock call the clock reads "0-0.00"; after showClock(3, 12.43) it reads
    // "3-12.4". The right edge stays put between a one-digit and a two-digit second number.
    EXPECT_EQ(text(hud->clockText).getString().toAnsiString(), "0-0.00");
    hud->showClock(3, 9.96f);
    const float clock = rightEdge(hud->clockText);
    hud->showClock(3, 12.43f);
    EXPECT_EQ(text(hud->clockText).getString().toAnsiString(), "3-12.4");
    EXPECT_NEAR(rightEdge(hud->clockText), clock, 1.0f);
}

TEST_F(MapHudTest, TheClockAdvancesEveryEightStepsAtRestAndEveryStepAtFullJumpSpeed)
{
    float days = 0;
    // The very first call returns true and writes "1-0.0", with no wait for a batch of steps.
    EXPECT_TRUE(hud->stepClock(days, 1, 0)) << "the first step advances at once";
    EXPECT_EQ(text(hud->clockText).getString().toAnsiString(), "1-0.0");
    // 799 more steps at rest bring the total to 800, which must add one whole day.
    for (int i = 1; i < 800; ++i) hud->stepClock(days, 1, 0);
    EXPECT_NEAR(days, 1.0f, 0.001f);
    const float before = days;
    // With 7 as the third argument, every call returns true and adds half a day, so four calls add
    // 2.
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(hud->stepClock(days, 1, 7));
    EXPECT_NEAR(days - before, 2.0f, 0.001f) << "half a day every step";
}

TEST_F(MapHudTest, TheLightJumpButtonAndItsTooltip)
{
    hud->showLightJump(true);
    EXPECT_TRUE(hud->lightJumpButton.enabled);
    EXPECT_EQ(hud->lightJumpButton.getSprite().getTexture(), texture("mapscreen/button_lightjump.png_Up"));
    // (330,15) lies over the button. While the button is available, hovering over it shows no
    // tooltip.
    hud->pointerMoved({330, 15});
    EXPECT_FALSE(hud->lightJumpTooltip.isVisible()) << "no tooltip over the available button";

    hud->showLightJump(false);
    EXPECT_FALSE(hud->lightJumpButton.enabled);
    EXPECT_EQ(hud->lightJumpButton.getSprite().getTexture(), texture("mapscreen/button_lightjump.png_Down"));
    // The unavailable look is the Down texture tinted mid-grey.
    EXPECT_EQ(hud->lightJumpButton.getSprite().getColor(), sf::Color(128, 128, 128));
    hud->pointerMoved({330, 15});
    EXPECT_TRUE(hud->lightJumpTooltip.isVisible());
    // Moving down to (330,200), off the button, hides the tooltip again.
    hud->pointerMoved({330, 200});
    EXPECT_FALSE(hud->lightJumpTooltip.isVisible());
}

TEST_F(MapHudTest, TooltipsShowOverTheirIconsAndPanelsSwallowClicks)
{
    // A point two units inside the icon's top-left corner counts as over it. Only that icon's
    // tooltip shows, and moving to the clock swaps which one is visible.
    hud->pointerMoved(hud->fuelIcon.getPosition() + sf::Vector2f(2, 2));
    EXPECT_TRUE(hud->fuelTooltip.isVisible());
    EXPECT_FALSE(hud->foodTooltip.isVisible());
    hud->pointerMoved({20, 10});
    EXPECT_TRUE(hud->clockTooltip.isVisible());
    EXPECT_FALSE(hud->fuelTooltip.isVisible());

    const sf::Vector2f corner = hud->bottomPanel.getPosition();
    // isOnPanel counts the panel's top-left corner as inside and a point half a unit to its left
    // as outside.
    EXPECT_TRUE(hud->isOnPanel(corner)) << "the edge belongs to the panel";
    EXPECT_TRUE(hud->isOnPanel({300, 10}));
    EXPECT_FALSE(hud->isOnPanel({300, 200}));
    EXPECT_FALSE(hud->isOnPanel(corner - sf::Vector2f(0.5f, 0)));
}

} // namespace
