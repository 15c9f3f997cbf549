#pragma once

#include "achievements/AchievementRegistries.h"

// The game's texture and text registries behind the entries' interface.
class SharedAchievementRegistries final : public AchievementRegistries {
public:
    // The one instance the game's backend uses.
    static SharedAchievementRegistries& get();

    void preload(const std::string& key) override;
    void setIcon(sf::Sprite& icon, const std::string& key) override;
    int addText(const std::string& text) override;
    void setTextPosition(int id, int x, int y) override;
    void setTextColour(int id, sf::Color colour) override;
};
