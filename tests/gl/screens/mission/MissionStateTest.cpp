// The real game object carried into a mission: the mission screen as the state MISSION, the
// script on its thread, the crew's landing party, the pause menu over it and the save.
#include "app/Game.h"
#include "voyage/Voyage.h"
#include "screens/mission/MissionState.h"
#include "achievements/VoidAchievementManager.h"
#include "core/StateManager.h"
#include "crew/Character.h"
#include "crew/CharacterManager.h"
#include "missions/Mission.h"
#include "missions/scripting/ScriptStopControl.h"
#include "missions/scripting/ScriptThread.h"
#include "platform/Clock.h"
#include "platform/Folders.h"
#include "presentation/popups/ErrorMessageWindowScreen.h"
#include "presentation/popups/WindowScreenManager.h"
#include "presentation/resources/AudioManager.h"
#include "presentation/resources/TextureManager.h"
#include "presentation/text/TextManager.h"
#include "presentation/views/SharedViews.h"
#include "screens/pause/PopupMenu.h"
#include "screens/settings/OptionsMenu.h"
#include "support/ButtonPoints.h"
#include "support/GameFrames.h"
#include "support/MissionFakes.h"
#include "support/PopupMessage.h"
#include "support/TempHome.h"
#include "voyage/Sector.h"

#include <json/json.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include <unistd.h>

namespace {

// The macro is a string literal joined to the path at compile time, so the fixtures are read from
// the source tree.
const std::string missionFixtures = FARWATCH_SOURCE_DIR "/tests/fixtures/";

// Drives a whole Game on a manual clock. The option, crew, state and window-screen singletons
// outlive each test, so SetUp resets what the tests read and TearDown clears the rest.
class GameMissionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The time source is set before the Game is built, so every clock in the game reads the
        // test's clock from the start; it is unset only after the game is gone.
        Qor::setTimeSource(&clock);
        game = std::make_unique<Game>(achievements);
        game->setFrameLimit(0); // frames follow the test's clock, not the wall's
        game->SetupWindow(sf::Style::Titlebar | sf::Style::Resize | sf::Style::Close, 1280, 720);
        game->ResizeWindow();
        // The options singleton is shared across tests: text is set to be neither paused nor
        // fast-forwarded, in mode 0, and mission printing is off.
        OptionsMenu& settings = *OptionsMenu::getInstance();
        settings.missionPrint = false;
        settings.fastForwardText = false;
        settings.pauseText = false;
        settings.textMode = 0;

