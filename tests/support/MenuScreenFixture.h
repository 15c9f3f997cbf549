#pragma once

// What every screen test of the menus needs: the shared views and the text scale set up as the
// window code sets them for a window of a given size, an off-screen target of that size showing
// the logical view, the game's clock replaced by a hand-driven one, a fresh state manager, and
// a way to keep a rendered frame as a PNG in the build folder's "screenshots/menus/".

#include "core/StateManager.h"
#include "platform/Clock.h"
#include "presentation/text/TextManager.h"
#include "presentation/views/Letterbox.h"
#include "presentation/views/SharedViews.h"
#include "presentation/views/WindowSizing.h"

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RenderTexture.hpp>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace menus_test {

// Points the shared views and the text registry at a window of this many pixels.
inline void configureWindowSize(unsigned int width, unsigned int height)
{
    Qor::applyWindowSize(width, height);
}

// The colour of one pixel, as ints for readable comparisons.
struct Rgb {
    int r;
    int g;
    int b;
};

inline Rgb rgbAt(const sf::Image& image, unsigned int x, unsigned int y)
{
    const sf::Color c = image.getPixel(x, y);
    return {c.r, c.g, c.b};
}

class MenuScreenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Qor::setTimeSource(&clock);
        delete StateManager::getInstance();
        configureWindowSize(1280, 720);
        ASSERT_TRUE(target.create(1280, 720));
        target.setView(SharedViews::getInstance().mainView);
    }

    void TearDown() override { Qor::setTimeSource(nullptr); }

    // The frame drawn so far, also written to screenshots/<folder>/<name>.png for a look.
    sf::Image keepFrame(const std::string& name, const std::string& folder = "menus")
    {
        target.display();
        const sf::Image frame = target.getTexture().copyToImage();
        std::filesystem::create_directories("screenshots/" + folder);
        EXPECT_TRUE(frame.saveToFile("screenshots/" + folder + "/" + name + ".png"));
        return frame;
    }

    // The state the last request asked for, made current; -1 when nothing was requested.
    static int takeRequestedState()
    {
        StateManager* states = StateManager::getInstance();
        if (!states->isSwitchingStates()) {
            return -1;
        }
        states->endSwitchingStates();
        return states->getGameState();
    }

    ManualTimeSource clock;
    sf::RenderTexture target;
};

} // namespace menus_test
