// The sector map as a screen of the real game: entered through the screen table, flown by
// clicks, left through a light jump, a planet's mission triggered, the pause menu opened over
// it. Pictures of the map, its HUD and its two popups stay in the build folder
// ("screenshots/map/*.png") for a look by eye.
#include "app/Game.h"
#include "achievements/VoidAchievementManager.h"
#include "core/StateManager.h"
#include "crew/Character.h"
#include "crew/CharacterManager.h"
#include "missions/Mission.h"
#include "platform/Clock.h"
#include "platform/CommandLine.h"
#include "platform/Folders.h"
#include "presentation/popups/WindowScreenManager.h"
#include "presentation/resources/AudioManager.h"
#include "presentation/resources/TextureManager.h"
#include "presentation/text/TextManager.h"
#include "presentation/views/SharedViews.h"
#include "screens/deploy/DeployState.h"
#include "screens/map/MapState.h"
#include "screens/pause/PopupMenu.h"
#include "screens/settings/OptionsMenu.h"
#include "support/ButtonPoints.h"
#include "support/FakeMusicTrack.h"
#include "support/FixtureCrew.h"
#include "support/LogCapture.h"
#include "voyage/Player.h"
#include "voyage/SectorWindowScreen.h"
#include "voyage/ShipWindowScreen.h"
#include "voyage/Voyage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

// The path is relative, so the pictures land under the working directory of the test run.
const std::string mapShots = "screenshots/map/";

class MapStateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The manual clock is installed before the game is built, so every timer the game makes
        // reads the test's time.
        Qor::setTimeSource(&clock);
        game = std::make_unique<Game>(achievements);
        game->setFrameLimit(0); // frames follow the test's clock, not the wall's
        game->SetupWindow(sf::Style::Titlebar | sf::Style::Close, 1280, 720);
        game->ResizeWindow();
        // The fixture crew is enlisted before the sector state is entered, so the map starts with
        // three crew members.
        enlistFixtureCrew(*CharacterManager::getInstance(), {"mira", "oren", "kesh"});
        states = StateManager::getInstance();
        // The frame after the state change lets the screen table build the map screen, which is
        // then fetched and must be a MapState.
        states->setGameState(Qor::SECTOR, true, false);
        frame();
        map = dynamic_cast<MapState*>(game->getScreenTable().screenFor(Qor::SECTOR));
        ASSERT_NE(map, nullptr);
    }

    void TearDown() override
    {
        // The popup flag and the popup are cleared while the game still exists. The time source is
        // reset only after the game is destroyed, so nothing reads the fixture's clock once the
        // test ends.
        states->setShowingPopup(false);
        WindowScreenManager::getInstance()->deleteWindowScreen();
        game.reset();
        CharacterManager::destroyInstance();
        Qor::setTimeSource(nullptr);
    }

    // One frame 50 ms after the last: one fixed step, the input pass and the drawing.
    void frame()
    {
        // Every frame moves the manual clock by 50 ms, so 20 frames are one second of game time.
        clock.advanceMilliseconds(50);
        game->gameLoop();
    }
    // Frames until `reached`, at most `most`. The waits are long (a flight, a jump, the clock):
    // their frames are stepped, not drawn, and the frame after the wait is drawn again.
    bool framesUntil(int most, const std::function<bool()>& reached)
    {
        // Drawing is off only during the loop. reached() is asked once more afterwards, so a false
        // result means `most` frames ran out; 400 frames, for example, allow 20 seconds.
        game->getFrameLoop().setDrawing(false);
        for (int i = 0; i < most && !reached(); ++i) frame();
        game->getFrameLoop().setDrawing(true);
        return reached();
    }
    void undrawnFrames(int count)
    {
        // A predicate that never holds runs exactly `count` frames.
        framesUntil(count, [] { return false; });
    }

    // The pointer moved to a logical point, as the window delivers it.
    void moveTo(sf::Vector2f point)
    {
        // The logical point is mapped to a window pixel through the main view, so tests can speak
        // in the map's coordinates whatever the window's size.
        const sf::Vector2i pixel = game->window.mapCoordsToPixel(point, SharedViews::getInstance().mainView);
        sf::Event moved{};
        moved.type = sf::Event::MouseMoved;
        moved.mouseMove = {pixel.x, pixel.y};
        game->routeEvent(moved);
    }
    // The pointer moved to a logical point and the left button pressed there.
    void clickAt(sf::Vector2f point)
    {
        // The move is sent first so the hover state is current at the press. Only a press is sent,
        // never a release.
        moveTo(point);
        const sf::Vector2i pixel = game->window.mapCoordsToPixel(point, SharedViews::getInstance().mainView);
        sf::Event pressed{};
        pressed.type = sf::Event::MouseButtonPressed;
        pressed.mouseButton = {sf::Mouse::Left, pixel.x, pixel.y};
        game->routeEvent(pressed);
    }
    void pressKey(sf::Keyboard::Key key)
    {
        sf::Event event{};
        event.type = sf::Event::KeyPressed;
        event.key.code = key;
        game->routeEvent(event);
    }

    // A sector of a known seed, its recap popup closed through its resume button.
    void seededSector(std::uint32_t seed)
    {
        Sector& sector = game->getSector();
        // A fixed seed gives the same tiles every run. Generating opens the new sector's recap,
        // which is closed at once.
        sector.generate(seed, false);
        closePopup();
    }
    void closePopup()
    {
        WindowScreen* popup = WindowScreenManager::getInstance()->getWindowScreen();
        // An ASSERT inside a void helper ends only the helper; the calling test carries on after a
        // failure here.
        ASSERT_NE(popup, nullptr);
        clickAt(centreOf(popup->resumeButton));
        // The frame lets the resume click take effect; after it, the manager must hold no popup.
        frame();
        ASSERT_EQ(WindowScreenManager::getInstance()->getWindowScreen(), nullptr);
    }

    // The middle of the seeded sector's first planet with a mission.
    sf::Vector2f missionPlanetCentre(const Mission*& mission)
    {
        // Tiles are searched in order and the first mission tile wins. Its centre is the mean of
        // its bounds' left and right edges and of its top and bottom edges.
        for (const Tile& tile : game->getSector().tiles) {
            if (tile.isMission && tile.mission != nullptr) {
                mission = tile.mission;
                return {(tile.bounds.left + tile.bounds.right) / 2, (tile.bounds.top + tile.bounds.bottom) / 2};
            }
        }
        // With no mission tile, the test is marked failed and (0,0) is returned to the caller.
        ADD_FAILURE() << "the sector has no mission planet";
        return {};
    }

    void screenshot(const std::string& name)
    {
        // The game is drawn first, so the capture shows the present state even after a run of
        // undrawn frames.
        game->draw();
        sf::Texture capture;
        ASSERT_TRUE(capture.create(game->window.getSize().x, game->window.getSize().y));
        capture.update(game->window);
        std::filesystem::create_directories(mapShots);
        ASSERT_TRUE(capture.copyToImage().saveToFile(mapShots + name + ".png"));
    }

    const sf::Texture* texture(const std::string& key) { return TextureManager::getInstance()->getTexture(key); }

    // The mission the deployment screen was handed (nullptr: none yet in this game).
    const Mission* handedOver()
    {
        auto* deploy = dynamic_cast<DeployState*>(game->getScreenTable().screenFor(Qor::DEPLOY));
        // Returns nullptr both while the deployment screen has not been built and while it holds
        // no mission.
        return deploy != nullptr ? deploy->getScreen().getMission() : nullptr;
    }

    ManualTimeSource clock;
    // The achievement manager is declared before the game, so it outlives the Game that is handed
    // it.
    VoidAchievementManager achievements;
    std::unique_ptr<Game> game;
    StateManager* states = nullptr;
    MapState* map = nullptr;
};

TEST_F(MapStateTest, EnteringTheMapBeginsASectorOpensItsRecapAndSavesTheVoyage)
{
    EXPECT_EQ(states->getGameState(), Qor::SECTOR);
    EXPECT_NE(dynamic_cast<SectorWindowScreen*>(WindowScreenManager::getInstance()->getWindowScreen()), nullptr);
    // A sector has 98 tiles. A marker at (-50,-50) means that no destination is set.
    EXPECT_EQ(game->getSector().tiles.size(), 98u);
    EXPECT_EQ(Player::getInstance()->ship.destinationMarker.getPosition(), sf::Vector2f(-50, -50))
        << "nothing marks a destination before one is chosen";
    const std::string saved = Qor::getSaveFolder() + "sessionSave.json";
    EXPECT_TRUE(std::filesystem::exists(saved)) << "the new sector is saved at once";
    closePopup();
    frame();
    EXPECT_TRUE(game->getVoyage().inProgress()) << "the map's step marks the voyage as running";
    EXPECT_EQ(map->getHud().sectorButton.getSprite().getTexture(), texture("mapscreen/button_sector.png_Up"));

    // Entered again with setup: another sector, counted, its recap open.
    const std::uint32_t jumps = Player::getInstance()->ship.jumpCount;
    // The save is deleted, so its reappearance proves that the second entry saved again.
    std::filesystem::remove(saved);
    states->setGameState(Qor::SECTOR, true, false);
    frame();
    EXPECT_EQ(Player::getInstance()->ship.jumpCount, jumps + 1);
    EXPECT_NE(dynamic_cast<SectorWindowScreen*>(WindowScreenManager::getInstance()->getWindowScreen()), nullptr);
    EXPECT_TRUE(std::filesystem::exists(saved));
}

