// The real game object with its real window, driven frame by frame.
#include "core/Game.h"
#include "core/StateManager.h"

#include <gtest/gtest.h>

// Last: Xlib's macros (None, Bool, Status...) would break the headers above.
#include <X11/Xlib.h>

namespace {

// Asks the window to close the way a window manager does (WM_DELETE_WINDOW), from a second
// connection to the display, as another program would.
void askWindowToClose(sf::WindowHandle handle)
{
    Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = handle;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, handle, False, NoEventMask, &event);
    XFlush(display);
    XCloseDisplay(display);
}

} // namespace

TEST(GameWindow, ClosingTheWindowRequestsQuitAndTheTitleMenuRunsUntilThen)
{
    Game game;
    game.SetupWindow(sf::Style::Titlebar | sf::Style::Resize | sf::Style::Close, 1280, 720);
    game.ResizeWindow();
    StateManager* states = StateManager::getInstance();
    states->setGameState(Qor::MAIN_MENU, true, false);
    game.getFrameLoop().restartClocks();
    for (int frame = 0; frame < 3; ++frame) {
        game.gameLoop();
    }
    ASSERT_EQ(states->getGameState(), Qor::MAIN_MENU);
    EXPECT_FALSE(states->shouldShowPopup());

    askWindowToClose(game.window.getSystemHandle());
    for (int frame = 0; frame < 60 && states->getGameState() != Qor::QUIT; ++frame) {
        game.gameLoop();
    }
    EXPECT_EQ(states->getGameState(), Qor::QUIT);
}

TEST(GameWindow, TheLetterboxFollowsTheWindowSize)
{
    Game game;
    game.SetupWindow(sf::Style::Titlebar | sf::Style::Resize | sf::Style::Close, 1280, 1024);
    game.ResizeWindow();
    const sf::FloatRect viewport = game.window.getView().getViewport();
    EXPECT_FLOAT_EQ(viewport.left, 0.0f);
    EXPECT_FLOAT_EQ(viewport.top, 0.1484375f);
    EXPECT_FLOAT_EQ(viewport.height, 0.703125f);
    EXPECT_FLOAT_EQ(game.window.getView().getSize().x, 640.0f);
    EXPECT_FLOAT_EQ(game.window.getView().getSize().y, 360.0f);
}
