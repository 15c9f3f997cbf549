// The real game object carried into a mission: the mission screen as the state MISSION, the
// script on its thread, the crew's landing party, the pause menu over it and the save.
#include "app/Game.h"
#include "app/GameMissions.h"
#include "achievements/VoidAchievementManager.h"
#include "core/StateManager.h"
#include "crew/Character.h"
#include "crew/CharacterManager.h"
#include "missions/Mission.h"
#include "missions/scripting/ScriptStopControl.h"
#include "platform/Clock.h"
#include "platform/Folders.h"
#include "presentation/popups/ErrorMessageWindowScreen.h"
#include "presentation/popups/WindowScreenManager.h"
#include "presentation/views/SharedViews.h"
#include "screens/pause/PopupMenu.h"
#include "screens/settings/OptionsMenu.h"
#include "support/MissionFakes.h"
#include "support/TempFolder.h"

#include <json/json.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace {

// Fixtures are read from the source tree through the FARWATCH_SOURCE_DIR macro, not copied into
// the build folder.
const std::string fixtures = FARWATCH_SOURCE_DIR "/tests/fixtures/";

class GameMissionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The game's time source is the test's manual clock from before the Game is built, so each
        // frame sees only the time that frame() adds.
        Qor::setTimeSource(&clock);
        game = std::make_unique<Game>(achievements);
        game->SetupWindow(sf::Style::Titlebar | sf::Style::Resize | sf::Style::Close, 1280, 720);
        game->ResizeWindow();
        // The options are one shared instance that outlives each test; textMode in particular is
        // changed by MissionPageInEachTextMode, so every test starts again from mode 0 here.
        OptionsMenu& settings = *OptionsMenu::getInstance();
        settings.missionPrint = false;
        settings.fastForwardText = false;
        settings.pauseText = false;
        settings.textMode = 0;

        CharacterManager& crew = *CharacterManager::getInstance();
        // The roster is emptied before the three fixture members are added, so the indices 0 to 2
        // given to setDeploy below are exactly mira, oren and kesh; the fixed seed makes runs
        // repeat.
        crew.crewRoster.clear();
        crew.deadCrew.clear();
        crew.clearDeploy();
        crew.seedRandom(7);
        for (const char* name : {"mira", "oren", "kesh"}) {
            Character member;
            // An ASSERT failing inside SetUp skips the test body, so no test runs with a partial
            // crew.
            ASSERT_TRUE(member.loadFromFile(fixtures + "crew/" + name + ".json", std::string("char/") + name + ".json", false));
            member.addDynamicMementos();
            crew.crewRoster.add(member);
        }
        for (int i = 0; i < 3; ++i) {
            crew.setDeploy(i);
        }
        mission.details["Name"] = "Beacon";
        mission.details["Mission Type"] = "side";
    }

    void TearDown() override
    {
        // Popups go first and the game before the crew singleton; the time source is cleared last,
        // so the game's own teardown still runs on the manual clock.
        StateManager::getInstance()->setShowingPopup(false);
        WindowScreenManager::getInstance()->deleteWindowScreen();
        game.reset();
        CharacterManager::destroyInstance();
        Qor::setTimeSource(nullptr);
    }

    GameMissions& missions() { return game->getMissions(); }
    MissionManager& manager() { return missions().getMissionManager(); }

    // Enters MISSION with the fixture script, as the deployment screen will.
    void enterMission(const std::string& script)
    {
        // The mission names its script by a path relative to the asset folder, while the file
        // itself stays among the source fixtures.
        mission.details["Lua file"] =
            std::filesystem::relative(fixtures + "missions/" + script, Qor::getAssetFolder()).string();
        game->startMission(&mission);
        StateManager::getInstance()->setGameState(Qor::MISSION, true, false);
        // The frame loop's clocks restart after the state switch, and one frame is run, so the
        // mission is the running state when this returns.
        game->getFrameLoop().restartClocks();
        frame();
    }

    void frame()
    {
        // Each step advances game time by exactly 100 ms, however long gameLoop took on the wall
        // clock.
        clock.advanceMilliseconds(100);
        game->gameLoop();
    }

    template <class Condition>
    bool pumpUntil(Condition condition)
    {
        // The script runs on its own thread, so waiting is bounded by the real steady clock: ten
        // seconds of frames, 1 ms apart to let that thread work, then false, which callers wrap in
        // ASSERT_TRUE.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < deadline) {
            frame();
            if (condition()) {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }

    bool setShown(std::size_t index)
    {
        // Returns false until the set exists rather than indexing past the end of the list.
        const auto& sets = manager().visibleChoiceSets();
        return sets.size() > index && sets[index].shown;
    }

    // A window event at a point of the logical screen, as the window delivers it.
    void send(sf::Event event) { game->routeEvent(event); }
    void moveTo(sf::Vector2f point)
    {
        // Test points are in logical screen coordinates; mapping them to window pixels through the
        // main view lets the game map them back to the same point.
        const sf::Vector2i pixel = game->window.mapCoordsToPixel(point, SharedViews::getInstance().mainView);
        sf::Event move{};
        move.type = sf::Event::MouseMoved;
        move.mouseMove.x = pixel.x;
        move.mouseMove.y = pixel.y;
        send(move);
    }
    void clickAt(sf::Vector2f point)
    {
        // The move comes first so that hover state sits on the point before the press; the release
        // is a copy of the press and carries the same pixel.
        moveTo(point);
        const sf::Vector2i pixel = game->window.mapCoordsToPixel(point, SharedViews::getInstance().mainView);
        sf::Event press{};
        press.type = sf::Event::MouseButtonPressed;
        press.mouseButton.button = sf::Mouse::Left;
        press.mouseButton.x = pixel.x;
        press.mouseButton.y = pixel.y;
        send(press);
        sf::Event release = press;
        release.type = sf::Event::MouseButtonReleased;
        send(release);
    }
    void press(sf::Keyboard::Key key)
    {
        // Zero-initialised, so the modifier flags are false; the same event is then sent again as
        // the release.
        sf::Event event{};
        event.type = sf::Event::KeyPressed;
        event.key.code = key;
        send(event);
        event.type = sf::Event::KeyReleased;
        send(event);
    }
    // The middle of an option of a shown set, on the screen as last drawn.
    sf::Vector2f optionPoint(int set, int option)
    {
        // Layout boxes are in page coordinates, so the scroll offset is subtracted: a box with top
        // 500 and height 40 at offset 200 gives y = 500 + 20 - 200 = 320.
        for (const MissionScreen::Placed& placed : missions().getScreen().layout()) {
            if (placed.set == set && placed.option == option) {
                return {placed.box.left + placed.box.width / 2,
                        placed.box.top + placed.box.height / 2 - missions().getScreen().scrollOffset()};
            }
        }
        // A non-fatal failure; the returned point lies off screen, so a click on it hits nothing.
        ADD_FAILURE() << "option " << option << " of set " << set << " is not laid out";
        return {-1, -1};
    }
    sf::Vector2f centreOf(const sf::FloatRect& box) { return {box.left + box.width / 2, box.top + box.height / 2}; }
    // A button's box holds its right and bottom edges in place of width and height.
    sf::Vector2f centreOf(const Button& button)
    {
        const sf::FloatRect box = button.getbBox();
        // With left 100 and a right edge of 300 stored as width, x = (100 + 300) / 2 = 200.
        return {(box.left + box.width) / 2, (box.top + box.height) / 2};
    }

    void openPauseMenu()
    {
        press(sf::Keyboard::Escape);
        frame();
        // An ASSERT in a helper returns only from the helper; the calling test goes on.
        ASSERT_TRUE(StateManager::getInstance()->shouldShowPopup());
    }

    static Json::Value readSave()
    {
        std::ifstream in(Qor::getSaveFolder() + "sessionSave.json", std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        Json::Value root;
        Json::Reader reader;
        // On a parse failure the save's text is printed and the root is returned as it stands.
        EXPECT_TRUE(reader.parse(bytes.str(), root)) << bytes.str();
        return root;
    }

    // Members are built in order and destroyed in reverse: the folder exists before HOME names it,
    // and HOME is restored before the folder is removed.
    TempFolder home;
    ScopedEnv homeEnv{"HOME", home.path().c_str()};
    ManualTimeSource clock;
    // The Game holds this manager and is declared after it, so the manager outlives the game.
    VoidAchievementManager achievements;
    std::unique_ptr<Game> game;
    Mission mission;
};

TEST_F(GameMissionTest, AMissionRunsFromItsFirstLineToLeavingAndItsSaveKeepsMissionsAndCrew)
{
    // A save with a section this screen does not own: it must survive the mission's save.
    std::filesystem::create_directories(Qor::getSaveFolder());
    // The Ship section does not belong to the mission screen; the later check that Food is still
    // 12 shows the mission's save kept it.
    std::ofstream(Qor::getSaveFolder() + "sessionSave.json") << R"({"Ship":{"Food":12}})";
    game->gameInProgress = true;

    enterMission("story_walk.lua");
    ASSERT_EQ(StateManager::getInstance()->getGameState(), Qor::MISSION);
    EXPECT_TRUE(game->isMissionDeployed());
    EXPECT_EQ(CharacterManager::getInstance()->currentMissionName, "Beacon");

    openPauseMenu();
    EXPECT_FALSE(PopupMenu::getInstance()->isSaveAvailable()) << "no save while the party is deployed";
    EXPECT_FALSE(missions().saveRunningGame());
    clickAt(centreOf(PopupMenu::getInstance()->resumeButton));
    ASSERT_FALSE(StateManager::getInstance()->shouldShowPopup());

    ASSERT_TRUE(pumpUntil([&] { return setShown(0) && shownTexts(manager()).size() == 2; }));
    EXPECT_EQ(shownTexts(manager()), (std::vector<std::string>{"First line.", "Second line."}));
    // Clicks go to the screen as last drawn, so the options must have been laid out by a frame
    // first.
    clickAt(optionPoint(0, 1)); // the locked option
    frame();
    EXPECT_EQ(manager().visibleChoiceSets()[0].set->response(), -1) << "a locked option does not answer";
    // Option index 2 is the third option, which the script reports as "You chose 3.".
    clickAt(optionPoint(0, 2));

    ASSERT_TRUE(pumpUntil([&] { return setShown(1); }));
    // The number keys answer the shown set: Num1 picks the first option ("Then 1."), and Numpad1
    // does the same on the next set.
    press(sf::Keyboard::Num1);

    ASSERT_TRUE(pumpUntil([&] { return setShown(2); }));
    EXPECT_FALSE(manager().leaveEnabled);
    press(sf::Keyboard::Numpad1);
    ASSERT_TRUE(pumpUntil([&] { return !manager().deployed.load() && missions().getLuaManager().scriptEnded(); }));
    const Character* fallen = nullptr;
    // The member who fell is found by the dead flag rather than by name, and that name is part of
    // the expected transcript.
    for (const Character* member : CharacterManager::getInstance()->deployChars) {
        if (member->dead) {
            fallen = member;
        }
    }
    ASSERT_NE(fallen, nullptr);
    EXPECT_EQ(shownTexts(manager()),
              (std::vector<std::string>{"First line.", "Second line.", "You chose 3.", "Then 1.", fallen->name() + " stumbles.",
                                        "After the fall.", "", "Press LEAVE to exit the terminal - Your game has been saved."}))
        << "in order";
    EXPECT_TRUE(manager().leaveEnabled);
    frame(); // the save waits for the script's end and then runs in the fixed step
    EXPECT_FALSE(manager().saveRequested.load());

    const Json::Value saved = readSave();
    EXPECT_EQ(saved["Ship"]["Food"].asInt(), 12);
    // Compared as written: a number read back may change its integer kind, not its value.
    Json::FastWriter compact;
    EXPECT_EQ(compact.write(saved["Missions"]), compact.write(manager().toJson()));
    EXPECT_EQ(compact.write(saved["Characters"]), compact.write(CharacterManager::getInstance()->toJson()));
    // A separate manager reads the saved crew back; living plus dead must still count three.
    CharacterManager reread;
    ASSERT_TRUE(reread.fromJson(saved["Characters"]));
    EXPECT_EQ(reread.crewRoster.size() + reread.deadCrew.size(), 3u);
    for (const Character& member : reread.crewRoster) {
        EXPECT_EQ(member.timesDeployed, 1u) << "the rank the mission granted to " << member.name();
    }

    // leaveBox is a plain rectangle, so the width-and-height overload of centreOf is used.
    clickAt(centreOf(MissionScreen::leaveBox));
    frame();
    EXPECT_EQ(StateManager::getInstance()->getGameState(), Qor::SECTOR);
    EXPECT_TRUE(manager().visibleLines().empty());
    // Leaving moves the dead out of the roster: two left alive, one among the dead.
    EXPECT_EQ(CharacterManager::getInstance()->crewRoster.size(), 2u) << "the dead left the roster";
    EXPECT_EQ(CharacterManager::getInstance()->deadCrew.size(), 1u);
    EXPECT_EQ(CharacterManager::getInstance()->currentMissionName, "");
}

TEST_F(GameMissionTest, AScriptErrorOpensOnePopupOnTheMainThreadAndSavingIsPossibleAfterwards)
{
    game->gameInProgress = true;
    LuaManager& lua = missions().getLuaManager();
    int popups = 0;
    std::thread::id popupThread;
    // The original opener is kept and wrapped, so the popup still opens while the wrapper counts
    // calls and records the calling thread.
    const auto open = lua.openErrorPopup;
    lua.openErrorPopup = [&](const std::string& text) {
        ++popups;
        popupThread = std::this_thread::get_id();
        open(text);
    };
    enterMission("script_error.lua");
    // The popup request passes through the main-thread queue, so the wait also covers that queue
    // being empty before the final frame.
    ASSERT_TRUE(pumpUntil([&] { return lua.scriptEnded() && game->getMainThreadQueue().pending() == 0; }));
    frame();
    EXPECT_EQ(popups, 1);
    // The test thread is the one running gameLoop, so this shows the popup opened on the main
    // thread.
    EXPECT_EQ(popupThread, std::this_thread::get_id());
    EXPECT_NE(dynamic_cast<ErrorMessageWindowScreen*>(WindowScreenManager::getInstance()->getWindowScreen()), nullptr);
    EXPECT_FALSE(game->isMissionDeployed());
    WindowScreenManager::getInstance()->deleteWindowScreen();

    openPauseMenu();
    EXPECT_TRUE(PopupMenu::getInstance()->isSaveAvailable());
    EXPECT_TRUE(missions().saveRunningGame());
    EXPECT_TRUE(readSave().isMember("Missions"));
}

// The runaway script swallows every error; the stop must come by force within the grace period
// on the real clock, both ways out of a mission.
class GameMissionRunawayTest : public GameMissionTest {
protected:
    void SetUp() override
    {
        GameMissionTest::SetUp();
        // Without the manual clock the grace period runs on real time, which patience measures
        // against with one second of slack.
        Qor::setTimeSource(nullptr);
    }
    static constexpr auto patience = std::chrono::microseconds(Scripting::ScriptStopControl::graceMicroseconds) +
                                     std::chrono::seconds(1);
};

TEST_F(GameMissionRunawayTest, LeavingToTheTitleThroughThePauseMenuStopsIt)
{
    enterMission("runaway.lua");
    ASSERT_TRUE(pumpUntil([&] { return !shownTexts(manager()).empty(); }));
    ASSERT_FALSE(missions().getLuaManager().scriptEnded());
    openPauseMenu();
    const auto before = std::chrono::steady_clock::now();
    clickAt(centreOf(PopupMenu::getInstance()->mainMenuButton));
    // Only the click is timed: the stop must finish inside the click's handling, not in later
    // frames.
    const auto took = std::chrono::steady_clock::now() - before;
    EXPECT_TRUE(missions().getLuaManager().scriptEnded());
    EXPECT_LT(took, patience);
    EXPECT_FALSE(game->isMissionDeployed());
    frame();
    EXPECT_EQ(StateManager::getInstance()->getGameState(), Qor::MAIN_MENU);
}

TEST_F(GameMissionRunawayTest, QuittingStopsIt)
{
    enterMission("runaway.lua");
    ASSERT_TRUE(pumpUntil([&] { return !shownTexts(manager()).empty(); }));
    // The state is set to QUIT before shutdown, as it is when the game quits.
    StateManager::getInstance()->setGameState(Qor::QUIT, false, false);
    const auto before = std::chrono::steady_clock::now();
    missions().shutdown(); // the first step of the game's teardown
    const auto took = std::chrono::steady_clock::now() - before;
    EXPECT_TRUE(missions().getLuaManager().scriptEnded());
    EXPECT_LT(took, patience);
}

// A mission page with a choice set, a locked option and the party cards, in each text mode,
// through the game's own screenshot key; kept in "screenshots/missions/" for a look by eye.
TEST_F(GameMissionTest, MissionPageInEachTextMode)
{
    enterMission("story_walk.lua");
    ASSERT_TRUE(pumpUntil([&] { return setShown(0) && shownTexts(manager()).size() == 2; }));
    moveTo({200, 200}); // away from the cards: no details panel over them
    std::filesystem::create_directories("screenshots/missions");
    const struct {
        int mode;
        const char* name;
    } modes[] = {{0, "green"}, {1, "amber"}, {2, "inverted"}};
    for (const auto& m : modes) {
        SCOPED_TRACE(m.name);
        OptionsMenu::getInstance()->textMode = m.mode;
        // The flag asks the screen to take the new colours; one frame later the screen must have
        // cleared it.
        OptionsMenu::getInstance()->textColorsChanged = true;
        frame();
        EXPECT_FALSE(OptionsMenu::getInstance()->textColorsChanged) << "the mission screen took the new colours";
        const std::string folder = Qor::getScreenshotFolder();
        // The folder is emptied before each F5, so the one file found afterwards is this mode's
        // shot.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        press(sf::Keyboard::F5);
        frame();
        std::vector<std::filesystem::path> shots;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            shots.push_back(entry.path());
        }
        ASSERT_EQ(shots.size(), 1u);
        sf::Image image;
        ASSERT_TRUE(image.loadFromFile(shots[0].string()));
        // Each shot is copied under a name for its mode, since the next mode's pass empties the
        // screenshot folder.
        EXPECT_TRUE(image.saveToFile(std::string("screenshots/missions/mission_") + m.name + ".png"));
    }
}

} // namespace