TEST_F(MapStateTest, AClickFliesTheShipAndAClickOnTheShipStopsIt)
{
    closePopup();
    seededSector(555010);
    Ship& ship = Player::getInstance()->ship;
    ship.setPosition({315, 160});
    const sf::Vector2f target(200, 250);
    clickAt(target);
    EXPECT_TRUE(ship.moving);
    EXPECT_EQ(ship.destinationMarker.getPosition() != sf::Vector2f(-50, -50), true);
    // The flight must end within 400 frames (20 s) and come to rest within 3 units of the clicked
    // point.
    ASSERT_TRUE(framesUntil(400, [&] { return !ship.moving; }));
    EXPECT_NEAR(ship.getPosition().x, target.x, 3);
    EXPECT_NEAR(ship.getPosition().y, target.y, 3);
    screenshot("map_after_flight_shader");

    // A second flight is started and then stopped by a click on the ship's own position, which
    // also parks the marker back at (-50,-50).
    clickAt({400, 200});
    frame();
    ASSERT_TRUE(ship.moving);
    clickAt(ship.getPosition());
    EXPECT_FALSE(ship.moving) << "a click on the ship stops it";
    EXPECT_EQ(ship.destinationMarker.getPosition(), sf::Vector2f(-50, -50));

    // A click on a panel is no move order.
    clickAt({520, 345});
    EXPECT_FALSE(ship.moving);
}

TEST_F(MapStateTest, ALightJumpFromTheEdgeArrivesInANewSectorWithItsRecap)
{
    closePopup();
    seededSector(555010);
    Player& player = *Player::getInstance();
    Ship& ship = player.ship;
    const std::uint32_t jumps = ship.jumpCount;
    const int lifetimeJumps = player.totalJumpsMade;
    const std::uint32_t oldSeed = game->getSector().seed;
    MapHud& hud = map->getHud();

    // After a frame at the seeded start position the button is unavailable, and a click on it
    // starts no jump.
    frame();
    EXPECT_FALSE(hud.lightJumpButton.enabled) << "inside the jump area";
    clickAt(centreOf(hud.lightJumpButton));
    EXPECT_FALSE(game->getSector().jumping);

    ship.setPosition({30, 160});
    clickAt({20, 200}); // under way to a destination, still outside the jump area
    frame();
    ASSERT_TRUE(hud.lightJumpButton.enabled);
    ASSERT_NE(ship.destinationMarker.getPosition(), sf::Vector2f(-50, -50));
    EXPECT_EQ(hud.lightJumpButton.getSprite().getTexture(), texture("mapscreen/button_lightjump.png_Up"));
    clickAt(centreOf(hud.lightJumpButton));
    ASSERT_TRUE(game->getSector().jumping);
    // The jump has 200 frames (10 s) to land. Landing is detected by the jump count changing,
    // which moves both the per-ship and the lifetime counters by one.
    ASSERT_TRUE(framesUntil(200, [&] { return ship.jumpCount != jumps; })) << "the jump arrives";
    EXPECT_EQ(ship.jumpCount, jumps + 1);
    EXPECT_EQ(player.totalJumpsMade, lifetimeJumps + 1);
    // The new sector is built from a seed other than the old one.
    EXPECT_NE(game->getSector().seed, oldSeed);
    EXPECT_FALSE(game->getSector().jumping);
    EXPECT_FALSE(ship.jumping);
    EXPECT_EQ(ship.destinationMarker.getPosition(), sf::Vector2f(-50, -50)) << "no destination in the new sector";
    auto* recap = dynamic_cast<SectorWindowScreen*>(WindowScreenManager::getInstance()->getWindowScreen());
    ASSERT_NE(recap, nullptr) << "the new sector's recap opens";
    screenshot("recap_after_jump");
}

