#pragma once

// Stand-ins for what the achievements use around them: registries that only record what the
// entries ask of them (no texture is made, so the entries' rules run without a display), a
// profile holding just the list of unlocked ids, a backend that records the statistics it is
// given, and a fixture with a backend of either kind set up.

#include "achievements/AchievementManager.h"
#include "achievements/AchievementRegistries.h"
#include "achievements/ProfileStats.h"

#include <SFML/Graphics/Sprite.hpp>

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

class FakeAchievementRegistries final : public AchievementRegistries {
public:
    void preload(const std::string& key) override
    {
        noteThread();
        preloaded.insert(key);
    }

    void setIcon(sf::Sprite&, const std::string&) override { noteThread(); }

    int addText(const std::string& text) override
    {
        noteThread();
        const int id = nextId++;
        texts[id] = Text{text, 0, 0, sf::Color::White};
        return id;
    }

    void setTextPosition(int id, int x, int y) override
    {
        noteThread();
        texts.at(id).x = x;
        texts.at(id).y = y;
    }

    void setTextColour(int id, sf::Color colour) override
    {
        noteThread();
        texts.at(id).colour = colour;
    }

    struct Text {
        std::string string;
        int x;
        int y;
        sf::Color colour;
    };

    std::set<std::string> preloaded;
    std::map<int, Text> texts;
    // Every thread that used the registries.
    std::set<std::thread::id> threads;
    int nextId = 0;

private:
    void noteThread() { threads.insert(std::this_thread::get_id()); }
};

class FakeUnlockedList final : public ProfileStats {
public:
    std::vector<std::string>& unlockedAchievements() override { return ids; }

    std::vector<std::string> ids;
};

// The base backend with a statistic store that only remembers what it was given.
class RecordingBackend final : public AchievementManager {
public:
    explicit RecordingBackend(AchievementRegistries& registries) : AchievementManager(registries) {}

    bool SetStat(std::string name, int value) override
    {
        stats.emplace_back(std::move(name), value);
        return true;
    }
    bool GetStat(std::string, int*) override { return false; }
    bool LoadRemoteAchievements() override { return true; }
    bool IsAchievementRemotelyUnlocked(std::string) override { return false; }
    sf::Vector2u GetAchievementProgress(std::string) override { return {0, 0}; }

    std::vector<std::pair<std::string, int>> stats;
};

// The entry with this id (the table holds each id once).
inline Achievement& entryWithId(AchievementManager& backend, const std::string& id)
{
    for (Achievement& candidate : backend.achievements) {
        if (candidate.id == id) {
            return candidate;
        }
    }
    throw std::out_of_range(id);
}

// A backend of type B with the table set up and a profile of its own.
template <typename B>
class AchievementBackendFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        backend.setupAchievements();
        backend.setProfile(&profile);
    }

    Achievement& entry(const std::string& id) { return entryWithId(backend, id); }

    FakeAchievementRegistries registries;
    B backend{registries};
    FakeUnlockedList profile;
};
