#pragma once

// A fresh text registry, popup manager, state manager and timer list per test, one window for
// mapping clicks, and a probe popup that reports its destruction and can start its own timer.

#include "support/TextRegistryFixture.h"

#include "core/StateManager.h"
#include "core/TimerManager.h"
#include "presentation/popups/WindowScreenManager.h"

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/View.hpp>

#include <gtest/gtest.h>

#include <memory>

// Counts how many probes were destroyed.
class ProbePopup : public WindowScreen {
public:
    explicit ProbePopup(int* destroyed = nullptr) : destroyed(destroyed) {}
    ~ProbePopup() override
    {
        if (destroyed != nullptr) {
            ++*destroyed;
        }
    }

    // A press-feedback timer of this popup.
    unsigned short startFeedbackTimer(bool* fired, sf::Time after)
    {
        return createTimer([fired] { *fired = true; }, after);
    }

private:
    int* destroyed;
};

class PopupTest : public TextRegistryTest {
protected:
    static void SetUpTestSuite()
    {
        window = std::make_unique<sf::RenderWindow>(sf::VideoMode(640, 360), "popup test", sf::Style::None);
    }

    static void TearDownTestSuite()
    {
        window.reset();
    }

    void SetUp() override
    {
        TextRegistryTest::SetUp();
        delete WindowScreenManager::getInstance();
        delete StateManager::getInstance();
        delete TimerManager::getInstance();
        popups = WindowScreenManager::getInstance();
        view = sf::View(sf::FloatRect(0.0f, 0.0f, 640.0f, 360.0f));
    }

    void TearDown() override
    {
        delete WindowScreenManager::getInstance();
        delete StateManager::getInstance();
        delete TimerManager::getInstance();
        TextRegistryTest::TearDown();
    }

    // A mouse-button press at a design point, in window pixels as the event carries them.
    sf::Event press(sf::Vector2f point, sf::Mouse::Button button = sf::Mouse::Left)
    {
        const sf::Vector2i pixel = window->mapCoordsToPixel(point, view);
        sf::Event event{};
        event.type = sf::Event::MouseButtonPressed;
        event.mouseButton.button = button;
        event.mouseButton.x = pixel.x;
        event.mouseButton.y = pixel.y;
        return event;
    }

    static sf::Vector2f centreOf(const Button& button)
    {
        const sf::FloatRect box = button.getbBox(); // left, top, right, bottom
        return sf::Vector2f((box.left + box.width) / 2.0f, (box.top + box.height) / 2.0f);
    }

    void feed(const sf::Event& event)
    {
        ASSERT_NE(popups->getWindowScreen(), nullptr);
        popups->getWindowScreen()->handleInput(event, *window, view);
    }

    static std::unique_ptr<sf::RenderWindow> window;
    sf::View view;
    WindowScreenManager* popups = nullptr;
};

inline std::unique_ptr<sf::RenderWindow> PopupTest::window;
