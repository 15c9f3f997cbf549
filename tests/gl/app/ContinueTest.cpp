// The running game in the real game: the pause menu's Save over the map writes the voyage as it
// was at the press while the game goes on, and the title's Continue brings it back as it was;
// a save that cannot be loaded is refused with a popup, set aside, and the title stays. Pictures
// stay in the build folder ("screenshots/continue/*.png") for a look by eye.
#include "app/Game.h"
#include "achievements/VoidAchievementManager.h"
#include "core/StateManager.h"
#include "crew/Character.h"
#include "crew/CharacterManager.h"
#include "missions/MissionManager.h"
#include "voyage/Voyage.h"
#include "platform/Clock.h"
#include "platform/Folders.h"
#include "presentation/popups/BasicMessageWindowScreen.h"
#include "presentation/popups/WindowScreenManager.h"
#include "presentation/resources/TextureManager.h"
#include "presentation/views/SharedViews.h"
#include "screens/pause/PopupMenu.h"
#include "screens/settings/OptionsMenu.h"
#include "support/ButtonPoints.h"
#include "support/FixtureCrew.h"
#include "support/JsonText.h"
#include "support/TempFolder.h"
#include "support/TempHome.h"
#include "voyage/FogOfWar.h"
#include "voyage/Player.h"
#include "voyage/Sector.h"

#include <gtest/gtest.h>
#include <json/writer.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

const std::string shots = "screenshots/continue/";

std::string compact(const Json::Value& value)
{
    return Json::FastWriter().write(value);
}

// The crew's section without the picture file names: a member read from a save keeps its
// picture as the embedded image, not by the name of the file it once came from.
std::string crewWithoutPictureNames(Json::Value section)
{
    for (const char* list : {"Alive", "Dead"}) {
        for (Json::Value& member : section[list]) {
            member.removeMember("sprites");
        }
    }
    return compact(section);
}

std::size_t unexploredVertices(const FogOfWar& fog)
{
    std::size_t count = 0;
    for (std::size_t i = 0; i < fog.vertices().getVertexCount(); ++i) {
        count += fog.isExplored(i) ? 0 : 1;
    }
    return count;
}

class ContinueTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Qor::setTimeSource(&clock);
        startGame();
    }

    // A game as the program starts it: window, crew of three, the profile read.
    void startGame()
    {
        game = std::make_unique<Game>(achievements);
        game->setFrameLimit(0); // frames follow the test's clock, not the wall's
        game->SetupWindow(sf::Style::Titlebar | sf::Style::Close, 1280, 720);
        game->ResizeWindow();
        // The saves and Continue are stepped, not drawn: the screenshots draw their own frame.
        game->getFrameLoop().setDrawing(false);
        enlistFixtureCrew(*CharacterManager::getInstance(), {"mira", "oren", "kesh"});
        states = StateManager::getInstance();
        game->getRunningGameSave().loadProfile();
    }

    void TearDown() override
    {
        endGame();
        Qor::setTimeSource(nullptr);
    }

    void endGame()
    {
        states->setShowingPopup(false);
        WindowScreenManager::getInstance()->deleteWindowScreen();
        game.reset();
        CharacterManager::destroyInstance();
    }

    void frame()
    {
        clock.advanceMilliseconds(50);
        game->gameLoop();
    }

    void clickAt(sf::Vector2f point)
    {
        const sf::Vector2i pixel = game->window.mapCoordsToPixel(point, SharedViews::getInstance().mainView);
        sf::Event moved{};
        moved.type = sf::Event::MouseMoved;
        moved.mouseMove = {pixel.x, pixel.y};
        game->routeEvent(moved);
        sf::Event pressed{};
        pressed.type = sf::Event::MouseButtonPressed;
        pressed.mouseButton = {sf::Mouse::Left, pixel.x, pixel.y};
        game->routeEvent(pressed);
    }

    // The press alone, as a window delivers it when no move came before it.
    void pressAt(sf::Vector2f point)
    {
        const sf::Vector2i pixel = game->window.mapCoordsToPixel(point, SharedViews::getInstance().mainView);
        sf::Event pressed{};
        pressed.type = sf::Event::MouseButtonPressed;
        pressed.mouseButton = {sf::Mouse::Left, pixel.x, pixel.y};
        game->routeEvent(pressed);
    }

    void enter(Qor::GameState state)
    {
        states->setGameState(state, true, false);
        frame();
        ASSERT_EQ(states->getGameState(), state);
    }

    // A voyage on the map: a fresh sector (saved on entry), its recap closed, the ship flown a
    // little so that the fog has lifted.
    void playOnTheMap()
    {
        game->beginVoyage();
        enter(Qor::SECTOR);
        WindowScreenManager::getInstance()->deleteWindowScreen();
        clickAt({400.0f, 200.0f});
        for (int i = 0; i < 40; ++i) frame();
    }

    void screenshot(const std::string& name)
    {
        game->draw();
        sf::Texture capture;
        ASSERT_TRUE(capture.create(game->window.getSize().x, game->window.getSize().y));
        capture.update(game->window);
        fs::create_directories(shots);
        ASSERT_TRUE(capture.copyToImage().saveToFile(shots + name + ".png"));
    }

    static std::string savePath() { return Qor::getSaveFolder() + "sessionSave.json"; }

    TempHome home;
    ManualTimeSource clock;
    VoidAchievementManager achievements;
    std::unique_ptr<Game> game;
    StateManager* states = nullptr;
};

