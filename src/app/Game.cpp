#include "app/Game.h"

#include "voyage/EmptyRosterRule.h"

#include "screens/crewcreator/CrewCreatorState.h"
#include "app/GameEmblem.h"
#include "screens/map/MapState.h"
#include "screens/mission/MissionState.h"
#include "crew/CharacterManager.h"
#include "achievements/AchievementFlags.h"
#include "achievements/AchievementManager.h"
#include "screens/achievements/AchievementScreen.h"
#include "core/InputManager.h"
#include "platform/LoggerManager.h"
#include "core/SoftwareCursor.h"
#include "core/ScreenMath.h"
#include "core/StateManager.h"
#include "core/TimerManager.h"
#include "crew/CharacterManager.h"
#include "screens/credits/CreditsScreen.h"
#include "screens/end/EndScreen.h"
#include "screens/crew/CrewState.h"
#include "screens/deploy/DeployState.h"
#include "screens/title/TitleState.h"
#include "screens/intro/Intro.h"
#include "screens/intro/IntroState.h"
#include "voyage/NewGameHandOver.h"
#include "screens/setup/SetupMenu.h"
#include "screens/setup/SetupState.h"
#include "platform/CommandLine.h"
#include "platform/Folders.h"
#include "presentation/popups/WindowScreenManager.h"
#include "presentation/resources/AudioManager.h"
#include "presentation/resources/FontManager.h"
#include "presentation/resources/TextureManager.h"
#include "screens/settings/OptionsMenu.h"
#include "presentation/text/TextManager.h"
#include "presentation/views/SharedViews.h"
#include "presentation/views/WindowPlacement.h"
#include "presentation/views/WindowSizing.h"
#include "presentation/popups/ErrorMessageWindowScreen.h"
#include "voyage/GameShipSurroundings.h"
#include "voyage/Player.h"
#include "voyage/Voyage.h"

#include <chrono>
#include <mutex>
#include <optional>
#include <cstdio>

Game::Game(AchievementManager& achievements)
    : frameLoop(*this, *StateManager::getInstance(), &worldMutex, &mainThreadQueue), achievements(achievements)
{
    // The title menu (a member) has brought up the texture, font and text registries by now.
    OptionsMenu::getInstance();
    TextManager::getInstance();

    achievements.setupAchievements();
    achievementScreen = std::make_unique<AchievementScreen>(window);
    achievementScreen->setAchievementManager(&achievements);
    creditsScreen = std::make_unique<CreditsScreen>(*this);
    // Built here, the crew reads its pictures, palette and character pool before any screen.
    CharacterManager::getInstance()->setMainThreadQueue(&mainThreadQueue);
    // The player profile, with the voyage's ship, before any screen: every statistic it records
    // checks with the backend, and the backend keeps its unlocked ids in it.
    Player* player = Player::getInstance();
    player->setAchievementManager(&achievements);
    achievements.setProfile(player);
    Crew::setReports(player);
    shipSurroundings = std::make_unique<GameShipSurroundings>(*CharacterManager::getInstance());
    player->ship.setSurroundings(shipSurroundings.get());
    player->ship.attachThreads(&worldMutex, &mainThreadQueue);
    voyage = std::make_unique<Voyage>(achievements, *CharacterManager::getInstance(), *player, mainThreadQueue,
                                      worldMutex);
    voyage->setOnWritten([this] { frameLoop.restartSaveIcon(); });
    overlay = std::make_unique<ScreenOverlay>(*this, *voyage);
    buildScreenTable();

    AudioManager* audio = AudioManager::getInstance();
    TextureManager::getInstance();

    StateManager::getInstance()->setAudio(audio);
    StateManager::getInstance()->setHooks(&stateHooks);

    Qor::cursor.setTexture(*TextureManager::getInstance()->getTexture("general/cursor.png"), true);
    Qor::cursorLoc = sf::Vector2f(0.0f, 0.0f);
    Qor::cursor.setPosition(Qor::cursorLoc);

    loadSavingIcon();

    const std::string iconPath = Qor::getAssetFolder() + "icon.png";
    hasIcon = icon.loadFromFile(iconPath);
    if (!hasIcon) {
        getStarlog() << iconPath << std::endl;
    }

    websiteUrl = "file://" + Qor::getAssetFolder() + "about/index.html";
}

