#pragma once

// A settings screen over a temporary settings file, a 1920 x 1080 monitor and fake volumes, with
// the views and text scale of a 1280 x 720 window, and the sounds it plays recorded.

#include "support/SettingsFakes.h"

#include "core/StateManager.h"
#include "platform/SystemOpener.h"
#include "presentation/popups/WindowScreenManager.h"
#include "presentation/resources/FontManager.h"
#include "screens/settings/OptionsMenu.h"
#include "presentation/text/TextManager.h"
#include "presentation/views/Letterbox.h"
#include "presentation/views/SharedViews.h"
#include "support/MouseEvents.h"
#include "support/TempFolder.h"
#include "presentation/views/WindowSizing.h"

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Window/Event.hpp>

#include <gtest/gtest.h>
#include <json/json.h>

#include <memory>
#include <string>
#include <vector>

class SettingsScreenTest : public ::testing::Test {
protected:
    // A windowed 1280 x 720 start, as a player who set it would have it.
    static constexpr const char* kWindowedFile =
        "{ \"Options\" : { \"Fullscreen\" : false, \"ResolutionX\" : 1280, \"ResolutionY\" : 720 } }";

    void SetUp() override
    {
        delete TextManager::instance;
        delete FontManager::instance;
        delete StateManager::getInstance();
        // The popup is one for the whole program: a test that checks which popup a press opens
        // must not see one an earlier test left open.
        WindowScreenManager::getInstance()->deleteWindowScreen();
        useWindowOf(1280, 720);
    }

    void TearDown() override
    {
        menu.reset();
        Qor::setOpenerSpawner({});
        WindowScreenManager::getInstance()->deleteWindowScreen();
        delete StateManager::getInstance();
        delete TextManager::instance;
        delete FontManager::instance;
    }

    // What the window code does for a window of this size.
    static void useWindowOf(unsigned width, unsigned height) { Qor::applyWindowSize(width, height); }

    void build(const std::string& fileContent = kWindowedFile)
    {
        if (!fileContent.empty()) {
            folder.write("options.json", fileContent);
        }
        auto fakeVolumes = std::make_unique<FakeVolumes>();
        volumes = fakeVolumes.get();
        menu = std::make_unique<OptionsMenu>(FakeVideoModes::fullHd(), std::move(fakeVolumes), settingsPath());
        menu->soundPlayer = [this](const std::string& name) { sounds.push_back(name); };
    }

    std::string settingsPath() const { return (folder.path() / "options.json").string(); }

    // What the desktop's opener is handed from now on goes to `opened` (the target only).
    void recordOpenings()
    {
        Qor::setOpenerSpawner([this](const std::vector<std::string>& arguments) {
            opened.push_back(arguments.back());
            return 0;
        });
    }

    Json::Value savedOptions() const
    {
        Json::Value root;
        Json::Reader reader;
        EXPECT_TRUE(reader.parse(readWholeFile(settingsPath()), root));
        return root["Options"];
    }


    OptionsMenu::InputOutcome press(float x, float y)
    {
        return menu->handleEvent(mouseEvent(sf::Event::MouseButtonPressed), {x, y}, true);
    }
    void dragTo(float x, float y) { menu->handleEvent(mouseEvent(sf::Event::MouseMoved), {x, y}, true); }
    void release(float x, float y) { menu->handleEvent(mouseEvent(sf::Event::MouseButtonReleased), {x, y}, false); }

    // Centre of a control's box (stored as left, top, right, bottom).
    static sf::Vector2f centreOf(const Button& button)
    {
        const sf::FloatRect box = button.getbBox();
        return {(box.left + box.width) / 2.0f, (box.top + box.height) / 2.0f};
    }
    // The point at fraction t along a slider track, at its vertical middle.
    static sf::Vector2f alongTrack(const Button& track, float t)
    {
        const sf::FloatRect box = track.getbBox();
        return {box.left + (box.width - box.left) * t, (box.top + box.height) / 2.0f};
    }

    // The screen as a 1280 x 720 window shows it.
    static sf::Image render(OptionsMenu& screen)
    {
        sf::RenderTexture target;
        EXPECT_TRUE(target.create(1280, 720));
        target.clear(sf::Color::Black);
        target.setView(screen.mainView);
        screen.draw(target);
        target.display();
        return target.getTexture().copyToImage();
    }

    TempFolder folder;
    FakeVolumes* volumes = nullptr;
    std::unique_ptr<OptionsMenu> menu;
    std::vector<std::string> sounds;
    std::vector<std::string> opened;
};
