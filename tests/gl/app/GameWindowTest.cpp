// The real game object with its real window, driven frame by frame.
#include "screens/crewcreator/CrewCreatorState.h"
#include "app/Game.h"
#include "achievements/VoidAchievementManager.h"
#include "core/StateManager.h"
#include "crew/CharacterManager.h"
#include "screens/credits/CreditsScreen.h"
#include "platform/Clock.h"
#include "presentation/popups/WindowScreenManager.h"
#include "presentation/views/SharedViews.h"
#include "screens/crewcreator/CharacterPickerWindowScreen.h"
#include "presentation/resources/AudioManager.h"
#include "screens/setup/SetupMenu.h"
#include "voyage/Player.h"
#include "voyage/Voyage.h"

#include <SFML/Window/VideoMode.hpp>

#include <gtest/gtest.h>

#include <functional>

// Last: Xlib's macros (None, Bool, Status...) would break the headers above.
#include <X11/Xlib.h>
#include <X11/keysym.h>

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

// A pointer move to a logical point and a left press there, sent to the window as the X server
// sends a player's.
void clickAt(sf::RenderWindow& window, sf::Vector2f point)
{
    const sf::Vector2i pixel = window.mapCoordsToPixel(point, SharedViews::getInstance().mainView);
    Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    XEvent motion{};
    motion.xmotion.type = MotionNotify;
    motion.xmotion.window = window.getSystemHandle();
    motion.xmotion.x = pixel.x;
    motion.xmotion.y = pixel.y;
    motion.xmotion.same_screen = True;
    XSendEvent(display, window.getSystemHandle(), False, NoEventMask, &motion);
    XEvent press{};
    press.xbutton.type = ButtonPress;
    press.xbutton.window = window.getSystemHandle();
    press.xbutton.button = Button1;
    press.xbutton.x = pixel.x;
    press.xbutton.y = pixel.y;
    press.xbutton.same_screen = True;
    XSendEvent(display, window.getSystemHandle(), False, NoEventMask, &press);
    XFlush(display);
    XCloseDisplay(display);
}

// Opens the game's 1280 x 720 window on `state` (with its setup) and runs the first frame.
StateManager* openOn(Game& game, Qor::GameState state)
{
    game.SetupWindow(sf::Style::Titlebar | sf::Style::Resize | sf::Style::Close, 1280, 720);
    game.ResizeWindow();
    StateManager* states = StateManager::getInstance();
    states->setGameState(state, true, false);
    game.getFrameLoop().restartClocks();
    game.gameLoop();
    return states;
}

sf::Vector2f centreOf(const Button& button)
{
    const sf::FloatRect box = button.getbBox(); // left, top, right, bottom
    return {(box.left + box.width) / 2.0f, (box.top + box.height) / 2.0f};
}

} // namespace

// Each test builds its own game, but the popup, the pause menu's flag and the time source belong
// to the whole program: a popup a game left open (the recap of the sector it reached) would stop
// the next game's screens updating and point into a game that is gone.
class GameWindow : public ::testing::Test {
protected:
    void SetUp() override { forgetEarlierGames(); }
    void TearDown() override { forgetEarlierGames(); }

    static void forgetEarlierGames()
    {
        WindowScreenManager::getInstance()->deleteWindowScreen();
        StateManager::getInstance()->setShowingPopup(false);
        Qor::setTimeSource(nullptr);
    }
};