        // The roster and the dead are emptied and the generator is seeded with 7, so random draws
        // repeat from run to run; three members are loaded from the fixtures and all three are
        // deployed (indexes 0 to 2).
        CharacterManager& crew = *CharacterManager::getInstance();
        crew.crewRoster.clear();
        crew.deadCrew.clear();
        crew.clearDeploy();
        crew.seedRandom(7);
        for (const char* name : {"mira", "oren", "kesh"}) {
            Character member;
            ASSERT_TRUE(member.loadFromFile(missionFixtures + "crew/" + name + ".json", std::string("char/") + name + ".json", false));
            member.addDynamicMementos();
            crew.crewRoster.add(member);
        }
        for (int i = 0; i < 3; ++i) {
            crew.setDeploy(i);
        }
        mission.details["Name"] = "Beacon";
        mission.details["Mission Type"] = "side";
    }

    // The popup flag and window screen are cleared before the game is destroyed, and the crew
    // singleton after it; the fixture scripts are then removed, and the time source is unset last.
    void TearDown() override
    {
        StateManager::getInstance()->setShowingPopup(false);
        WindowScreenManager::getInstance()->deleteWindowScreen();
        game.reset();
        CharacterManager::destroyInstance();
        std::error_code ignored;
        // The error_code overload keeps a missing folder from throwing during teardown.
        std::filesystem::remove_all(Qor::getAssetFolder() + scriptFolder(), ignored);
        Qor::setTimeSource(nullptr);
    }

    // The process id in the folder name keeps test programs that share one asset folder from
    // overwriting each other's scripts.
    static std::string scriptFolder() { return "missions/test-fixtures-" + std::to_string(::getpid()) + "/"; }

    MissionState& missions() { return game->getMissions(); }
    MissionManager& manager() { return game->getVoyage().getMissionManager(); }

    // Enters MISSION with the fixture script, as the deployment screen will.
    void enterMission(const std::string& script)
    {
        // The game runs only scripts inside its asset folder's "missions/": the fixture goes
        // into a folder of this test program's own there.
        const std::string luaFile = scriptFolder() + script;
        // overwrite_existing lets a test enter missions more than once, as the game-ending test
        // does, replacing the copy each time.
        std::filesystem::create_directories(Qor::getAssetFolder() + scriptFolder());
        std::filesystem::copy_file(missionFixtures + "missions/" + script, Qor::getAssetFolder() + luaFile,
                                   std::filesystem::copy_options::overwrite_existing);
        mission.details["Lua file"] = luaFile;
        // The mission starts on the voyage before the state switches to MISSION; the frame loop's
        // clocks are then restarted so earlier time does not count, and one frame runs.
        game->getVoyage().startMission(&mission);
        StateManager::getInstance()->setGameState(Qor::MISSION, true, false);
        game->getFrameLoop().restartClocks();
        frame();
    }

    void frame()
    {
        // Each call is 100 ms of the test's clock and one pass of the game loop.
        clock.advanceMilliseconds(100);
        game->gameLoop();
    }

    template <class Condition>
    bool pumpUntil(Condition condition)
    {
        // Repeats frame() through the support helper and returns its verdict, which the tests
        // assert.
        return framesUntil([this] { frame(); }, condition, kDrawnFramePeriod);
    }

    bool setShown(std::size_t index)
    {
        // True only once set `index` exists and is shown; the size check avoids indexing past a
        // set the script has not posted yet.
        const auto& sets = manager().transcript().visibleChoiceSets();
        return sets.size() > index && sets[index].shown;
    }

    // A window event at a point of the logical screen, as the window delivers it.
    void send(sf::Event event) { game->routeEvent(event); }
    void moveTo(sf::Vector2f point)
    {
        // Events carry window pixels, so the logical point goes through the main view to pixels,
        // and routeEvent maps it back.
        const sf::Vector2i pixel = game->window.mapCoordsToPixel(point, SharedViews::getInstance().mainView);
        sf::Event move{};
        move.type = sf::Event::MouseMoved;
        move.mouseMove.x = pixel.x;
        move.mouseMove.y = pixel.y;
        send(move);
    }
    void clickAt(sf::Vector2f point)
    {
        // The pointer is moved first, so hover state is in place before the press and release at
        // the same pixel.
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
    void press(sf::Keyboard::Key key) { pressKey(*game, key); }
    // The middle of an option of a shown set, on the screen as last drawn.
    sf::Vector2f optionPoint(int set, int option)
    {
        for (const MissionScreen::Placed& placed : missions().getScreen().layout()) {
            if (placed.set == set && placed.option == option) {
                // The layout does not include the scroll, so the offset is taken off: a box
                // centred at y 400 with an offset of 100 is clicked at y 300.
                return {placed.box.left + placed.box.width / 2,
                        placed.box.top + placed.box.height / 2 - missions().getScreen().scrollOffset()};
            }
        }
        ADD_FAILURE() << "option " << option << " of set " << set << " is not laid out";
        // A point off the screen, so a missing option clicks nothing.
        return {-1, -1};
    }

    // The next frame as the game's screenshot key takes it.
    sf::Image screenshot()
    {
        // The screenshot folder is emptied first, so the single file found after F5 and one frame
        // is this frame's.
        const std::string folder = Qor::getScreenshotFolder();
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        press(sf::Keyboard::F5);
        frame();
        std::vector<std::filesystem::path> shots;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            shots.push_back(entry.path());
        }
        sf::Image image;
        // EXPECT rather than ASSERT because the function returns a value; on failure an empty
        // image comes back.
        EXPECT_EQ(shots.size(), 1u);
        if (shots.size() == 1) {
            EXPECT_TRUE(image.loadFromFile(shots[0].string()));
        }
        return image;
    }

    void openPauseMenu()
    {
        // Escape takes effect on the next frame, which must leave the popup showing.
        press(sf::Keyboard::Escape);
        frame();
        ASSERT_TRUE(StateManager::getInstance()->shouldShowPopup());
    }

    static Json::Value readSave(const std::string& name = "sessionSave.json")
    {
        // Read as raw bytes, so a failed parse can report the whole file.
        std::ifstream in(Qor::getSaveFolder() + name, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        Json::Value root;
        Json::Reader reader;
        EXPECT_TRUE(reader.parse(bytes.str(), root)) << bytes.str();
        return root;
    }

    // Declared first, so it is built before and destroyed after everything else the fixture holds.
    TempHome home;
    ManualTimeSource clock;
    VoidAchievementManager achievements;
    std::unique_ptr<Game> game;
    Mission mission;
};

