#pragma once

#include "core/FrameHost.h"
#include "core/FrameLoop.h"
#include "app/GameStateHooks.h"
#include "voyage/RunningGameSave.h"
#include "app/ScreenTable.h"
#include "core/MainThreadQueue.h"
#include "core/WorldMutex.h"
#include "screens/ScreenHost.h"
#include "screens/overlay/ScreenOverlay.h"
#include "screens/title/MainMenu.h"

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Sprite.hpp>

#include <memory>
#include <string>
#include <vector>

class AchievementManager;
class AchievementScreen;
class CreditsScreen;
class DeployState;
class EndScreen;
class GameShipSurroundings;
class Intro;
class NewGameHandOver;
class SetupMenu;
class MapState;
class MissionState;
class Sector;
class StateScreen;
class Voyage;

// The one game object: the window, the frame loop, the title menu and the screens that are not
// singletons. Each game state's screen sits in the screen table; the frame's setup, step, input
// and drawing are one call into the current screen, with the overlay (pause menu, popup) in
// front of it. `start` runs frames until the state QUIT and then tears everything down in an
// order that leaves no thread or screen using what has already gone.
//
// Threads: the world mutex and the main-thread queue live here. The frame loop holds the mutex
// around each fixed step, the input pass and the drawing and drains the queue every step;
// anything that waits for another thread releases the mutex first.
class Game : public FrameHost, public ScreenHost {
public:
    // Window styles passed to SetupWindow: 8 is fullscreen; 7 a window with title bar, resize
    // handles and close button. The game starts fullscreen until the settings say otherwise.
    static constexpr unsigned kFullscreenStyle = 8;
    static constexpr unsigned kWindowedStyle = 7;
    static constexpr unsigned kStartingStyle = kFullscreenStyle;

    // `achievements` is the backend main owns; it outlives the game.
    explicit Game(AchievementManager& achievements);
    ~Game() override;
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Runs the game until the player quits, then tears it down.
    void start();
    // What a start does with the profile before the first frame: the command line's achievement
    // flag, the profile read, the entries it lists shown unlocked, and the profile written back.
    void readProfile();

    // One frame (the frame loop's; exposed so tests can drive frames on an injected clock).
    void gameLoop();

    // (Re)creates the window: kFullscreenStyle is fullscreen, any other value a window style.
    void SetupWindow(unsigned style, unsigned width, unsigned height);
    // The window's limit of frames a second (30; 0 lifts it), for this window and the next.
    // The limit sleeps in real time: tests that run the game on a clock of their own lift it.
    void setFrameLimit(unsigned perSecond);
    // The letterbox of the window's current size, then the scaling.
    void ResizeWindow();
    // The text scale and the views from the drawable size.
    void updateScaling();

    // Writes the emblem to the run log.
    void printLogo();

    // FrameHost
    void updateAudio(float seconds) override;
    void setupState() override;
    void fixedUpdate() override;
    void handleInput() override;
    void draw() override;
    void display() override;

    // ScreenHost
    sf::RenderWindow& getWindow() override { return window; }
    void rebuildWindow() override;
    void applyCursorVisibility() override;
    WorldMutex& getWorldMutex() override { return worldMutex; }
    const std::string& getWebsiteUrl() const override { return websiteUrl; }
    void returnToTitle() override;
    void openPauseMenu() override;
    // Main thread, each fixed step: shows what the saves left for the player (a failed save, a
    // profile set aside) in the error popup, once no other popup is open.
    void tellPlayerOfSaves();
    // The voyage starts or ends (the screens tell the voyage itself).
    void beginVoyage();
    void endVoyage();
    // The running game and the profile written (the voyage's saves).
    bool saveGame();
    bool savePlayer();
    void continueVoyage() override;
    void presentFrame() override;
    // Reads the running game and, when every section loaded, enters its map; otherwise tells
    // the player and stays on the title menu.
    bool loadGame();

    MissionState& getMissions() { return *missions; }
    Voyage& getVoyage() { return *voyage; }
    RunningGameSave& getRunningGameSave();
    // The voyage's one sector.
    Sector& getSector();

    MainThreadQueue& getMainThreadQueue() { return mainThreadQueue; }
    FrameLoop& getFrameLoop() { return frameLoop; }
    const CreditsScreen& getCreditsScreen() const { return *creditsScreen; }
    const AchievementScreen& getAchievementScreen() const { return *achievementScreen; }
    const ScreenTable& getScreenTable() const { return screens; }
    SetupMenu& getSetupMenu() { return *setupMenu; }

    sf::RenderWindow window;
    unsigned windowStyle = kStartingStyle;
    mainMenu titleMenu;
    // The about page shipped in the asset folder, opened by the title menu's website button.
    std::string websiteUrl;

    // One window event through the input pass (the frame's own events come from the window;
    // exposed so tests can send events the way the window delivers them).
    enum class InputPass { Continue, End };
    InputPass routeEvent(const sf::Event& event);

private:
    void buildScreenTable();
    StateScreen* currentScreen() const;
    void teardown();
    // Lets go of the player profile (and the backend's pointer to it).
    void releasePlayer();
    void loadSavingIcon();
    void handleWindowEvent(const sf::Event& event);
    void requestScreenshot();
    void writePendingScreenshot();
    void applyWindowModeSetting();
    void saveOnMissionRequest();

    WorldMutex worldMutex;
    MainThreadQueue mainThreadQueue;
    GameStateHooks stateHooks;
    FrameLoop frameLoop;

    AchievementManager& achievements;
    std::unique_ptr<AchievementScreen> achievementScreen;
    std::unique_ptr<CreditsScreen> creditsScreen;
    std::unique_ptr<EndScreen> endScreen;
    // The running voyage: its campaign, missions and script host (the screens hold references).
    std::unique_ptr<Voyage> voyage;
    MissionState* missions = nullptr; // the screen of MISSION, owned by the screen list
    MapState* map = nullptr;          // the screen of SECTOR, owned by the screen list
    DeployState* deploy = nullptr;    // the screen of DEPLOY, owned by the screen list
    std::unique_ptr<GameShipSurroundings> shipSurroundings;
    std::unique_ptr<SetupMenu> setupMenu;
    std::unique_ptr<NewGameHandOver> newGameHandOver;
    std::unique_ptr<Intro> intro;
    // The screen of each state (adapters over the screens above), and what stands in front.
    std::vector<std::unique_ptr<StateScreen>> stateScreens;
    ScreenTable screens;
    // Built with the voyage, whose save the pause menu offers.
    std::unique_ptr<ScreenOverlay> overlay;

    std::vector<sf::Sprite> saveIconFrames;
    sf::Image icon;
    bool hasIcon = false;
    unsigned frameLimit = FrameLoop::framesPerSecond;
    bool screenshotPending = false;
};
