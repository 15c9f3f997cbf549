#pragma once

#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/System/Vector2.hpp>

#include <string>

class AchievementRegistries;

// One achievement as data and as screen element: its id, texts, statistic, target and progress,
// whether it is unlocked, and the look that goes with that (an icon, a title, a description and
// a progress bar). Locked entries show the inactive icon and grey texts; unlocked ones the
// active icon, a white title and a green description.
//
// The backend owns the entries and changes them; the achievements screen places and draws them.
// Both happen on the main thread only: reports made elsewhere are handed over first
// (AchievementReporter), because a look change may load a texture.
//
// The two texts stay in the text registry for the run. Copies share them with their source.
class Achievement {
public:
    // Width in units of a full progress bar.
    static constexpr int kBarWidth = 186;

    // A locked entry with progress 0 and its inactive icon. `registries` must outlive it.
    Achievement(std::string title, std::string description, std::string id, std::string stat, int target,
                AchievementRegistries& registries);

    // Top-left corner in the 640 x 360 logical screen; texts and bars follow.
    void setPosition(int x, int y);
    // Bars from position, target and progress (entries without a target have none).
    void updateBars();
    // New progress; for entries with a target it also decides locked or unlocked.
    void setStat(float value);
    // Unlocked look whatever the progress; a statistic entry's progress is filled up.
    void unlockAchievement();
    // Locked look and progress 0.
    void lockAchievement();

    // Width of the filled part of the bar for a progress of `current` out of `target` (> 0).
    static int fillWidth(int current, int target);

    // Texture keys of the two looks.
    std::string activeIconKey() const;
    std::string inactiveIconKey() const;

    sf::Vector2f position;
    bool unlocked = false;
    int titleTextId = -1;
    int descriptionTextId = -1;
    std::string id;
    std::string stat;
    sf::Sprite icon;
    // The texture key the icon shows.
    std::string iconKey;
    int target = 0;
    int current = 0;
    sf::RectangleShape barBack;
    sf::RectangleShape barFill;

private:
    void showIcon(const std::string& key);
    void showUnlocked();
    void showLocked();

    AchievementRegistries* registries;
};

// Key of an achievement's icon: ".png" while unlocked, "_inactive.png" while locked.
std::string achievementIconKey(const std::string& id, bool active);