TEST_F(GameMissionTest, TheTextGoesOnUnderThePauseMenu)
{
    enterMission("story_walk.lua");
    openPauseMenu();
    // Frames run with the pause menu still open; the script's lines must still be revealed.
    ASSERT_TRUE(pumpUntil([&] { return shownTexts(manager()).size() == 2; }));
    EXPECT_TRUE(StateManager::getInstance()->shouldShowPopup()) << "revealed while the menu stays open";
    EXPECT_EQ(shownTexts(manager()), (std::vector<std::string>{"First line.", "Second line."}));
}

TEST_F(GameMissionTest, AMissionRunsFromItsFirstLineToLeavingAndItsSaveKeepsMissionsAndCrew)
{
    // An earlier voyage's save: the mission's save replaces it whole, with this voyage's sector.
    std::filesystem::create_directories(Qor::getSaveFolder());
    // An older save holding only a sector seed; the check on its Sector section shows it was
    // replaced with the current sector.
    std::ofstream(Qor::getSaveFolder() + "sessionSave.json") << R"({"Sector":{"Seed":12}})";
    // A stored profile, read at start as the game does: its statistics must survive too.
    std::ofstream(Qor::getSaveFolder() + "playerSave.json")
        << R"({"TotalJumpsMade":3,"TotalVisitedPlanets":["Drake 77"],"unlockedAchievements":["a"]})";
    // The profile is loaded before the voyage begins, as at start, so its statistics are in memory
    // when the mission's save writes them.
    game->getRunningGameSave().loadProfile();
    game->beginVoyage();

    enterMission("story_walk.lua");
    ASSERT_EQ(StateManager::getInstance()->getGameState(), Qor::MISSION);
    EXPECT_TRUE(game->getVoyage().deployed());
    EXPECT_EQ(CharacterManager::getInstance()->currentMissionName, "Beacon");

    openPauseMenu();
    // While deployed, the menu offers no save and a direct save call is refused.
    EXPECT_FALSE(PopupMenu::getInstance()->isSaveAvailable()) << "no save while the party is deployed";
    EXPECT_FALSE(game->getRunningGameSave().saveRunningGame());
    // Resume closes the popup so the mission's input reaches the screen again.
    clickAt(centreOf(PopupMenu::getInstance()->resumeButton));
    ASSERT_FALSE(StateManager::getInstance()->shouldShowPopup());

    ASSERT_TRUE(pumpUntil([&] { return setShown(0) && shownTexts(manager()).size() == 2; }));
    EXPECT_EQ(shownTexts(manager()), (std::vector<std::string>{"First line.", "Second line."}));
    clickAt(optionPoint(0, 1)); // the locked option
    frame();
    EXPECT_EQ(manager().transcript().visibleChoiceSets()[0].set->response(), -1) << "a locked option does not answer";
    // The open option, index 2, answers the first set.
    clickAt(optionPoint(0, 2));

    ASSERT_TRUE(pumpUntil([&] { return setShown(1); }));
    // Num1 answers the second set with index 0.
    press(sf::Keyboard::Num1);

    ASSERT_TRUE(pumpUntil([&] { return setShown(2); }));
    // Leaving stays disabled while the script waits on the third set.
    EXPECT_FALSE(manager().isLeaveEnabled());
    press(sf::Keyboard::Numpad1);
    // Waits until the party is withdrawn and the script has ended.
    ASSERT_TRUE(pumpUntil([&] { return !manager().deployed.load() && game->getVoyage().getLuaManager().scriptEnded(); }));
    // Which member died is not fixed here; the dead one is found among the deployed.
    const Character* fallen = nullptr;
    for (const Character* member : CharacterManager::getInstance()->deployChars) {
        if (member->dead) {
            fallen = member;
        }
    }
    ASSERT_NE(fallen, nullptr);
    std::vector<std::string> shown = shownTexts(manager());
    ASSERT_FALSE(shown.empty());
    // The closing line is taken off and checked separately, since its text depends on whether the
    // save was already written.
    const std::string closing = shown.back();
    shown.pop_back();
    EXPECT_EQ(shown, (std::vector<std::string>{"First line.", "Second line.", "You chose 3.", "Then 1.",
                                               fallen->name() + " stumbles.",
                                               "[LOST] " + fallen->name() + " fell in the dark.", "After the fall.", ""}))
        << "in order";
    // The save runs in the fixed step that finds the script ended: the step that showed the
    // closing line may already have written it.
    if (manager().saveRequested.load()) {
        EXPECT_EQ(closing, "Press LEAVE to exit the terminal.") << "nothing is said of a save before it was written";
    }
    EXPECT_TRUE(manager().isLeaveEnabled());
    frame(); // the save waits for the script's end and then runs in the fixed step
    EXPECT_FALSE(manager().saveRequested.load());
    EXPECT_EQ(shownTexts(manager()).back(), "Press LEAVE to exit the terminal - Your game has been saved.")
        << "said once the save is written";
    // A successful save leaves no popup.
    EXPECT_EQ(WindowScreenManager::getInstance()->getWindowScreen(), nullptr) << "nothing to tell";
    // Compared as written: a number read back may change its integer kind, not its value.
    Json::FastWriter compact;

    // The profile keeps the stored statistics, and its planet list gains the mission's name after
    // the stored one.
    const Json::Value profile = readSave("playerSave.json");
    EXPECT_EQ(profile["TotalJumpsMade"].asInt(), 3);
    EXPECT_EQ(profile["unlockedAchievements"].size(), 1u);
    EXPECT_EQ(compact.write(profile["TotalVisitedPlanets"]), "[\"Drake 77\",\"Beacon\"]\n");

    const Json::Value saved = readSave();
    // Each section of the save is compared with the live object serialised now.
    EXPECT_EQ(compact.write(saved["Sector"]), compact.write(game->getSector().toJson()));
    EXPECT_EQ(compact.write(saved["Ship"]), compact.write(game->getVoyage().getShip().toJson()));
    EXPECT_EQ(compact.write(saved["Missions"]), compact.write(manager().toJson()));
    EXPECT_EQ(compact.write(saved["Characters"]), compact.write(CharacterManager::getInstance()->toJson()));
    // A separate CharacterManager reads the saved characters back: living plus dead come to three.
    CharacterManager reread;
    ASSERT_TRUE(reread.fromJson(saved["Characters"]));
    EXPECT_EQ(reread.crewRoster.size() + reread.deadCrew.size(), 3u);
    for (const Character& member : reread.crewRoster) {
        EXPECT_EQ(member.timesDeployed, 1u) << "the rank the mission granted to " << member.name();
    }

    // Five frames are 500 ms, past the 250 ms hold and the step after it.
    clickAt(centreOf(missions().getScreen().hud().leaveButton));
    for (int i = 0; i < 5; ++i) {
        frame(); // the button stays down a quarter of a second; the next fixed step leaves
    }
    EXPECT_EQ(StateManager::getInstance()->getGameState(), Qor::SECTOR);
    // After leaving, the transcript is empty, the dead member has moved from the roster to the
    // dead, and the mission name is cleared.
    EXPECT_TRUE(manager().transcript().visibleLines().empty());
    EXPECT_EQ(CharacterManager::getInstance()->crewRoster.size(), 2u) << "the dead left the roster";
    EXPECT_EQ(CharacterManager::getInstance()->deadCrew.size(), 1u);
    EXPECT_EQ(CharacterManager::getInstance()->currentMissionName, "");
}