TEST_F(MapStateTest, AJumpArrivesAPauseAfterItsTurnOrFiveSecondsAfterItsStartWhenTheTurnNeverEnds)
{
    struct Case {
        float rotation;
        float turnRate; // 0: the turn never ends
        int arrivalMs;
        bool fallback;
    };
    // The first case must arrive 1500 to 1650 ms after the click; the second case must arrive 5000
    // to 5150 ms after it and log the fallback.
    const Case cases[] = {
        {0, 0.25f, 1500, false},  // pointing out of the left edge: no turn, the pause at once
        {180, 0.0f, 5000, true},  // a turn that never ends
    };
    Ship& ship = Player::getInstance()->ship;
    for (const Case& c : cases) {
        // The first pass closes the opening recap; the second closes the recap of the sector that
        // the first jump arrived in.
        closePopup();
        LogCapture log;
        ship.setPosition({30, 160});
        ship.rotateShip(c.rotation);
        ship.maxTurnRate = c.turnRate;
        frame();
        const std::uint32_t jumps = ship.jumpCount;
        clickAt(centreOf(map->getHud().lightJumpButton));
        ASSERT_TRUE(game->getSector().jumping);
        int elapsedMs = 0;
        // Game time is counted in 50 ms frames. The 8000 ms cap ends the loop if the jump never
        // lands.
        while (ship.jumpCount == jumps && elapsedMs < 8000) {
            frame();
            elapsedMs += 50;
        }
        // The step that starts the jump comes one frame after the click; timers fire at the
        // start of a step.
        EXPECT_GE(elapsedMs, c.arrivalMs) << "rotation " << c.rotation;
        EXPECT_LE(elapsedMs, c.arrivalMs + 150) << "rotation " << c.rotation;
        // The fallback message must appear only for the turn that never ends.
        EXPECT_EQ(log.contains("Jump turning failed. Skipping to next sector."), c.fallback);
        // The turn rate is restored to 0.25, so the next case and the rest of the test start from
        // that rate.
        ship.maxTurnRate = 0.25f;
    }
}

TEST_F(MapStateTest, LeavingTheVoyageCallsAJumpUnderWayOff)
{
    closePopup();
    Ship& ship = Player::getInstance()->ship;
    ship.setPosition({30, 160});
    frame();
    clickAt(centreOf(map->getHud().lightJumpButton));
    frame();
    const std::uint32_t seed = game->getSector().seed;
    // The voyage is left right after the jump starts. The 150 undrawn frames (7.5 s) run past the
    // five-second fallback, so any pending arrival would have fired.
    game->returnToTitle();
    undrawnFrames(150);
    EXPECT_EQ(game->getSector().seed, seed) << "no sector is built after the voyage was left";
    EXPECT_FALSE(game->getSector().jumping);
}

TEST_F(MapStateTest, FlyingOverAMissionPlanetHandsItsMissionToTheGame)
{
    closePopup();
    seededSector(555010);
    const Mission* mission = nullptr;
    clickAt(missionPlanetCentre(mission));
    // The ship has 600 frames (30 s) to reach the planet. The deployment screen must then hold
    // exactly that tile's mission.
    ASSERT_TRUE(framesUntil(600, [&] { return handedOver() != nullptr; })) << "the planet's mission triggers";
    EXPECT_EQ(handedOver(), mission);
    // The game switches to DEPLOY one frame after the hand-over.
    frame();
    EXPECT_EQ(states->getGameState(), Qor::DEPLOY);
}

TEST_F(MapStateTest, EscapeOpensThePauseMenuAndResumeReleasesTheMenuButton)
{
    closePopup();
    const Button& menuButton = map->getHud().menuButton;
    pressKey(sf::Keyboard::Escape);
    ASSERT_TRUE(states->shouldShowPopup());
    frame();
    // The menu button's Down look appears only after a frame with the pause menu open.
    EXPECT_EQ(menuButton.getSprite().getTexture(), texture("general/button_menu.png_Down"));
    screenshot("pause_menu");
    pressKey(sf::Keyboard::Escape);
    ASSERT_FALSE(states->shouldShowPopup());
    frame();
    EXPECT_EQ(menuButton.getSprite().getTexture(), texture("general/button_menu.png_Up"));

    clickAt(centreOf(menuButton));
    ASSERT_TRUE(states->shouldShowPopup()) << "the menu button opens the pause menu";
    frame();
    EXPECT_EQ(menuButton.getSprite().getTexture(), texture("general/button_menu.png_Down"));
    // Resume closes the menu at once; the button's Up look returns on the next frame.
    clickAt(centreOf(PopupMenu::getInstance()->resumeButton));
    EXPECT_FALSE(states->shouldShowPopup());
    frame();
    EXPECT_EQ(menuButton.getSprite().getTexture(), texture("general/button_menu.png_Up"));
}