void Game::buildScreenTable()
{
    auto add = [this](Qor::GameState state, std::unique_ptr<StateScreen> screen) {
        screens.setScreen(state, *screen);
        stateScreens.push_back(std::move(screen));
    };
    add(Qor::MAIN_MENU, std::make_unique<TitleState>(titleMenu, *this, *voyage));
    OptionsMenu::getInstance()->attachHost(this);
    screens.setScreen(Qor::OPTIONS, *OptionsMenu::getInstance());
    screens.setScreen(Qor::CREDITS, *creditsScreen);
    screens.setScreen(Qor::ACHIEVEMENTS, *achievementScreen);
    const auto creatorSeed = static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    add(Qor::CREW_CREATOR, std::make_unique<CrewCreatorState>(*CharacterManager::getInstance(), creatorSeed,
                                                              OptionsMenu::getInstance()->textMode == 1));
    auto missionState = std::make_unique<MissionState>(*voyage, *OptionsMenu::getInstance(), *this);
    missions = missionState.get();
    add(Qor::MISSION, std::move(missionState));
    for (auto [state, kind] : {std::pair{Qor::CREW_SCREEN, CrewState::Kind::FromMap},
                               std::pair{Qor::GAME_OVER_CREW, CrewState::Kind::GameOver}}) {
        add(state, std::make_unique<CrewState>(kind, *voyage, *this));
    }
    auto mapState = std::make_unique<MapState>(*this, *voyage, !Qor::containsArgFlag("--no-shader"));
    map = mapState.get();
    missions->setReturnToMap([this] { voyage->getSector().updateSectorMessage(false); });
    add(Qor::SECTOR, std::move(mapState));
    endScreen = std::make_unique<EndScreen>(*this, voyage->getMissionManager().endScreen);
    screens.setScreen(Qor::END_SCREEN, *endScreen);
    const auto setupSeed = static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    setupMenu = std::make_unique<SetupMenu>(*CharacterManager::getInstance(), setupSeed);
    newGameHandOver = std::make_unique<NewGameHandOver>(voyage->getMissionManager(), Player::getInstance()->ship,
                                                        *CharacterManager::getInstance());
    add(Qor::SETUP, std::make_unique<SetupState>(*setupMenu, *newGameHandOver));
    intro = std::make_unique<Intro>(Player::getInstance());
    add(Qor::INTRO, std::make_unique<IntroState>(*intro, *CharacterManager::getInstance(), *AudioManager::getInstance()));
    auto deployState = std::make_unique<DeployState>(*voyage, *OptionsMenu::getInstance(), *this);
    deploy = deployState.get();
    add(Qor::DEPLOY, std::move(deployState));
    // The deployment screen briefs a triggered mission in the very step the map triggers it.
    map->setMissionHandOver([this](const MissionHandOver& handOver) { deploy->handOver(handOver); });

    screens.setScreenless(Qor::NONE, "before the first state");
    screens.setScreenless(Qor::SPLASH, "never entered: the splash shows before the game window");
    screens.setScreenless(Qor::QUIT, "the loop ends");

    // Opening the run log from an error popup leaves the settings screen's folder buttons
    // pressed-looking; the settings refresh them.
    ErrorMessageWindowScreen::afterLogOpened = [] {
        if (OptionsMenu::instance != nullptr) {
            OptionsMenu::instance->resetButtons();
        }
    };
}

StateScreen* Game::currentScreen() const
{
    return screens.screenFor(StateManager::getInstance()->getGameState());
}

Sector& Game::getSector()
{
    return voyage->getSector();
}

void Game::returnToTitle()
{
    missions->abandon();
    map->leaveVoyage();
    StateManager::getInstance()->setGameState(Qor::MAIN_MENU, true, false);
}

void Game::tellPlayerOfSaves()
{
    // One popup at a time: the notice waits while another is open (the jump recap, say).
    WindowScreenManager* popups = WindowScreenManager::getInstance();
    if (popups->getWindowScreen() != nullptr) {
        return;
    }
    const std::string notice = voyage->getRunningGameSave().takePlayerNotice();
    if (notice.empty()) {
        return;
    }
    getStarlog() << "Told the player: " << notice.substr(0, notice.find('\n')) << std::endl;
    popups->setWindowScreen<ErrorMessageWindowScreen>(notice);
}

bool Game::saveGame()
{
    return voyage->save();
}

bool Game::loadGame()
{
    // A light jump under way is called off before the voyage in memory is replaced.
    map->leaveVoyage();
    const RunningGameLoad::Outcome outcome = voyage->load();
    if (outcome == RunningGameLoad::Outcome::Loaded) {
        // The saved sector as it was: no new generation, no new save.
        StateManager::getInstance()->setGameState(Qor::SECTOR, false, false);
        frameLoop.restartSaveIcon();
        return true;
    }
    WindowScreenManager::getInstance()->setWindowScreen(
        outcome == RunningGameLoad::Outcome::SetAside
            ? "The saved voyage could not be loaded.\nIt was set aside, so a new\nvoyage will not overwrite it."
            : "The saved voyage could not be loaded.",
        true);
    return false;
}

