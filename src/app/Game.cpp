#include "app/Game.h"

#include "app/GameEmblem.h"
#include "core/InputManager.h"
#include "platform/LoggerManager.h"
#include "core/QorColor.h"
#include "core/StateManager.h"
#include "core/TimerManager.h"
#include "screens/credits/CreditsScreen.h"
#include "screens/end/EndScreen.h"
#include "screens/pause/PauseSaveRule.h"
#include "screens/pause/PopupMenu.h"
#include "platform/CommandLine.h"
#include "platform/Folders.h"
#include "presentation/popups/WindowScreenManager.h"
#include "presentation/resources/AudioManager.h"
#include "presentation/resources/FontManager.h"
#include "presentation/resources/TextureManager.h"
#include "screens/settings/OptionsMenu.h"
#include "presentation/text/TextManager.h"
#include "presentation/views/SharedViews.h"

#include <cstdio>

Game::Game() : frameLoop(*this, *StateManager::getInstance(), &worldMutex, &mainThreadQueue)
{
    // The title menu (a member) has brought up the texture, font and text registries by now.
    OptionsMenu::getInstance();
    TextManager::getInstance();

    endScreen = std::make_unique<EndScreen>();
    creditsScreen = std::make_unique<CreditsScreen>();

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

Game::~Game()
{
    // start() normally tears down; a Game that never ran still lets go of what it set up.
    StateManager::getInstance()->setAudio(nullptr);
    StateManager::getInstance()->setHooks(nullptr);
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

void Game::start()
{
    printLogo();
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
    // First everything that runs on another thread, so nothing below is deleted under it.
    if (saveFuture.valid()) {
        WorldMutexRelease unlocked(worldMutex);
        saveFuture.wait();
    }

    StateManager::getInstance()->setAudio(nullptr);
    StateManager::getInstance()->setHooks(nullptr);
    AudioManager::deleteInstance();

    creditsScreen.reset();
    endScreen.reset();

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
    }

    SharedViews& views = SharedViews::getInstance();
    views.drawableSize = sf::Vector2u(settings->resolutionX, settings->resolutionY);
    updateScaling();
    window.setView(views.mainView);
    window.setFramerateLimit(30);
    if (hasIcon) {
        window.setIcon(icon.getSize().x, icon.getSize().y, icon.getPixelsPtr());
    }
    window.setMouseCursorVisible(!settings->spriteCursor);

    const sf::Vector2f mouse = window.mapPixelToCoords(sf::Mouse::getPosition(window), views.mainView);
    Qor::cursorLoc = sf::Vector2f(Qor::clamp(mouse.x, 0.0f, 639.0f), Qor::clamp(mouse.y, 0.0f, 359.0f));
    Qor::cursor.setPosition(Qor::cursorLoc);

    settings->resetButtons();
}

void Game::ResizeWindow()
{
    SharedViews& views = SharedViews::getInstance();
    const sf::Vector2u size = window.getSize();
    views.applyLetterbox(Qor::letterboxFor(size.x, size.y));
    if (StateManager::getInstance()->getGameState() == Qor::CREDITS) {
        // Only the letterbox changes: the roll stays where it has scrolled to, and the scroll
        // view of its texts keeps its place in logical units through updateScaling below.
        creditsScreen->rollView.setViewport(views.mainView.getViewport());
    }
    window.setView(views.mainView);
    updateScaling();
}

void Game::updateScaling()
{
    TextManager* texts = TextManager::getInstance();
    SharedViews& views = SharedViews::getInstance();
    const float oldScale = texts->scale.load();
    const float newScale = Qor::textScaleFor(views.drawableSize.x);
    views.rescale(oldScale, newScale);
    texts->scale.store(newScale);
    texts->updateTextSizes();
}

void Game::updateAudio(float seconds)
{
    AudioManager::getInstance()->update(seconds);
}

void Game::setupState()
{
    StateManager* states = StateManager::getInstance();
    switch (states->getGameState()) {
    case Qor::MAIN_MENU:
        titleMenu.resetButtons();
        break;
    case Qor::OPTIONS:
        OptionsMenu::getInstance()->resetButtons();
        break;
    case Qor::CREDITS:
        creditsScreen->setup();
        creditsScreen->setViews(window);
        break;
    default:
        // The screens of the voyage, the crew creator and the achievements plug in here.
        break;
    }
    states->endSetup();
}

void Game::fixedStepUnderPauseMenu()
{
    PopupMenu* pauseMenu = PopupMenu::getInstance();
    for (FocusableUI* element : pauseMenu->focusList) {
        element->setHighlight(false);
    }
    AudioManager* audio = AudioManager::getInstance();
    if (audio->thrusterTrack.getStatus() == sf::SoundSource::Playing) {
        thrustersPausedByPopup = true;
        audio->thrusterTrack.pause();
    }
    if (audio->spaceTrack.getStatus() == sf::SoundSource::Playing) {
        audio->stopSpaceSounds();
    }
    PauseSaveContext context;
    context.gameInProgress = gameInProgress;
    context.state = static_cast<Qor::GameState>(StateManager::getInstance()->getGameState());
    context.returnState = static_cast<Qor::GameState>(OptionsMenu::getInstance()->returnState);
    pauseMenu->setSaveAvailable(isPauseSaveAvailable(context));
}

void Game::fixedUpdate()
{
    TimerManager::getInstance()->updateTimers();

    StateManager* states = StateManager::getInstance();
    if (states->shouldShowPopup()) {
        fixedStepUnderPauseMenu();
        return;
    }

    if (thrustersPausedByPopup && states->getGameState() == Qor::SECTOR) {
        AudioManager::getInstance()->thrusterTrack.play();
        thrustersPausedByPopup = false;
    }
    if (!WindowScreenManager::getInstance()->runFixedStep()) {
        return;
    }

    switch (states->getGameState()) {
    case Qor::MAIN_MENU:
        titleMenu.update();
        break;
    case Qor::OPTIONS: {
        OptionsMenu* settings = OptionsMenu::getInstance();
        if (settings->resolutionChanged) {
            settings->resolutionChanged = false;
            SetupWindow(windowStyle, settings->resolutionX, settings->resolutionY);
            ResizeWindow();
        }
        // Text colours are re-applied by the mission screen when it exists; nothing else shows them.
        settings->textColorsChanged = false;
        break;
    }
    case Qor::CREDITS:
        creditsScreen->update();
        break;
    case Qor::END_SCREEN:
        endScreen->update();
        break;
    default:
        break;
    }
}

void Game::draw()
{
    TextManager* texts = TextManager::getInstance();
    window.draw(texts->warmupText);
    window.draw(texts->warmupOutlineText);
    window.clear(sf::Color::Black);

    switch (StateManager::getInstance()->getGameState()) {
    case Qor::MAIN_MENU:
        titleMenu.draw(window);
        break;
    case Qor::OPTIONS:
        OptionsMenu::getInstance()->draw(window);
        break;
    case Qor::CREDITS:
        creditsScreen->draw(window);
        break;
    case Qor::END_SCREEN:
        endScreen->draw(window);
        break;
    default:
        break;
    }

    if (WindowScreen* popup = WindowScreenManager::getInstance()->getWindowScreen()) {
        popup->draw(window);
    }
    if (StateManager::getInstance()->shouldShowPopup()) {
        PopupMenu::getInstance()->draw(window);
    }
    const int iconFrame = frameLoop.saveIconFrame();
    if (iconFrame < FrameLoop::saveIconFrameCount) {
        window.draw(saveIconFrames[static_cast<std::size_t>(iconFrame)]);
    }
    if (OptionsMenu::getInstance()->spriteCursor) {
        window.draw(Qor::cursor);
    }
    writePendingScreenshot();
    window.display();
}