TEST_F(MapStateTest, TheHudCountsTheClockAndShowsTooltips)
{
    closePopup();
    Ship& ship = Player::getInstance()->ship;
    const float days = ship.jumpDays;
    // Eighty undrawn frames at rest should add 80/800 = 0.10 days, within 0.011.
    undrawnFrames(80);
    EXPECT_NEAR(ship.jumpDays - days, 0.10f, 0.011f) << "a day every 800 steps at rest";
    MapHud& hud = map->getHud();
    moveTo(hud.foodIcon.getPosition() + sf::Vector2f(4, 4));
    EXPECT_TRUE(hud.foodTooltip.isVisible());
    EXPECT_FALSE(hud.fuelTooltip.isVisible());
    screenshot("hud_food_tooltip");
}

TEST_F(MapStateTest, TheLightJumpTooltipGoesOnceThePointerIsNoLongerOnTheUnavailableButton)
{
    // Each way the pointer can leave the button without the map seeing it move off, and the
    // button coming on under a still pointer.
    struct Case {
        const char* what;
        std::function<void()> leave;
    };
    Ship& ship = Player::getInstance()->ship;
    MapHud& hud = map->getHud();
    // Each case first parks the ship at (315,160) and runs a frame, so the button is unavailable
    // and hovering over it shows the tooltip.
    const Case cases[] = {
        {"onto the map", [&] { moveTo({300, 200}); }},
        {"out of the window",
         [&] {
             sf::Event left{};
             left.type = sf::Event::MouseLeft;
             game->routeEvent(left);
         }},
        {"onto a popup, closed by a click",
         [&] {
             // A popup opens over the pointer, and closePopup then clicks its resume button, which
             // lies elsewhere.
             game->getSector().displaySectorMessage();
             closePopup();
         }},
        {"onto the pause menu, closed by its Resume",
         [&] {
             pressKey(sf::Keyboard::Escape);
             frame();
             clickAt(centreOf(PopupMenu::getInstance()->resumeButton));
         }},
        {"nowhere, the ship reaching the sector's edge", [&] { ship.setPosition({30, 160}); }},
    };
    closePopup();
    for (const Case& c : cases) {
        ship.setPosition({315, 160});
        frame();
        ASSERT_FALSE(hud.lightJumpButton.enabled);
        moveTo(centreOf(hud.lightJumpButton));
        game->draw(); // not a whole frame: the display's own pointer events would be read too
        ASSERT_TRUE(hud.lightJumpTooltip.isVisible()) << c.what;
        c.leave();
        frame();
        EXPECT_FALSE(hud.lightJumpTooltip.isVisible()) << c.what;
    }
}

TEST_F(MapStateTest, TheCountersShowTheVoyageInPlaceFromTheFirstFrameUnderItsRecap)
{
    // Each way a voyage's sector comes in place: its recap popup holds the step back at once.
    // The voyage in place has 30 food and 25 fuel; the one played before had 3 and 4.
    struct Case {
        const char* way;
        std::function<void(Ship&)> bringIn;
    };
    const Case cases[] = {
        {"a new sector entered",
         [&](Ship& ship) {
             ship.food = 30;
             ship.fuel = 25;
             states->setGameState(Qor::SECTOR, true, false);
         }},
        {"a saved voyage continued",
         [&](Ship& ship) {
             ship.food = 30;
             ship.fuel = 25;
             // The voyage is saved with 30 and 25, then set to 3 and 4, then loaded, so the
             // counters can only show 30 and 25 if the load refreshed them.
             ASSERT_TRUE(game->saveGame());
             ship.food = 3;
             ship.fuel = 4;
             ASSERT_TRUE(game->loadGame());
         }},
    };
    Ship& ship = Player::getInstance()->ship;
    const MapHud& hud = map->getHud();
    auto shown = [](int id) { return TextManager::getInstance()->getText(id).getString().toAnsiString(); };
    for (const Case& c : cases) {
        closePopup();
        // Each pass starts from 3 food and 4 fuel, with a frame drawn, so "30" and "25" can only
        // come from bringIn.
        ship.food = 3;
        ship.fuel = 4;
        frame();
        ASSERT_EQ(shown(hud.foodText), "3");
        c.bringIn(ship);
        // One frame after the bring-in, the recap is already open and the counters already show
        // the new values.
        frame();
        ASSERT_NE(dynamic_cast<SectorWindowScreen*>(WindowScreenManager::getInstance()->getWindowScreen()), nullptr)
            << c.way;
        EXPECT_EQ(shown(hud.foodText), "30") << c.way;
        EXPECT_EQ(shown(hud.fuelText), "25") << c.way;
        // The names are compared as pointers, which matches only the first case's entry, so only
        // that case saves a picture.
        if (c.way == cases[0].way) screenshot("recap_over_new_counters");
    }
}