TEST_F(GameMissionTest, AMissionEndSaveThatFailsIsToldInThePopupAndNotClaimedByTheClosingLine)
{
    // A folder where the save should be: the save after the mission cannot replace it.
    std::filesystem::create_directories(Qor::getSaveFolder() + "sessionSave.json");
    // The profile is loaded and the voyage begun as in the passing run, so only the blocked save
    // file differs.
    game->getRunningGameSave().loadProfile();
    game->beginVoyage();
    enterMission("story_walk.lua");
    ASSERT_TRUE(pumpUntil([&] { return setShown(0) && shownTexts(manager()).size() == 2; }));
    clickAt(optionPoint(0, 2));
    ASSERT_TRUE(pumpUntil([&] { return setShown(1); }));
    press(sf::Keyboard::Num1);
    ASSERT_TRUE(pumpUntil([&] { return setShown(2); }));
    press(sf::Keyboard::Numpad1);
    ASSERT_TRUE(pumpUntil([&] { return !manager().deployed.load() && game->getVoyage().getLuaManager().scriptEnded(); }));
    frame(); // the save
    frame(); // the notice

    EXPECT_FALSE(manager().saveRequested.load()) << "the save was tried";
    // The closing line keeps its plain text, with no claim of a save.
    EXPECT_EQ(shownTexts(manager()).back(), "Press LEAVE to exit the terminal.");
    ASSERT_NE(dynamic_cast<ErrorMessageWindowScreen*>(WindowScreenManager::getInstance()->getWindowScreen()), nullptr)
        << "the failed save is told in the error popup";
    // rfind with position 0 matches only at the start, so the check is a prefix test on the
    // popup's text.
    const std::string told = popup_test::openPopupMessage();
    EXPECT_EQ(told.rfind("The voyage could not be saved: sessionSave.json: replacing the old file failed:", 0), 0u)
        << told;
    // The blocking folder is still there after the failed save.
    EXPECT_TRUE(std::filesystem::is_directory(Qor::getSaveFolder() + "sessionSave.json"));
}