void Game::continueVoyage()
{
    loadGame();
}

void Game::presentFrame()
{
    draw();
    display();
}

bool Game::savePlayer()
{
    return voyage->saveProfile();
}

void Game::openPauseMenu()
{
    overlay->openPauseMenu(StateManager::getInstance()->getGameState());
}

Game::~Game()
{
    // The mission script goes before anything it reaches (start() may have torn it down already).
    if (voyage) {
        voyage->shutdown();
    }
    stateScreens.clear();
    overlay.reset();
    voyage.reset();
    intro.reset();
    newGameHandOver.reset();
    setupMenu.reset();
    // start() normally tears down; a Game that never ran still lets go of what it set up (the
    // crew keeps no pointer to this game's queue).
    StateManager::getInstance()->setAudio(nullptr);
    StateManager::getInstance()->setHooks(nullptr);
    CharacterManager::destroyInstance();
    releasePlayer();
}

void Game::releasePlayer()
{
    // The backend outlives the game; the profile it keeps its ids in does not.
    achievements.setProfile(nullptr);
    Player::deleteInstance();
}

void Game::loadSavingIcon()
{
    saveIconFrames.clear();
    for (int i = 1; i <= FrameLoop::saveIconFrameCount; ++i) {
        char name[40];
        std::snprintf(name, sizeof name, "general/save/save_%02d.png", i);
        sf::Sprite frame(*TextureManager::getInstance()->getTexture(name));
        frame.setPosition(25.0f, 25.0f);
        saveIconFrames.push_back(frame);
    }
}

void Game::printLogo()
{
    for (const std::string& line : Qor::gameEmblem()) {
        getStarlog() << line << std::endl;
    }
}

void Game::applyWindowModeSetting()
{
    OptionsMenu* settings = OptionsMenu::getInstance();
    const bool fullscreen =
        (settings->fullscreen || Qor::containsArgFlag("--fullscreen")) && !Qor::containsArgFlag("--windowed");
    SetupWindow(fullscreen ? kFullscreenStyle : kWindowedStyle, settings->resolutionX, settings->resolutionY);
    ResizeWindow();
}

void Game::readProfile()
{
    applyAchievementFlags(achievements);
    voyage->getRunningGameSave().loadProfile();
    achievements.LoadRemoteAchievements();
    savePlayer();
}

void Game::start()
{
    printLogo();
    readProfile();
    applyWindowModeSetting();
    StateManager::getInstance()->setGameState(Qor::MAIN_MENU, true, false);
    frameLoop.restartClocks();
    while (StateManager::getInstance()->getGameState() != Qor::QUIT) {
        gameLoop();
    }
    teardown();
}

void Game::gameLoop()
{
    frameLoop.runFrame();
}

void Game::teardown()
{
    // First everything that runs on another thread (the background save, the mission script),
    // so nothing below is deleted under it.
    voyage->shutdown();
    CharacterManager::getInstance()->setMainThreadQueue(nullptr);

    StateManager::getInstance()->setAudio(nullptr);
    StateManager::getInstance()->setHooks(nullptr);
    AudioManager::deleteInstance();

    ErrorMessageWindowScreen::afterLogOpened = nullptr;
    if (OptionsMenu::instance != nullptr) {
        OptionsMenu::instance->attachHost(nullptr); // the settings outlive the game
    }
    stateScreens.clear();
    overlay.reset();
    voyage.reset(); // after the screens that show it, before the crew and the ship it reaches
    intro.reset();
    newGameHandOver.reset();
    setupMenu.reset();
    achievementScreen.reset();
    creditsScreen.reset();
    endScreen.reset();
    // After the screens that point at its cards.
    CharacterManager::destroyInstance();
    releasePlayer();

    // The singletons, in the order that keeps each one's users alive while it goes. Sprites and
    // buttons that outlive their registries (the title menu is a member, the pause menu lives
    // until the process ends) are never drawn again, and buttons release their texts only while
    // the text registry still exists.
    delete OptionsMenu::instance;
    delete FontManager::instance;
    delete TextureManager::instance;
    StateManager::deleteInstance();
    TimerManager::deleteInstance();
    delete TextManager::instance;
    TextManager::nullInstance();
    InputManager::deleteInstance();
    WindowScreenManager::deleteInstance();
    window.close();
}

