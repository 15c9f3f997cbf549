/*
 * Keeps an achievement's look in step with its progress. The constructor registers the two texts
 * and shows the inactive icon, and setPosition places icon, texts and bars. setStat,
 * unlockAchievement and lockAchievement switch looks through showLocked and showUnlocked. Every
 * text, colour and icon change goes through the registries pointer given at construction.
 */
#include "achievements/Achievement.h"

#include "achievements/AchievementRegistries.h"
#include "achievements/WholeNumber.h"


namespace {

const sf::Color kLockedText(128, 128, 128, 255);
const sf::Color kUnlockedTitle(255, 255, 255, 255);
const sf::Color kUnlockedDescription(0, 255, 0, 255);
const sf::Color kBarBackColour(15, 15, 15, 255);
const sf::Color kBarFillColour(0, 255, 0, 255);

const sf::Vector2f kBarOffset(80.0f, 46.0f);

} // namespace

// For id "x" this gives "achievements_screen/achievement_images/x.png" while active and
// ".../x_inactive.png" otherwise.
std::string achievementIconKey(const std::string& id, bool active)
{
    return "achievements_screen/achievement_images/" + id + (active ? ".png" : "_inactive.png");
}

Achievement::Achievement(std::string title, std::string description, std::string id, std::string stat, int target,
                         AchievementRegistries& registries)
    : id(std::move(id)), stat(std::move(stat)), registries(&registries)
{
    barBack.setSize(sf::Vector2f(0.0f, 0.0f));
    barFill.setSize(sf::Vector2f(0.0f, 0.0f));
    // The title is registered wrapped in double quotes; both ids are kept so later colour and
    // position changes reach the same texts.
    titleTextId = registries.addText("\"" + title + "\"");
    descriptionTextId = registries.addText(description);
    this->target = target;
    current = 0;
    barBack.setFillColor(kBarBackColour);
    barFill.setFillColor(kBarFillColour);
    registries.setTextColour(titleTextId, kLockedText);
    registries.setTextColour(descriptionTextId, kLockedText);
    showIcon(inactiveIconKey());
}

std::string Achievement::activeIconKey() const
{
    return achievementIconKey(id, true);
}

std::string Achievement::inactiveIconKey() const
{
    return achievementIconKey(id, false);
}

void Achievement::setPosition(int x, int y)
{
    position = sf::Vector2f(static_cast<float>(x), static_cast<float>(y));
    icon.setPosition(position);
    // Texts sit 80 units right of the icon; for (100, 50) the title goes to (180, 66), the
    // description to (180, 78) and both bars, through kBarOffset, to (180, 96).
    registries->setTextPosition(titleTextId, x + 80, y + 16);
    registries->setTextPosition(descriptionTextId, x + 80, y + 28);
    updateBars();
}

int Achievement::fillWidth(int current, int target)
{
    // The float share is scaled by kBarWidth and truncated: 3 of 10 gives 0.3 × 186 = 55.8, so 55.
    const float share = static_cast<float>(current) / static_cast<float>(target);
    return static_cast<int>(static_cast<double>(share) * static_cast<double>(kBarWidth));
}

void Achievement::updateBars()
{
    // Entries without a target, such as events, keep both bars at the zero size the constructor
    // gave them.
    if (target < 1) {
        return;
    }
    barBack.setPosition(position + kBarOffset);
    barBack.setSize(sf::Vector2f(static_cast<float>(kBarWidth), 1.0f));
    if (current < 1) {
        return; // the fill keeps its last size; it is only drawn while there is progress
    }
    // Clamping here keeps the fill within kBarWidth even when current was set above the target
    // directly.
    if (current > target) {
        current = target;
    }
    barFill.setPosition(position + kBarOffset);
    barFill.setSize(sf::Vector2f(static_cast<float>(fillWidth(current, target)), 1.0f));
}

void Achievement::setStat(float value)
{
    // Values above the target clamp to it, so 7.9 against a target of 5 gives 5 and the unlocked
    // look; the locked state is only decided for entries with a positive target.
    if (value > static_cast<float>(target)) {
        current = target;
    } else {
        current = truncateToInt(value);
    }
    if (target > 0) {
        if (current < target) {
            showLocked();
        } else {
            showUnlocked();
        }
    }
    updateBars();
}

void Achievement::unlockAchievement()
{
    showUnlocked();
    // Only entries still short of a positive target are filled up; events keep their progress and
    // get no bar.
    if (target > 0 && current < target) {
        current = target;
        updateBars();
    }
}

void Achievement::lockAchievement()
{
    showLocked();
    current = 0;
}

void Achievement::showIcon(const std::string& key)
{
    iconKey = key;
    registries->setIcon(icon, iconKey);
}

void Achievement::showUnlocked()
{
    unlocked = true;
    showIcon(activeIconKey());
    registries->setTextColour(titleTextId, kUnlockedTitle);
    registries->setTextColour(descriptionTextId, kUnlockedDescription);
}

void Achievement::showLocked()
{
    unlocked = false;
    showIcon(inactiveIconKey());
    registries->setTextColour(titleTextId, kLockedText);
    registries->setTextColour(descriptionTextId, kLockedText);
}