TEST_F(GameMissionTest, AScriptErrorOpensOnePopupOnTheMainThreadAndSavingIsPossibleAfterwards)
{
    game->beginVoyage();
    LuaManager& lua = game->getVoyage().getLuaManager();
    int popups = 0;
    std::thread::id popupThread;
    // The original callback is copied before it is replaced; the wrapper counts calls and records
    // the calling thread, then delegates so the popup still opens.
    const auto open = lua.openErrorPopup;
    lua.openErrorPopup = [&](const std::string& text) {
        ++popups;
        popupThread = std::this_thread::get_id();
        open(text);
    };
    enterMission("script_error.lua");
    // The wait also covers an empty main-thread queue; the popup must then have been opened once,
    // on the test's own thread.
    ASSERT_TRUE(pumpUntil([&] { return lua.scriptEnded() && game->getMainThreadQueue().pending() == 0; }));
    frame();
    EXPECT_EQ(popups, 1);
    EXPECT_EQ(popupThread, std::this_thread::get_id());
    EXPECT_NE(dynamic_cast<ErrorMessageWindowScreen*>(WindowScreenManager::getInstance()->getWindowScreen()), nullptr);
    EXPECT_FALSE(game->getVoyage().deployed());
    // The popup is removed so the pause menu can open.
    WindowScreenManager::getInstance()->deleteWindowScreen();

    openPauseMenu();
    EXPECT_TRUE(PopupMenu::getInstance()->isSaveAvailable());
    // With the party withdrawn after the error, saving is offered and succeeds, and the save holds
    // a Missions section.
    EXPECT_TRUE(game->getRunningGameSave().saveRunningGame());
    EXPECT_TRUE(readSave().isMember("Missions"));
}

TEST_F(GameMissionTest, ClosingTheScriptErrorPopupLeavesTheMissionForTheTitle)
{
    game->beginVoyage();
    enterMission("script_error.lua");
    LuaManager& lua = game->getVoyage().getLuaManager();
    ASSERT_TRUE(pumpUntil([&] { return lua.scriptEnded() && game->getMainThreadQueue().pending() == 0; }));
    frame();
    auto* popup = dynamic_cast<ErrorMessageWindowScreen*>(WindowScreenManager::getInstance()->getWindowScreen());
    ASSERT_NE(popup, nullptr);
    // The popup's resume button is the one that leaves; the state must reach MAIN_MENU within the
    // pumped frames.
    clickAt(centreOf(popup->resumeButton));
    EXPECT_TRUE(pumpUntil([] { return StateManager::getInstance()->getGameState() == Qor::MAIN_MENU; }));
}

// The runaway script swallows every error; the stop must come by force once the grace period
// is over on the game's clock, and before the script would be given up, both ways out of a
// mission.
class GameMissionRunawayTest : public GameMissionTest {
protected:
    // The stop's time must fall in [grace, abandonment): at least the grace period, and less than
    // grace plus the abandonment delay.
    static constexpr std::int64_t grace = Scripting::ScriptStopControl::graceMicroseconds;
    static constexpr std::int64_t abandonment = grace + Scripting::ScriptThread::abandonAfterGraceMicroseconds;
};

TEST_F(GameMissionRunawayTest, LeavingToTheTitleThroughThePauseMenuStopsIt)
{
    enterMission("runaway.lua");
    ASSERT_TRUE(pumpUntil([&] { return !shownTexts(manager()).empty(); }));
    ASSERT_FALSE(game->getVoyage().getLuaManager().scriptEnded());
    openPauseMenu();
    // The manual clock is read on either side of the click, so the difference is how far the game
    // moved the clock while stopping the script.
    const std::int64_t before = clock.nowMicroseconds();
    clickAt(centreOf(PopupMenu::getInstance()->mainMenuButton));
    const std::int64_t took = clock.nowMicroseconds() - before;
    EXPECT_TRUE(game->getVoyage().getLuaManager().scriptEnded());
    EXPECT_GE(took, grace);
    EXPECT_LT(took, abandonment);
    EXPECT_FALSE(game->getVoyage().deployed());
    frame();
    EXPECT_EQ(StateManager::getInstance()->getGameState(), Qor::MAIN_MENU);
}