TEST_F(ContinueTest, ThePauseMenusSaveWritesTheVoyageAsItWasAtThePressAndContinueBringsItBack)
{
    playOnTheMap();
    Ship& ship = Player::getInstance()->ship;
    ship.food = 23;
    game->openPauseMenu();
    frame();
    ASSERT_TRUE(PopupMenu::getInstance()->isSaveAvailable());
    screenshot("pause-menu-over-the-map");
    const std::string shipAtPress = compact(ship.toJson());
    const std::string sectorAtPress = compact(game->getSector().toJson());
    const std::string fogAtPress = game->getSector().fogFileText();
    const std::string crewAtPress = crewWithoutPictureNames(CharacterManager::getInstance()->toJson());
    clickAt(centreOf(PopupMenu::getInstance()->saveButton));
    EXPECT_FALSE(states->shouldShowPopup()) << "the game goes on at once";
    EXPECT_EQ(PopupMenu::getInstance()->saveButton.getSprite().getTexture(),
              TextureManager::getInstance()->getTexture("menu_popup/button_savegame.png_UP"));

    ship.food = 77; // after the press: not in this save
    ASSERT_TRUE(game->savePlayer()); // waits for the save being written
    EXPECT_EQ(compact(parseJsonText(readWholeFile(savePath()))["Ship"]), shipAtPress);

    // Back on the title, with another voyage in memory.
    enter(Qor::MAIN_MENU);
    game->getSector().generate(99, false);
    WindowScreenManager::getInstance()->deleteWindowScreen();
    ship.food = 1;
    CharacterManager::getInstance()->crewRoster.clear();
    ASSERT_TRUE(game->titleMenu.continueButton.enabled);
    clickAt(centreOf(game->titleMenu.continueButton));
    EXPECT_TRUE(game->getVoyage().inProgress());
    frame();
    EXPECT_EQ(states->getGameState(), Qor::SECTOR);
    EXPECT_EQ(compact(ship.toJson()), shipAtPress);
    EXPECT_EQ(compact(game->getSector().toJson()), sectorAtPress);
    EXPECT_EQ(game->getSector().fogFileText(), fogAtPress);
    EXPECT_EQ(crewWithoutPictureNames(CharacterManager::getInstance()->toJson()), crewAtPress);
    EXPECT_TRUE(game->getFrameLoop().saveIconVisible());
    WindowScreenManager::getInstance()->deleteWindowScreen(); // the recap the sector shows again
    frame();
    screenshot("continued-map");
}

TEST_F(ContinueTest, APressActsWhereItHappensThoughThePointerWasLastSeenElsewhere)
{
    playOnTheMap();
    ASSERT_TRUE(game->saveGame());
    enter(Qor::MAIN_MENU);
    ASSERT_TRUE(game->titleMenu.continueButton.enabled);
    clickAt({5.0f, 5.0f}); // the pointer's last move: nowhere near a button
    frame();
    ASSERT_EQ(states->getGameState(), Qor::MAIN_MENU);
    pressAt(centreOf(game->titleMenu.continueButton));
    frame();
    EXPECT_EQ(states->getGameState(), Qor::SECTOR) << "the press on Continue continued the voyage";
}

