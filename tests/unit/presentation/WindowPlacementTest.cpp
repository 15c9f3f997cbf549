// Where a windowed game window and the start-up splash stand on the desktop.
#include "presentation/views/WindowPlacement.h"

#include <gtest/gtest.h>

TEST(WindowPlacement, CentredOnTheDesktopAndNeverAboveOrLeftOfIt)
{
    struct Case {
        unsigned desktopWidth, desktopHeight, windowWidth, windowHeight;
        sf::Vector2i expected;
    };
    const Case cases[] = {
        {1920, 1080, 1280, 720, {320, 180}},
        // A desktop wider than it is tall: the height's own margin, not the width's.
        {1280, 720, 480, 300, {400, 210}},
        {1280, 720, 1280, 720, {0, 0}},
        // An odd margin rounds down.
        {1366, 768, 1280, 720, {43, 24}},
        // Larger than the desktop along one side or both: that side starts at the edge.
        {1280, 720, 1920, 1080, {0, 0}},
        {1920, 1080, 1280, 1200, {320, 0}},
        {1024, 1280, 1280, 720, {0, 280}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Qor::centredOnDesktop(c.desktopWidth, c.desktopHeight, c.windowWidth, c.windowHeight), c.expected)
            << c.windowWidth << "x" << c.windowHeight << " on " << c.desktopWidth << "x" << c.desktopHeight;
    }
}