TEST_F(GameMissionRunawayTest, QuittingStopsIt)
{
    enterMission("runaway.lua");
    ASSERT_TRUE(pumpUntil([&] { return !shownTexts(manager()).empty(); }));
    // The state is set to QUIT before the voyage shuts down.
    StateManager::getInstance()->setGameState(Qor::QUIT, false, false);
    const std::int64_t before = clock.nowMicroseconds();
    game->getVoyage().shutdown(); // the first step of the game's teardown
    const std::int64_t took = clock.nowMicroseconds() - before;
    EXPECT_TRUE(game->getVoyage().getLuaManager().scriptEnded());
    EXPECT_GE(took, grace);
    EXPECT_LT(took, abandonment);
}

TEST_F(GameMissionTest, TheMenuButtonOpensThePauseMenuWithItsResumeButtonUpAndSaveDimmedWhileDeployed)
{
    game->beginVoyage();
    enterMission("story_walk.lua");
    PopupMenu& pauseMenu = *PopupMenu::getInstance();
    pauseMenu.resumeButton.callback(); // left pressed by an earlier visit
    const Button& menuButton = missions().getScreen().hud().menuButton;
    TextureManager& textures = *TextureManager::getInstance();

    clickAt(centreOf(menuButton));
    ASSERT_TRUE(StateManager::getInstance()->shouldShowPopup());
    EXPECT_FALSE(pauseMenu.isSaveAvailable()) << "no save while the party is deployed";
    // Textures are compared by pointer, through the same TextureManager lookup the buttons use.
    EXPECT_EQ(pauseMenu.resumeButton.getSprite().getTexture(), textures.getTexture("menu_popup/button_resume.png_UP"));
    frame();
    // After a frame with the popup open, the menu button shows its pressed texture.
    EXPECT_EQ(menuButton.getSprite().getTexture(), textures.getTexture("general/button_menu.png_Down"));

    clickAt(centreOf(pauseMenu.resumeButton));
    frame();
    EXPECT_FALSE(StateManager::getInstance()->shouldShowPopup());
    // Resuming puts the menu button back to its up texture.
    EXPECT_EQ(menuButton.getSprite().getTexture(), textures.getTexture("general/button_menu.png_Up"));
}