TEST_F(MapStateTest, TheSectorButtonsRecapAgreesWithTheCountersBesideIt)
{
    // The sector was entered with 30 food and 25 fuel; the crew has eaten and flown since.
    Ship& ship = Player::getInstance()->ship;
    ship.food = 30;
    ship.fuel = 25;
    seededSector(555010);
    const MapHud& hud = map->getHud();
    auto shown = [](int id) { return TextManager::getInstance()->getText(id).getString().toAnsiString(); };
    // Rebuilds the recap's life-support text from its rich-text lines, joining each line's pieces
    // and ending each line with a newline. It returns empty when no recap is open.
    auto lifeSupport = [] {
        auto* recap = dynamic_cast<SectorWindowScreen*>(WindowScreenManager::getInstance()->getWindowScreen());
        std::string text;
        if (recap == nullptr) return text;
        for (const sfe::RichText::Line& line : TextManager::getInstance()->getRichText(recap->lifeSupportTextId).getLines()) {
            for (const sf::Text& piece : line.getTexts()) text += piece.getString().toAnsiString();
            text += "\n";
        }
        return text;
    };
    // The last pair has negative food, which the counter shows as "0"; the recap must agree with
    // that.
    const std::pair<int, int> eaten[] = {{24, 20}, {18, 20}, {-2, 7}};
    for (const auto& [food, fuel] : eaten) {
        ship.food = food;
        ship.fuel = fuel;
        frame();
        clickAt(centreOf(hud.sectorButton));
        const std::string report = lifeSupport();
        ASSERT_FALSE(report.empty()) << "the sector button opens the recap";
        // The trailing newline anchors the match, so "Food: 2" cannot match inside "Food: 24".
        EXPECT_NE(report.find("Food: " + shown(hud.foodText) + "\n"), std::string::npos) << report;
        EXPECT_NE(report.find("Fuel: " + shown(hud.fuelText) + "\n"), std::string::npos) << report;
        if (food == 24) screenshot("recap_on_the_button_after_meals");
        closePopup();
    }
}

// The map's sound heard through fake tracks: the game is built over an audio manager whose music
// and ship tracks play nothing and keep what they were told.
class MapHandOverSound : public MapStateTest {
protected:
    void SetUp() override
    {
        // The manager is replaced before the base SetUp, so the Game built there plays through
        // fake tracks, each made on the fixture's device.
        AudioManager::replaceInstance(std::make_unique<AudioManager>(
            Qor::getAssetFolder(), [this] { return std::make_unique<FakeMusicTrack>(device); }, 20240611u));
        audio = AudioManager::getInstance();
        MapStateTest::SetUp();
    }
    void TearDown() override
    {
        MapStateTest::TearDown();
        AudioManager::deleteInstance(); // later tests get the game's own manager again
    }

    static bool listed(const std::vector<std::string>& list, const MusicTrack& track)
    {
        // A track counts as listed when its filename appears in the list.
        return std::find(list.begin(), list.end(), track.getFilename()) != list.end();
    }

    FakeAudioDevice device;
    AudioManager* audio = nullptr;
};

