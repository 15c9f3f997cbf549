// One achievement entry: progress, the unlocked state it decides, the look that goes with it,
// and the width of its progress bar.
#include "support/AchievementFakes.h"

#include "achievements/Achievement.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// Locked entries draw their title and description in this grey. Unlocked ones use white titles and
// this green for descriptions, the same green as the progress fill.
const sf::Color kGrey(128, 128, 128, 255);
const sf::Color kGreen(0, 255, 0, 255);

class AchievementEntry : public ::testing::Test {
protected:
    Achievement make(int target, const std::string& id = "space_jumper")
    {
        // The title is passed without quotes. The entry adds the double quotes when it registers
        // the text.
        return Achievement("Second star to the right...", "Make 50 light jumps", id, "jump_count", target, registries);
    }

    // These helpers read the entry's text ids back from the fake registries, so the colours
    // checked are the ones the entry last registered.
    std::string iconKey(const Achievement& entry) const { return entry.iconKey; }
    sf::Color titleColour(const Achievement& entry) const { return registries.texts.at(entry.titleTextId).colour; }
    sf::Color descriptionColour(const Achievement& entry) const
    {
        return registries.texts.at(entry.descriptionTextId).colour;
    }
    static int fillWidth(const Achievement& entry) { return static_cast<int>(entry.barFill.getSize().x); }

    void expectLockedLook(const Achievement& entry) const
    {
        EXPECT_FALSE(entry.unlocked);
        // The inactive icon is the unlocked icon's file name with _inactive inserted before .png.
        EXPECT_EQ(iconKey(entry), "achievements_screen/achievement_images/" + entry.id + "_inactive.png");
        EXPECT_EQ(titleColour(entry), kGrey);
        EXPECT_EQ(descriptionColour(entry), kGrey);
    }

    void expectUnlockedLook(const Achievement& entry) const
    {
        EXPECT_TRUE(entry.unlocked);
        EXPECT_EQ(iconKey(entry), "achievements_screen/achievement_images/" + entry.id + ".png");
        EXPECT_EQ(titleColour(entry), sf::Color::White);
        EXPECT_EQ(descriptionColour(entry), kGreen);
    }

    FakeAchievementRegistries registries;
};

TEST_F(AchievementEntry, StartsLockedWithQuotedTitleAndNoProgress)
{
    const Achievement entry = make(50);
    expectLockedLook(entry);
    EXPECT_EQ(entry.current, 0);
    EXPECT_EQ(registries.texts.at(entry.titleTextId).string, "\"Second star to the right...\"");
    EXPECT_EQ(entry.barBack.getFillColor(), sf::Color(15, 15, 15, 255));
    EXPECT_EQ(entry.barFill.getFillColor(), kGreen);
}

TEST_F(AchievementEntry, PlacesIconTextsAndBars)
{
    Achievement entry = make(50);
    entry.setStat(25.0f);
    entry.setPosition(327, 102);
    EXPECT_EQ(entry.icon.getPosition(), sf::Vector2f(327.0f, 102.0f));
    // Offsets from setPosition(327, 102): both texts start 80 to the right at 407, the title 16
    // down at 118 and the description 28 down at 130. Both bars sit 46 down at 148, and the back
    // bar is 186 wide and 1 high.
    EXPECT_EQ(registries.texts.at(entry.titleTextId).x, 407);
    EXPECT_EQ(registries.texts.at(entry.titleTextId).y, 118);
    EXPECT_EQ(registries.texts.at(entry.descriptionTextId).y, 130);
    EXPECT_EQ(entry.barBack.getPosition(), sf::Vector2f(407.0f, 148.0f));
    EXPECT_EQ(entry.barBack.getSize(), sf::Vector2f(186.0f, 1.0f));
    EXPECT_EQ(entry.barFill.getPosition(), sf::Vector2f(407.0f, 148.0f));
}

