#pragma once

// The real game object on a hand-driven clock, with a crew of fixture characters, driven by
// window events at points of the logical screen as the window delivers them (the game maps
// each event's pixels itself). For tests of the run screens as the player meets them.

#include "achievements/VoidAchievementManager.h"
#include "app/Game.h"
#include "core/StateManager.h"
#include "crew/Character.h"
#include "crew/CharacterManager.h"
#include "platform/Clock.h"
#include "presentation/popups/WindowScreenManager.h"
#include "presentation/views/SharedViews.h"
#include "screens/settings/OptionsMenu.h"
#include "support/TempHome.h"

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class GameScreenTest : public ::testing::Test {
protected:
    static std::string fixtures() { return FARWATCH_SOURCE_DIR "/tests/fixtures/"; }

    void SetUp() override
    {
        Qor::setTimeSource(&clock);
        game = std::make_unique<Game>(achievements);
        game->setFrameLimit(0); // frames follow the test's clock, not the wall's
        game->SetupWindow(sf::Style::Titlebar | sf::Style::Resize | sf::Style::Close, 1280, 720);
        game->ResizeWindow();
        game->getRunningGameSave().loadProfile(); // as the game does at its start: none stored
        OptionsMenu& settings = *OptionsMenu::getInstance();
        settings.missionPrint = false;
        settings.textMode = 0;
        CharacterManager& crew = *CharacterManager::getInstance();
        crew.crewRoster.clear();
        crew.deadCrew.clear();
        crew.clearDeploy();
        crew.seedRandom(7);
    }

    void TearDown() override
    {
        StateManager::getInstance()->setShowingPopup(false);
        WindowScreenManager::getInstance()->deleteWindowScreen();
        game.reset();
        CharacterManager::destroyInstance();
        Qor::setTimeSource(nullptr);
    }

    // The named fixture characters join the roster, each with its experience mementos.
    void enlist(const std::vector<std::string>& names)
    {
        for (const std::string& name : names) {
            Character member;
            ASSERT_TRUE(member.loadFromFile(fixtures() + "crew/" + name + ".json", "char/" + name + ".json", false));
            member.addDynamicMementos();
            CharacterManager::getInstance()->crewRoster.add(member);
        }
    }

    // Enters `state` with its setup and shows the first frame.
    void enter(Qor::GameState state)
    {
        StateManager::getInstance()->setGameState(state, true, false);
        game->getFrameLoop().restartClocks();
        frame();
    }

    void frame()
    {
        clock.advanceMilliseconds(100);
        game->gameLoop();
    }
    void frames(int count)
    {
        for (int i = 0; i < count; ++i) {
            frame();
        }
    }
    int state() const { return StateManager::getInstance()->getGameState(); }

    void send(sf::Event event) { game->routeEvent(event); }
    sf::Vector2i pixelOf(sf::Vector2f point) const
    {
        return game->window.mapCoordsToPixel(point, SharedViews::getInstance().mainView);
    }
    void moveTo(sf::Vector2f point)
    {
        sf::Event move{};
        move.type = sf::Event::MouseMoved;
        move.mouseMove.x = pixelOf(point).x;
        move.mouseMove.y = pixelOf(point).y;
        send(move);
    }
    void button(sf::Event::EventType type, sf::Vector2f point)
    {
        sf::Event event{};
        event.type = type;
        event.mouseButton.button = sf::Mouse::Left;
        event.mouseButton.x = pixelOf(point).x;
        event.mouseButton.y = pixelOf(point).y;
        send(event);
    }
    // A quick click: press and release in the same frame, with no motion before it.
    void tap(sf::Vector2f point)
    {
        button(sf::Event::MouseButtonPressed, point);
        button(sf::Event::MouseButtonReleased, point);
    }
    // Press, a few moves and the release, a frame between each as a hand makes them.
    void drag(sf::Vector2f from, sf::Vector2f to)
    {
        moveTo(from);
        button(sf::Event::MouseButtonPressed, from);
        frame();
        moveTo((from + to) / 2.0f);
        frame();
        moveTo(to);
        frame();
        button(sf::Event::MouseButtonReleased, to);
        frame();
    }

    // The window as last drawn, kept as build/screenshots/<folder>/<name>.png.
    void keepScreenshot(const std::string& folder, const std::string& name)
    {
        game->draw();
        sf::Texture capture;
        ASSERT_TRUE(capture.create(game->window.getSize().x, game->window.getSize().y));
        capture.update(game->window);
        std::filesystem::create_directories("screenshots/" + folder);
        EXPECT_TRUE(capture.copyToImage().saveToFile("screenshots/" + folder + "/" + name + ".png"));
    }

    TempHome home;
    ManualTimeSource clock;
    VoidAchievementManager achievements;
    std::unique_ptr<Game> game;
};