TEST_F(MapHandOverSound, TheAmbienceStopsAndTheMissionMusicStartsWhenAPlanetsMissionIsHandedOver)
{
    closePopup();
    seededSector(555010);
    frame();
    ASSERT_EQ(audio->spaceTrack.getStatus(), sf::SoundSource::Playing) << "the ambience plays over the map";
    EXPECT_TRUE(static_cast<FakeMusicTrack&>(audio->spaceTrack).getLoop());
    ASSERT_FALSE(audio->isMissionMode());
    // The number of voyage tracks before the hand-over. The hand-over must add exactly one track
    // on top of them.
    const std::size_t voyageTracks = audio->getMusicStack().size();
    ASSERT_GE(voyageTracks, 1u) << "a playlist track plays over the map";

    const Mission* mission = nullptr;
    clickAt(missionPlanetCentre(mission));
    ASSERT_TRUE(framesUntil(600, [&] { return handedOver() != nullptr; })) << "the planet's mission triggers";

    // The step that handed the mission over: the ambience is paused, the voyage's tracks fade
    // out and a mission track fades in on top of them.
    EXPECT_EQ(audio->spaceTrack.getStatus(), sf::SoundSource::Paused);
    EXPECT_TRUE(audio->isMissionMode());
    // This is a reference to the manager's live stack, so the checks after later frames see its
    // state at that time.
    const auto& stack = audio->getMusicStack();
    ASSERT_EQ(stack.size(), voyageTracks + 1);
    const MusicTrack& missionTrack = *stack.back();
    EXPECT_TRUE(listed(audio->getMissionPlaylist(), missionTrack)) << missionTrack.getFilename();
    EXPECT_EQ(missionTrack.getStatus(), sf::SoundSource::Playing);
    EXPECT_TRUE(missionTrack.getFadeIn());
    for (std::size_t i = 0; i < voyageTracks; ++i) {
        EXPECT_TRUE(listed(audio->getPlaylist(), *stack[i])) << stack[i]->getFilename();
        // Each voyage track must either have stopped playing or be fading out.
        EXPECT_TRUE(stack[i]->getStatus() != sf::SoundSource::Playing || stack[i]->getFadeOut())
            << stack[i]->getFilename() << " goes on over the mission's music";
    }

    // The deployment screen comes next and leaves both as they are.
    frame();
    ASSERT_EQ(states->getGameState(), Qor::DEPLOY);
    frame();
    EXPECT_EQ(audio->spaceTrack.getStatus(), sf::SoundSource::Paused);
    EXPECT_TRUE(audio->isMissionMode());
    EXPECT_EQ(stack.back()->getStatus(), sf::SoundSource::Playing);
}

// The map with the fog partly lifted, drawn through the fog shader and plainly ("--no-shader").
class MapFogModes : public MapStateTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override
    {
        // The arguments are set before the base SetUp, so the game reads them when it is built.
        // True leaves out the flag, which asks for the shader.
        Qor::argv = GetParam() ? std::vector<std::string>{"farwatch"}
                               : std::vector<std::string>{"farwatch", "--no-shader"};
        MapStateTest::SetUp();
    }
    void TearDown() override
    {
        MapStateTest::TearDown();
        // The arguments are cleared so later tests build their game without them.
        Qor::argv.clear();
    }

    sf::Color pixelAt(const sf::Image& image, float x, float y)
    {
        // A logical point is mapped to a window pixel through the main view and read from the
        // captured image.
        const sf::Vector2i pixel = game->window.mapCoordsToPixel({x, y}, SharedViews::getInstance().mainView);
        return image.getPixel(static_cast<unsigned>(pixel.x), static_cast<unsigned>(pixel.y));
    }
};

TEST_P(MapFogModes, TheFogLiftsAlongTheCourseAndCoversTheRest)
{
    const bool shader = GetParam();
    closePopup();
    seededSector(555010);
    // Shader mode is expected only when it is asked for and the machine supports shaders.
    EXPECT_EQ(game->getSector().fog.shaderMode(), shader && sf::Shader::isAvailable());
    Ship& ship = Player::getInstance()->ship;
    ship.setPosition({315, 160});
    clickAt({120, 260});
    ASSERT_TRUE(framesUntil(600, [&] { return !ship.moving; }));
    screenshot(std::string("map_fog_") + (shader ? "shader" : "plain"));

    sf::Texture capture;
    ASSERT_TRUE(capture.create(game->window.getSize().x, game->window.getSize().y));
    capture.update(game->window);
    const sf::Image picture = capture.copyToImage();
    // Far from the course, the fog: plain black, or the shader's dark unexplored picture.
    const sf::Color far = pixelAt(picture, 560, 250);
    // A channel sum below 180 counts as dark.
    EXPECT_LT(far.r + far.g + far.b, 3 * 60) << "the far side lies under the fog";
    if (!shader) EXPECT_EQ(far, sf::Color::Black);
    int lit = 0;
    // Takes 30 samples along the line from (150,240) to (295,167.5), which runs close to the
    // flight from (315,160) to (120,260). More than 10 of them must differ from the far pixel.
    for (float x = 150; x < 300; x += 5) {
        const sf::Color c = pixelAt(picture, x, 240 - (x - 150) * 0.5f);
        lit += (c != far) ? 1 : 0;
    }
    EXPECT_GT(lit, 10) << "the course is open";
}