TEST_F(GameWindow, ClosingTheWindowRequestsQuitAndTheTitleMenuRunsUntilThen)
{
    VoidAchievementManager achievements;
    Game game(achievements);
    StateManager* states = openOn(game, Qor::MAIN_MENU);
    for (int frame = 0; frame < 2; ++frame) {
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

TEST_F(GameWindow, EveryStateHasAScreenOrIsMarkedScreenless)
{
    VoidAchievementManager achievements;
    Game game(achievements);
    const ScreenTable& table = game.getScreenTable();
    EXPECT_TRUE(table.unassignedStates().empty());
    for (Qor::GameState shown :
         {Qor::MAIN_MENU, Qor::OPTIONS, Qor::CREDITS, Qor::END_SCREEN, Qor::ACHIEVEMENTS, Qor::CREW_CREATOR,
          Qor::SETUP, Qor::INTRO}) {
        EXPECT_NE(table.screenFor(shown), nullptr) << "state " << shown;
    }
    for (Qor::GameState never : {Qor::NONE, Qor::SPLASH, Qor::QUIT}) {
        EXPECT_EQ(table.screenFor(never), nullptr) << "state " << never;
    }
}

TEST_F(GameWindow, TheLetterboxFollowsTheWindowSize)
{
    VoidAchievementManager achievements;
    Game game(achievements);
    game.SetupWindow(sf::Style::Titlebar | sf::Style::Resize | sf::Style::Close, 1280, 1024);
    game.ResizeWindow();
    const sf::FloatRect viewport = game.window.getView().getViewport();
    EXPECT_FLOAT_EQ(viewport.left, 0.0f);
    EXPECT_FLOAT_EQ(viewport.top, 0.1484375f);
    EXPECT_FLOAT_EQ(viewport.height, 0.703125f);
    EXPECT_FLOAT_EQ(game.window.getView().getSize().x, 640.0f);
    EXPECT_FLOAT_EQ(game.window.getView().getSize().y, 360.0f);
}

TEST_F(GameWindow, AWindowedGameStandsAtTheCentreOfTheDesktop)
{
    VoidAchievementManager achievements;
    Game game(achievements);
    game.SetupWindow(sf::Style::Titlebar | sf::Style::Close, 960, 540);
    const sf::VideoMode desktop = sf::VideoMode::getDesktopMode();
    ASSERT_GE(desktop.width, 960u);
    ASSERT_GE(desktop.height, 540u);
    EXPECT_EQ(game.window.getPosition(),
              sf::Vector2i(static_cast<int>(desktop.width - 960) / 2, static_cast<int>(desktop.height - 540) / 2));
}

TEST_F(GameWindow, ResizingDuringTheCreditsKeepsTheRollWhereItHasScrolledTo)
{
    ManualTimeSource clock;
    Qor::setTimeSource(&clock);
    {
        VoidAchievementManager achievements;
        Game game(achievements);
        StateManager* states = openOn(game, Qor::CREDITS);
        ASSERT_EQ(states->getGameState(), Qor::CREDITS);
        clock.advanceMilliseconds(40 * 50);
        game.gameLoop();

        const CreditsScreen& credits = game.getCreditsScreen();
        ASSERT_GE(credits.scrollPos, 40);
        const float scrolled = static_cast<float>(credits.scrollPos);
        const sf::View& scroll = SharedViews::getInstance().scrollView;
        ASSERT_FLOAT_EQ(scroll.getCenter().y, scrolled * 2.0f);
        const float rollCentreBefore = credits.rollView.getCenter().y;

        // Wider than 16:9: bars left and right, drawable 1920 x 1080, text scale 3.
        game.SetupWindow(sf::Style::Titlebar | sf::Style::Resize | sf::Style::Close, 2560, 1080);
        game.ResizeWindow();

        EXPECT_EQ(credits.scrollPos, static_cast<std::int32_t>(scrolled));
        EXPECT_FLOAT_EQ(credits.rollView.getCenter().y, rollCentreBefore) << "the logos stay where they scrolled to";
        EXPECT_EQ(credits.rollView.getViewport(), sf::FloatRect(0.125f, 0.0f, 0.75f, 1.0f))
            << "the logos get the new letterbox";
        EXPECT_FLOAT_EQ(scroll.getCenter().y, scrolled * 3.0f) << "the texts stay level with the logos";
    }
    Qor::setTimeSource(nullptr);
}

TEST_F(GameWindow, TheCharactersButtonLeadsToTheCrewCreatorAndItsLeaveButtonBack)
{
    // On the real clock: the switches hold the old screen for a quarter second of it.
    VoidAchievementManager achievements;
    Game game(achievements);
    StateManager* states = openOn(game, Qor::MAIN_MENU);
    ASSERT_EQ(states->getGameState(), Qor::MAIN_MENU);

    // Frames until the condition holds (X events take a moment to arrive), at most 5 s.
    auto runUntil = [&](const std::function<bool()>& reached) {
        for (int frame = 0; frame < 150 && !reached(); ++frame) {
            game.gameLoop();
        }
        return reached();
    };

    clickAt(game.window, centreOf(game.titleMenu.charactersButton));
    ASSERT_TRUE(runUntil([&] { return states->getGameState() == Qor::CREW_CREATOR; }));
    auto* creator = dynamic_cast<CrewCreatorState*>(game.getScreenTable().screenFor(Qor::CREW_CREATOR));
    ASSERT_NE(creator, nullptr);
    EXPECT_FALSE(creator->allowsPauseMenu());
    auto* picker =
        dynamic_cast<CharacterPickerWindowScreen*>(WindowScreenManager::getInstance()->getWindowScreen());
    ASSERT_NE(picker, nullptr) << "the picker opens over the editor";
    const CharacterManager& crew = *CharacterManager::getInstance();
    EXPECT_EQ(crew.crewRoster.size(), crew.characterPool.size() - static_cast<std::size_t>(crew.secretCount))
        << "the picker offers the crew's characters that are not secret";
    EXPECT_FALSE(crew.crewRoster.empty());

    // New closes the picker; the editor's leave button then goes back to the title menu.
    clickAt(game.window, centreOf(picker->newButton));
    ASSERT_TRUE(runUntil([] { return WindowScreenManager::getInstance()->getWindowScreen() == nullptr; }));
    clickAt(game.window, centreOf(creator->getEditor().leaveButton));
    ASSERT_TRUE(runUntil([&] { return states->getGameState() == Qor::MAIN_MENU; }));
    EXPECT_FALSE(creator->getEditor().leaveRequested);
}

TEST_F(GameWindow, AVoyageLeftForTheTitleDoesNotThrowThePlayerOutOfTheCrewCreator)
{
    VoidAchievementManager achievements;
    Game game(achievements);
    StateManager* states = openOn(game, Qor::MAIN_MENU);
    CharacterManager& crew = *CharacterManager::getInstance();
    // A voyage was left through the pause menu: still marked running, and the creator's picker
    // may leave the roster empty.
    game.beginVoyage();
    for (const Qor::GameState state : {Qor::CREW_CREATOR, Qor::SECTOR}) {
        states->setGameState(state, false, false);
        states->endSwitchingStates();
        crew.crewRoster.clear();
        game.fixedUpdate();
        const bool leaves = state == Qor::SECTOR;
        EXPECT_EQ(states->isSwitchingStates(), leaves) << state;
        if (leaves) {
            states->endSwitchingStates();
            EXPECT_EQ(states->getGameState(), Qor::MAIN_MENU) << "a voyage without crew ends at the title";
        }
    }
}

namespace {

// A key press sent to the window as the X server sends a player's.
void pressKey(sf::RenderWindow& window, KeySym symbol)
{
    Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    XEvent key{};
    key.xkey.type = KeyPress;
    key.xkey.window = window.getSystemHandle();
    key.xkey.keycode = XKeysymToKeycode(display, symbol);
    key.xkey.same_screen = True;
    XSendEvent(display, window.getSystemHandle(), False, NoEventMask, &key);
    XFlush(display);
    XCloseDisplay(display);
}

} // namespace

TEST_F(GameWindow, NewGameRandomCrewStartTheOpeningAndItsSkip)
{
    VoidAchievementManager achievements;
    Game game(achievements);
    StateManager* states = openOn(game, Qor::MAIN_MENU);
    auto runUntil = [&](const std::function<bool()>& reached) {
        for (int frame = 0; frame < 150 && !reached(); ++frame) {
            game.gameLoop();
        }
        return reached();
    };
    game.beginVoyage(); // as after an earlier voyage

    clickAt(game.window, centreOf(game.titleMenu.newGameButton));
    ASSERT_TRUE(runUntil([&] { return states->getGameState() == Qor::SETUP; }));
    EXPECT_FALSE(game.getVoyage().inProgress()) << "New game ends the voyage that ran";
    for (const auto& track : AudioManager::getInstance()->getMusicStack()) {
        EXPECT_TRUE(track->getFadeOut() || track->getStatus() != sf::SoundSource::Playing) << track->getFilename();
    }
    SetupMenu& setup = game.getSetupMenu();
    const CharacterManager& crew = *CharacterManager::getInstance();
    EXPECT_EQ(crew.crewRoster.size(), crew.characterPool.size() - static_cast<std::size_t>(crew.secretCount));
    EXPECT_TRUE(crew.selectedCrew.empty());

    clickAt(game.window, centreOf(setup.randomizeButton));
    ASSERT_TRUE(runUntil([&] { return setup.allSeatsFilled; }));
    const int seats = setup.seatCount;
    clickAt(game.window, centreOf(setup.deployButton));
    ASSERT_TRUE(runUntil([&] { return states->getGameState() == Qor::INTRO; }));
    EXPECT_EQ(crew.crewRoster.size(), static_cast<std::size_t>(seats)) << "the chosen crew is the run's roster";
    const Ship& ship = Player::getInstance()->ship;
    EXPECT_EQ(ship.food, seats == 4 ? 10 : 5 * seats);
    EXPECT_FLOAT_EQ(ship.sensors, static_cast<float>(seats) / 2.0f);
    EXPECT_EQ(AudioManager::getInstance()->spaceTrack.getStatus(), sf::SoundSource::Playing) << "the ambience";

    pressKey(game.window, XK_Return);
    ASSERT_TRUE(runUntil([&] { return states->getGameState() == Qor::SECTOR; }));
}