TEST(AchievementBarWidth, FollowsSinglePrecisionShareOfTheFullBar)
{
    struct Case {
        int current;
        int target;
        int width;
    };
    // The fill is 186 times current over target, truncated. In single precision 10 of 12 gives 154
    // though the exact value is 155, and 1 of 600 (0.31) gives 0.
    const Case cases[] = {
        {10, 12, 154}, {1, 13, 14}, {25, 50, 93}, {3, 50, 11}, {600, 600, 186}, {1, 600, 0}, {49, 50, 182},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Achievement::fillWidth(c.current, c.target), c.width) << c.current << " of " << c.target;
    }
}

TEST_F(AchievementEntry, SetStatDecidesProgressStateAndBar)
{
    struct Case {
        float value;
        int target;
        int current;
        bool unlocked;
        int width;
    };
    // Progress is the reported value truncated, so 3.7 counts 3 and 49.9 counts 49, and it is
    // capped at the target, so 1000 of 500 counts 500. Only reaching the target unlocks the entry.
    const Case cases[] = {
        {3.7f, 50, 3, false, 11},        {49.9f, 50, 49, false, 182}, {600.0f, 600, 600, true, 186},
        {1000.0f, 500, 500, true, 186},  {10.0f, 12, 10, false, 154}, {1.0f, 13, 1, false, 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.value) + " of " + std::to_string(c.target));
        Achievement entry = make(c.target);
        entry.setStat(c.value);
        EXPECT_EQ(entry.current, c.current);
        if (c.unlocked) {
            expectUnlockedLook(entry);
        } else {
            expectLockedLook(entry);
        }
        EXPECT_EQ(fillWidth(entry), c.width);
    }
}

TEST_F(AchievementEntry, NegativeOrUnrepresentableProgressIsKeptSafe)
{
    Achievement entry = make(5);
    entry.setStat(3.0f);
    entry.setStat(-2.0f);
    // A negative value is stored as it is but leaves the fill at the 111 it got from 3 of 5 (186 ×
    // 0.6 = 111.6).
    EXPECT_EQ(entry.current, -2);
    expectLockedLook(entry);
    EXPECT_EQ(fillWidth(entry), 111) << "the fill keeps its last size while there is no progress";

    entry.setStat(-1e20f);
    EXPECT_LT(entry.current, 0);
    // NaN gives 0 progress. -1e20, beyond the range of int, only has to end up negative.
    entry.setStat(std::nanf(""));
    EXPECT_EQ(entry.current, 0);
}

TEST_F(AchievementEntry, EventEntryKeepsItsStateAndHasNoBar)
{
    Achievement entry = make(0, "add_alien");
    entry.setStat(7.0f);
    // With target 0 a reported value changes neither progress nor state. Only unlockAchievement
    // unlocks the entry, and its bar stays 0 by 0.
    EXPECT_EQ(entry.current, 0);
    expectLockedLook(entry);
    EXPECT_EQ(entry.barBack.getSize(), sf::Vector2f(0.0f, 0.0f));

    entry.unlockAchievement();
    expectUnlockedLook(entry);
    entry.setStat(3.0f);
    expectUnlockedLook(entry);
    EXPECT_EQ(entry.current, 0);
    EXPECT_EQ(entry.barBack.getSize(), sf::Vector2f(0.0f, 0.0f));
}

TEST_F(AchievementEntry, UnlockFillsAStatisticEntryAndLockEmptiesIt)
{
    Achievement entry = make(12);
    entry.setStat(7.0f);
    entry.unlockAchievement();
    expectUnlockedLook(entry);
    // Unlocking a statistic entry sets progress to its target, 12, and the fill to the full 186.
    EXPECT_EQ(entry.current, 12);
    EXPECT_EQ(fillWidth(entry), 186);

    entry.setStat(3.0f);
    expectLockedLook(entry);
    EXPECT_EQ(entry.current, 3) << "a later report below the target locks it again";

    Achievement half = make(50);
    half.setStat(30.0f);
    // Locking resets progress to 0 but leaves the fill at the 111 it got from 30 of 50 (186 ×
    // 0.6).
    half.lockAchievement();
    expectLockedLook(half);
    EXPECT_EQ(half.current, 0);
    EXPECT_EQ(fillWidth(half), 111) << "the fill is not recomputed until there is progress again";
}

} // namespace