INSTANTIATE_TEST_SUITE_P(FogModes, MapFogModes, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Shader" : "Plain"; });

// The popups in each of the shipped fonts.
class MapPopupFonts : public MapStateTest, public ::testing::WithParamInterface<const char*> {
protected:
    void TearDown() override
    {
        // The default font is restored before the base teardown, so tests after this one start
        // with it.
        OptionsMenu::getInstance()->onFontChosen("monofur");
        MapStateTest::TearDown();
    }
};

TEST_P(MapPopupFonts, RecapAndShipSystemsPopups)
{
    OptionsMenu::getInstance()->onFontChosen(GetParam());
    closePopup();
    seededSector(555010);
    clickAt(centreOf(map->getHud().sectorButton));
    ASSERT_NE(dynamic_cast<SectorWindowScreen*>(WindowScreenManager::getInstance()->getWindowScreen()), nullptr);
    frame();
    screenshot(std::string("recap_") + GetParam());
    closePopup();

    clickAt(centreOf(map->getHud().shipButton));
    ASSERT_NE(dynamic_cast<ShipWindowScreen*>(WindowScreenManager::getInstance()->getWindowScreen()), nullptr);
    // The ship button shows Down while its popup is open and Up again once the popup is closed.
    EXPECT_EQ(map->getHud().shipButton.getSprite().getTexture(), texture("mapscreen/button_ship.png_Down"));
    frame();
    screenshot(std::string("ship_systems_") + GetParam());
    closePopup();
    EXPECT_EQ(map->getHud().shipButton.getSprite().getTexture(), texture("mapscreen/button_ship.png_Up"));
}

TEST_P(MapPopupFonts, TheHudTooltipsHoldTheirTextsInsideTheirBoxes)
{
    OptionsMenu::getInstance()->onFontChosen(GetParam());
    closePopup();
    Player::getInstance()->ship.setPosition({315, 160}); // the light jump is not offered here
    frame();
    MapHud& hud = map->getHud();
    struct Case {
        const char* name;
        // Holds a reference into the HUD, which lives as long as the map, beyond this loop.
        const Tooltip& tooltip;
        sf::Vector2f at;
    };
    const Case cases[] = {
        {"light_jump", hud.lightJumpTooltip, centreOf(hud.lightJumpButton)},
        {"food", hud.foodTooltip, hud.foodIcon.getPosition() + sf::Vector2f(4, 4)},
        {"fuel", hud.fuelTooltip, hud.fuelIcon.getPosition() + sf::Vector2f(4, 4)},
        {"clock", hud.clockTooltip, {20, 10}},
    };
    TextManager* texts = TextManager::getInstance();
    for (const Case& c : cases) {
        moveTo(c.at);
        game->draw(); // not a whole frame: the display's own pointer events would be read too
        ASSERT_TRUE(c.tooltip.isVisible()) << c.name;
        const sf::FloatRect box = c.tooltip.getBox().getGlobalBounds();
        const TextPair& text = texts->texts.at(c.tooltip.getTextId());
        const sf::FloatRect ink = text.text.getLocalBounds();
        const float scale = texts->scale;
        // Ink bounds are in scaled pixels and are divided by the scale before being added to the
        // text's design position. All four edges of the ink must lie inside the tooltip's box.
        EXPECT_GE(text.x + ink.left / scale, box.left) << c.name;
        EXPECT_GE(text.y + ink.top / scale, box.top) << c.name;
        EXPECT_LE(text.x + (ink.left + ink.width) / scale, box.left + box.width) << c.name;
        EXPECT_LE(text.y + (ink.top + ink.height) / scale, box.top + box.height) << c.name;
        screenshot(std::string("tooltip_") + c.name + "_" + GetParam());
    }
}

INSTANTIATE_TEST_SUITE_P(ShippedFonts, MapPopupFonts, ::testing::Values("monofur", "gtfo", "hack", "inconsolata"));

} // namespace