TEST_F(GameMissionTest, EachTimeControlShowsItsTooltipWhileThePointerRestsOnItEnabledOrNot)
{
    enterMission("story_walk.lua");
    const MissionHud& hud = missions().getScreen().hud();
    ASSERT_FALSE(hud.playButton.enabled) << "playing: the play button is down";
    // Height of one tooltip text line; the pause tooltip has two lines, so its minimum height is
    // 15.
    const float line = 7.5f;
    const struct {
        const char* name;
        const Button& button;
        const Tooltip& tooltip;
        const char* text;
        sf::Vector2f minimum;
    } cases[] = {
        {"play", hud.playButton, hud.playTooltip, "Press to autoplay text", {105, line}},
        {"pause", hud.pauseButton, hud.pauseTooltip, "\tPress to pause text\nClick screen to forward text", {125, 2 * line}},
        {"fast forward", hud.fastForwardButton, hud.fastForwardTooltip, "Press to fast forward text", {135, line}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const sf::Vector2f point = centreOf(c.button);
        moveTo(point);
        frame();
        for (const auto& other : cases) {
            // Exactly one tooltip is visible: the one for the button under the pointer.
            EXPECT_EQ(other.tooltip.isVisible(), &other.tooltip == &c.tooltip) << other.name;
        }
        EXPECT_EQ(TextManager::getInstance()->getText(c.tooltip.getTextId()).getString().toAnsiString(), c.text);
        const sf::RectangleShape& box = c.tooltip.getBox();
        EXPECT_EQ(box.getFillColor(), sf::Color(128, 128, 128, 255));
        // The box must be at least the text's minimum plus 10 across and plus 5 down.
        EXPECT_GE(box.getSize().x, c.minimum.x + 10) << "the minimum width and the inset on both sides";
        EXPECT_GE(box.getSize().y, c.minimum.y + 5);
        const sf::FloatRect placed = box.getGlobalBounds();
        EXPECT_GE(placed.left, 0.f);
        EXPECT_LE(placed.left + placed.width, 640.f) << "kept on the screen";
        // The box's bottom edge must be within 1 unit of 5 units above the pointer.
        EXPECT_NEAR(placed.top + placed.height, point.y - 5, 1) << "5 units above the pointer";
    }
    // Moving off the buttons hides all three tooltips.
    moveTo({300, 200});
    for (const auto& c : cases) {
        EXPECT_FALSE(c.tooltip.isVisible()) << c.name;
    }
}

TEST_F(GameMissionTest, LeavingHoldsTheButtonDownAQuarterSecondIgnoringInputThenTheNextStepLeaves)
{
    game->beginVoyage();
    AudioManager::getInstance()->playMissionMusic(); // as the deployment screen starts the mission
    OptionsMenu& settings = *OptionsMenu::getInstance();
    enterMission("short_walk.lua");
    // The font dropdown is disabled as soon as the mission is entered.
    EXPECT_FALSE(settings.fontDropdown->enabled) << "no font change while the mission's lines are on screen";
    ASSERT_TRUE(pumpUntil([&] { return manager().isLeaveEnabled() && game->getVoyage().getLuaManager().scriptEnded(); }));
    frame();
    const Button& leave = missions().getScreen().hud().leaveButton;
    EXPECT_EQ(leave.getSprite().getTexture(), TextureManager::getInstance()->getTexture("general/button_leave.png_Up"));

    clickAt(centreOf(leave));
    ASSERT_TRUE(missions().getScreen().isLeaving());
    // A step of a chosen length, in place of frame()'s fixed 100 ms.
    const auto step = [&](int milliseconds) {
        clock.advanceMilliseconds(milliseconds);
        game->gameLoop();
    };
    // Four steps at 60, 120, 180 and 240 ms stay inside the 250 ms hold: no leave request, still
    // in MISSION, and the button down.
    for (int elapsed = 60; elapsed < 250; elapsed += 60) {
        step(60);
        SCOPED_TRACE(elapsed);
        EXPECT_FALSE(manager().leaveRequested.load());
        EXPECT_EQ(StateManager::getInstance()->getGameState(), Qor::MISSION);
        EXPECT_EQ(leave.getSprite().getTexture(), TextureManager::getInstance()->getTexture("general/button_leave.png_Down"));
    }
    // Escape and a pause click during the hold must both be ignored.
    press(sf::Keyboard::Escape);
    clickAt(centreOf(missions().getScreen().hud().pauseButton));
    EXPECT_FALSE(StateManager::getInstance()->shouldShowPopup()) << "Escape waits too";
    EXPECT_FALSE(manager().transcript().isPaused()) << "input is ignored while the button is down";

    step(60); // 300 ms: the step before the drawing still sees the mission
    EXPECT_TRUE(manager().leaveRequested.load());
    EXPECT_FALSE(manager().deployed.load());
    EXPECT_EQ(StateManager::getInstance()->getGameState(), Qor::MISSION);
    EXPECT_TRUE(AudioManager::getInstance()->isMissionMode());

    // The step that leaves also stops mission music, enables the font dropdown and empties the
    // transcript; the state reads SECTOR one step later.
    step(60); // this step leaves
    EXPECT_FALSE(AudioManager::getInstance()->isMissionMode()) << "the voyage's music comes back";
    EXPECT_TRUE(settings.fontDropdown->enabled);
    EXPECT_TRUE(manager().transcript().visibleLines().empty());
    step(60);
    EXPECT_EQ(StateManager::getInstance()->getGameState(), Qor::SECTOR);
}

TEST_F(GameMissionTest, TheStoresShowTheShipsFoodAndFuelRightAlignedInTheirStrip)
{
    game->getVoyage().getShip().food = 17;
    game->getVoyage().getShip().fuel = 4;
    enterMission("story_walk.lua");
    moveTo({300, 200});
    frame();
    // The readouts are taken after a frame, with the pointer away from the cards.
    MissionHud::Readouts shown = missions().getScreen().readouts();
    EXPECT_EQ(shown.food, "17");
    EXPECT_EQ(shown.fuel, "4");
    EXPECT_FALSE(shown.starving);
    EXPECT_EQ(shown.location, "Location: Beacon");

    // Drawn: the food figure's colour just left of x 539, the fuel figure's white left of x 620
    // (design units at twice the size), and nothing of either beyond its right edge.
    const sf::Image image = screenshot();
    // Counts exact-colour pixels in rows 530 to 557 and in the doubled x range: count(522, 539,
    // ...) scans x 1044 to 1077.
    const auto count = [&](int left, int right, sf::Color colour) {
        int n = 0;
        for (int y = 2 * 265; y < 2 * 279; ++y) {
            for (int x = 2 * left; x < 2 * right; ++x) {
                n += image.getPixel(static_cast<unsigned>(x), static_cast<unsigned>(y)) == colour;
            }
        }
        return n;
    };
    const sf::Color foodInk(152, 121, 119);
    // Each figure has pixels of its colour just left of its right edge and none just right of it.
    EXPECT_GT(count(522, 539, foodInk), 2);
    EXPECT_EQ(count(540, 560, foodInk), 0);
    EXPECT_GT(count(600, 620, sf::Color::White), 2);
    EXPECT_EQ(count(621, 623, sf::Color::White), 0);

    for (const int food : {0, -1, -6}) { // meals missed take the figure below 0; nothing is on board
        game->getVoyage().getShip().food = food;
        shown = missions().getScreen().readouts();
        EXPECT_EQ(shown.food, "0") << "food " << food;
        EXPECT_TRUE(shown.starving);
    }
}

TEST_F(GameMissionTest, AGameEndingMissionIsLeftForTheGameOverCrewScreenWithItsMusicStillPlaying)
{
    const struct {
        const char* script;
        bool lost;
    } endings[] = {{"won_walk.lua", false}, {"lost_walk.lua", true}}; // the lost game takes the crew
    for (const auto& ending : endings) {
        SCOPED_TRACE(ending.script);
        // Between endings: back to SECTOR for a frame, gameOver cleared, and a new voyage with
        // mission music playing.
        StateManager::getInstance()->setGameState(Qor::SECTOR, false, false);
        frame();
        manager().gameOver = false;
        game->beginVoyage();
        AudioManager::getInstance()->playMissionMusic();
        enterMission(ending.script);
        ASSERT_TRUE(pumpUntil([&] { return manager().isLeaveEnabled() && game->getVoyage().getLuaManager().scriptEnded(); }));
        EXPECT_TRUE(manager().gameOver.load());
        clickAt(centreOf(missions().getScreen().hud().leaveButton));
        // Four frames, 400 ms, cover the 250 ms hold and the step that leaves.
        for (int i = 0; i < 4; ++i) {
            frame();
        }
        // Requested with the mission screen held on a moment longer, as every game-ending
        // switch is; the hold itself is the frame loop's.
        StateManager& states = *StateManager::getInstance();
        ASSERT_TRUE(states.isSwitchingStates());
        EXPECT_TRUE(states.isSwitchingTimerNeeded());
        // The switch is ended by hand, so the test does not wait on the hold timer.
        states.endSwitchingStates();
        EXPECT_EQ(states.getGameState(), Qor::GAME_OVER_CREW);
        EXPECT_FALSE(game->getVoyage().inProgress()) << "the voyage is over";
        EXPECT_TRUE(AudioManager::getInstance()->isMissionMode()) << "the music goes on over the game-over screens";
        EXPECT_TRUE(OptionsMenu::getInstance()->fontDropdown->enabled);
        const CharacterManager& crew = *CharacterManager::getInstance();
        // The won ending keeps all three members; the lost one moves all three to the dead.
        EXPECT_EQ(crew.crewRoster.size(), ending.lost ? 0u : 3u);
        EXPECT_EQ(crew.deadCrew.size(), ending.lost ? 3u : 0u);
    }
}

// A mission page with a choice set, a locked option and the party cards, in each text mode, and
// with the pause button's tooltip, through the game's own screenshot key; kept in
// "screenshots/missions/" for a look by eye.
TEST_F(GameMissionTest, MissionPageInEachTextMode)
{
    enterMission("story_walk.lua");
    ASSERT_TRUE(pumpUntil([&] { return setShown(0) && shownTexts(manager()).size() == 2; }));
    // The pointer is moved away from the cards before the shots.
    moveTo({200, 200}); // away from the cards: no details panel over them
    std::filesystem::create_directories("screenshots/missions");
    const struct {
        int mode;
        const char* name;
    } modes[] = {{0, "green"}, {1, "amber"}, {2, "inverted"}};
    for (const auto& m : modes) {
        SCOPED_TRACE(m.name);
        OptionsMenu::getInstance()->textMode = m.mode;
        // The flag asks for new colours; after one frame the screen must have cleared it.
        OptionsMenu::getInstance()->textColorsChanged = true;
        frame();
        EXPECT_FALSE(OptionsMenu::getInstance()->textColorsChanged) << "the mission screen took the new colours";
        EXPECT_TRUE(screenshot().saveToFile(std::string("screenshots/missions/mission_") + m.name + ".png"));
    }
    // Mode 0 again for the tooltip shot, with the flag set so the screen takes it.
    OptionsMenu::getInstance()->textMode = 0;
    OptionsMenu::getInstance()->textColorsChanged = true;
    moveTo(centreOf(missions().getScreen().hud().pauseButton));
    frame();
    ASSERT_TRUE(missions().getScreen().hud().pauseTooltip.isVisible());
    EXPECT_TRUE(screenshot().saveToFile("screenshots/missions/mission_tooltip.png"));
}

} // namespace