TEST_F(ContinueTest, ContinueInAGameJustStartedBringsBackTheFogAsSaved)
{
    playOnTheMap();
    ASSERT_TRUE(game->saveGame());
    ASSERT_TRUE(game->savePlayer());
    const std::string fogAtSave = game->getSector().fogFileText();
    const std::string sectorAtSave = compact(game->getSector().toJson());
    const std::size_t unexplored = unexploredVertices(game->getSector().fog);
    ASSERT_GT(unexplored, 0u) << "the ship saw only part of the sector";

    // The program quits and starts again: the map has not drawn a frame when Continue loads.
    endGame();
    startGame();
    enter(Qor::MAIN_MENU);
    ASSERT_TRUE(game->titleMenu.continueButton.enabled);
    clickAt(centreOf(game->titleMenu.continueButton));
    frame();
    ASSERT_EQ(states->getGameState(), Qor::SECTOR);
    EXPECT_EQ(compact(game->getSector().toJson()), sectorAtSave);
    EXPECT_TRUE(game->getSector().fogFileText() == fogAtSave) << "the fog file reads back as it was written";
    EXPECT_EQ(unexploredVertices(game->getSector().fog), unexplored);
    WindowScreenManager::getInstance()->deleteWindowScreen(); // the sector's recap
    frame();
    screenshot("continued-at-start-up");
}

TEST_F(ContinueTest, AMissionsSaveRequestIsWrittenInTheNextStepUnderThePauseMenuToo)
{
    playOnTheMap();
    fs::remove(savePath());
    game->openPauseMenu();
    MissionManager& missions = game->getVoyage().getMissionManager();
    missions.saveRequested = true; // the script has ended: none is running
    frame();
    EXPECT_FALSE(missions.saveRequested.load());
    EXPECT_TRUE(fs::exists(savePath()));
    EXPECT_TRUE(states->shouldShowPopup());
}

TEST_F(ContinueTest, ASaveThatCannotBeLoadedIsRefusedWithAPopupSetAsideAndTheTitleStays)
{
    fs::create_directories(Qor::getSaveFolder());
    std::ofstream(savePath()) << R"({"bogus": true})";
    enter(Qor::MAIN_MENU);
    ASSERT_TRUE(game->titleMenu.continueButton.enabled) << "any regular file offers Continue";
    clickAt(centreOf(game->titleMenu.continueButton));
    frame();
    EXPECT_EQ(states->getGameState(), Qor::MAIN_MENU);
    EXPECT_FALSE(game->getVoyage().inProgress());
    auto* popup = dynamic_cast<BasicMessageWindowScreen*>(WindowScreenManager::getInstance()->getWindowScreen());
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(fs::exists(savePath()));
    int aside = 0;
    for (const auto& entry : fs::directory_iterator(Qor::getSaveFolder())) {
        if (entry.path().filename().string().rfind("sessionSave.json.bad-", 0) == 0) {
            ++aside;
            EXPECT_EQ(readWholeFile(entry.path()), R"({"bogus": true})");
        }
    }
    EXPECT_EQ(aside, 1);
    EXPECT_FALSE(game->titleMenu.continueButton.enabled) << "nothing left to continue";
    EXPECT_EQ(game->titleMenu.continueButton.getSprite().getTexture(),
              TextureManager::getInstance()->getTexture("title_screen/button_continue.png_UP"));
    screenshot("refused-save-popup");
    for (const char* font : {"gtfo", "hack", "inconsolata", "monofur"}) {
        OptionsMenu::getInstance()->onFontChosen(font); // as the settings' font choice does
        screenshot(std::string("refused-save-popup-") + font);
    }

    clickAt(centreOf(popup->resumeButton));
    frame();
    EXPECT_EQ(WindowScreenManager::getInstance()->getWindowScreen(), nullptr);
    EXPECT_EQ(states->getGameState(), Qor::MAIN_MENU);
}

} // namespace