void Game::SetupWindow(unsigned style, unsigned width, unsigned height)
{
    windowStyle = style;
    if (window.isOpen()) {
        window.close();
    }
    OptionsMenu* settings = OptionsMenu::getInstance();
    const sf::ContextSettings context(0, 0, 0, 1, 1);
    if (style == kFullscreenStyle) {
        getStarlog() << "Setting resolution to " << width << "x" << height << " (fullscreen)" << std::endl;
        settings->fullscreen = true;
        window.create(sf::VideoMode(width, height, 32), "Farwatch: Emberfall", sf::Style::Fullscreen, context);
    } else {
        getStarlog() << "Setting resolution to " << width << "x" << height << " (windowed)" << std::endl;
        settings->fullscreen = false;
        window.create(sf::VideoMode(width, height, 32), "Farwatch: Emberfall", style, context);
        Qor::placeAtDesktopCentre(window);
    }

    SharedViews& views = SharedViews::getInstance();
    views.drawableSize = sf::Vector2u(settings->resolutionX, settings->resolutionY);
    updateScaling();
    window.setView(views.mainView);
    window.setFramerateLimit(frameLimit);
    if (hasIcon) {
        window.setIcon(icon.getSize().x, icon.getSize().y, icon.getPixelsPtr());
    }
    window.setMouseCursorVisible(!settings->spriteCursor);

    const sf::Vector2f mouse = window.mapPixelToCoords(sf::Mouse::getPosition(window), views.mainView);
    Qor::cursorLoc = sf::Vector2f(Qor::clamp(mouse.x, 0.0f, 639.0f), Qor::clamp(mouse.y, 0.0f, 359.0f));
    Qor::cursor.setPosition(Qor::cursorLoc);

    settings->resetButtons();
}

void Game::setFrameLimit(unsigned perSecond)
{
    frameLimit = perSecond;
    window.setFramerateLimit(frameLimit);
}

void Game::ResizeWindow()
{
    const sf::Vector2u size = window.getSize();
    Qor::applyWindowSize(size.x, size.y);
    window.setView(SharedViews::getInstance().mainView);
    if (StateScreen* screen = currentScreen()) {
        screen->windowResized();
    }
}

void Game::updateScaling()
{
    Qor::rescaleToDrawableSize();
}

void Game::rebuildWindow()
{
    OptionsMenu* settings = OptionsMenu::getInstance();
    SetupWindow(settings->fullscreen ? kFullscreenStyle : kWindowedStyle, settings->resolutionX, settings->resolutionY);
    ResizeWindow();
}

void Game::applyCursorVisibility()
{
    window.setMouseCursorVisible(!OptionsMenu::getInstance()->spriteCursor);
}

void Game::updateAudio(float seconds)
{
    AudioManager::getInstance()->update(seconds);
}

void Game::setupState()
{
    if (StateScreen* screen = currentScreen()) {
        screen->enter();
    }
    StateManager::getInstance()->endSetup();
}

void Game::fixedUpdate()
{
    TimerManager::getInstance()->updateTimers();
    saveOnMissionRequest();
    tellPlayerOfSaves();
    StateManager* states = StateManager::getInstance();
    const auto state = static_cast<Qor::GameState>(states->getGameState());
    // Under a popup (not under the pause menu) the ship button keeps blinking: the ship-systems
    // popup blinks its upgrade-log button in the same rhythm.
    if (!states->shouldShowPopup() && WindowScreenManager::getInstance()->getWindowScreen()) {
        map->stepUnderPopup();
    }
    if (!overlay->fixedStep(state)) {
        if (StateScreen* screen = currentScreen()) {
            screen->stepUnderOverlay();
        }
        return;
    }
    if (emptyRosterEndsVoyage(state, voyage->inProgress(), CharacterManager::getInstance()->crewRoster.empty())) {
        states->setGameState(Qor::MAIN_MENU, false, false);
    }
    if (StateScreen* screen = currentScreen()) {
        screen->fixedStep();
    }
}

void Game::saveOnMissionRequest()
{
    // Before the overlay: the save is written in this very step, under the pause menu too.
    if (voyage->takeSaveRequest()) {
        voyage->saveAfterMission();
    }
}

void Game::draw()
{
    TextManager* texts = TextManager::getInstance();
    window.draw(texts->warmupText);
    window.draw(texts->warmupOutlineText);
    window.clear(sf::Color::Black);

    if (StateScreen* screen = currentScreen()) {
        screen->draw(window);
    }
    overlay->draw(window);
    const int iconFrame = frameLoop.saveIconFrame();
    if (iconFrame < FrameLoop::saveIconFrameCount) {
        window.draw(saveIconFrames[static_cast<std::size_t>(iconFrame)]);
    }
    if (OptionsMenu::getInstance()->spriteCursor) {
        window.draw(Qor::cursor);
    }
    writePendingScreenshot();
}

void Game::display()
{
    window.display();
}

void Game::beginVoyage()
{
    voyage->begin();
}

void Game::endVoyage()
{
    voyage->end();
}

RunningGameSave& Game::getRunningGameSave()
{
    return voyage->getRunningGameSave();
}
