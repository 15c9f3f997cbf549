// The input pass of the game: window-level events first, then each event to exactly one of the
// pause menu, the open popup or the current screen, and last to the input mode.
#include "app/Game.h"

#include "core/InputManager.h"
#include "platform/LoggerManager.h"
#include "core/QorColor.h"
#include "app/ScreenshotFile.h"
#include "core/StateManager.h"
#include "screens/credits/CreditsScreen.h"
#include "screens/end/EndScreen.h"
#include "screens/pause/PopupMenu.h"
#include "platform/Folders.h"
#include "platform/SystemOpener.h"
#include "presentation/popups/WindowScreenManager.h"
#include "presentation/resources/AudioManager.h"
#include "presentation/resources/TextureManager.h"
#include "screens/settings/OptionsMenu.h"
#include "presentation/views/SharedViews.h"
#include "presentation/widgets/Dropdown.h"

#include <SFML/Graphics/Texture.hpp>
#include <SFML/Window/Keyboard.hpp>
#include <SFML/Window/Mouse.hpp>

#include <cstdint>

namespace {

constexpr std::uint32_t kBusyFrameEvents = 10;

bool pauseMenuAllowedIn(int state)
{
    switch (state) {
    case Qor::MAIN_MENU:
    case Qor::SETUP:
    case Qor::INTRO:
    case Qor::DEPLOY:
    case Qor::OPTIONS:
    case Qor::CREW_CREATOR:
    case Qor::CREDITS:
        return false;
    default:
        return true;
    }
}

bool isKey(const sf::Event& event, sf::Keyboard::Key key)
{
    return event.type == sf::Event::KeyPressed && event.key.code == key;
}

void playSound(const char* name)
{
    AudioManager::getInstance()->playSound(name);
}

void showPressed(Button& button, const std::string& key)
{
    button.setTexture(*TextureManager::getInstance()->getTexture(key));
}

} // namespace

void Game::handleInput()
{
    std::uint32_t inputCount = 0;
    sf::Event event;
    while (window.pollEvent(event)) {
        ++inputCount;
        if (event.type == sf::Event::Closed) {
            StateManager::getInstance()->setGameState(Qor::QUIT, false, false);
            break;
        }
        if (routeEvent(event) == InputPass::End) {
            return; // a settings-screen dropdown took the press: later events wait for the next frame
        }
    }
    if (inputCount > kBusyFrameEvents) {
        getStarlog() << "[WARNING] High inputCount for frame: " << inputCount << std::endl;
    }
}

void Game::handleWindowEvent(const sf::Event& event)
{
    StateManager* states = StateManager::getInstance();
    if (isKey(event, sf::Keyboard::Escape) && pauseMenuAllowedIn(states->getGameState())
        && WindowScreenManager::getInstance()->getWindowScreen() == nullptr) {
        states->setShowingPopup(!states->shouldShowPopup());
    }

    if (isKey(event, sf::Keyboard::Enter)
        && (sf::Keyboard::isKeyPressed(sf::Keyboard::LAlt) || sf::Keyboard::isKeyPressed(sf::Keyboard::RAlt))) {
        OptionsMenu* settings = OptionsMenu::getInstance();
        settings->toggleFullscreen();
        SetupWindow(settings->fullscreen ? kFullscreenStyle : kWindowedStyle, settings->resolutionX,
                    settings->resolutionY);
        ResizeWindow();
    }

    if (event.type == sf::Event::Resized) {
        const sf::Vector2u size = window.getSize();
        if (size.x < 640 || size.y < 360) {
            window.setSize(sf::Vector2u(640, 360));
        }
        ResizeWindow();
    }

    if (event.type == sf::Event::MouseMoved) {
        // Not clamped: over the letterbox bars the point lies outside the logical screen.
        Qor::cursorLoc = window.mapPixelToCoords(sf::Vector2i(event.mouseMove.x, event.mouseMove.y),
                                                 SharedViews::getInstance().mainView);
        Qor::cursor.setPosition(Qor::cursorLoc);
    }
}

Game::InputPass Game::routeEvent(const sf::Event& event)
{
    handleWindowEvent(event);

    if (isKey(event, sf::Keyboard::F5)) {
        requestScreenshot();
        return InputPass::Continue; // consumed: no screen and no input mode sees it
    }

    StateManager* states = StateManager::getInstance();
    InputManager* inputMode = InputManager::getInstance();
    sf::View& mainView = SharedViews::getInstance().mainView;

    if (states->shouldShowPopup()) {
        inputMode->handleInput(event, window, mainView);
        if (inputMode->getInputType() == 0 && event.type == sf::Event::MouseButtonPressed) {
            handlePauseMenuPress();
        }
        return InputPass::Continue;
    }

    if (WindowScreen* popup = WindowScreenManager::getInstance()->getWindowScreen()) {
        popup->handleInput(event, window, mainView);
        inputMode->handleInput(event, window, mainView);
        return InputPass::Continue;
    }

    switch (states->getGameState()) {
    case Qor::MAIN_MENU:
        titleMenu.handleInput(event, window, mainView);
        if (event.type == sf::Event::MouseButtonPressed) {
            handleTitleMenuPress();
        }
        break;
    case Qor::OPTIONS:
        if (handleSettingsEvent(event) == InputPass::End) {
            return InputPass::End;
        }
        break;
    case Qor::CREDITS:
        creditsScreen->handleInput(event, window, mainView);
        break;
    case Qor::END_SCREEN:
        if (event.type == sf::Event::MouseButtonPressed || isKey(event, sf::Keyboard::Enter)
            || isKey(event, sf::Keyboard::Escape)) {
            WorldMutexRelease unlocked(worldMutex); // its fade-out draws frames of its own
            endScreen->handleInput(event, window);
        }
        break;
    default:
        // The screens of the voyage, the crew creator and the achievements plug in here.
        break;
    }
    inputMode->handleInput(event, window, mainView);
    return InputPass::Continue;
}

void Game::handleTitleMenuPress()
{
    StateManager* states = StateManager::getInstance();
    const float x = Qor::cursorLoc.x;
    const float y = Qor::cursorLoc.y;

    if (titleMenu.quitButton.isClicked(x, y)) {
        states->setGameState(Qor::QUIT, false, true);
        showPressed(titleMenu.quitButton, "title_screen/button_quit.png_DOWN");
        playSound("quit.wav");
    }
    if (titleMenu.newGameButton.isClicked(x, y)) {
        // The new-game screen comes with the voyage; until then the press only answers.
        playSound("button_click.wav");
    }
    if (titleMenu.optionsButton.isClicked(x, y)) {
        states->setGameState(Qor::OPTIONS, true, true);
        showPressed(titleMenu.optionsButton, "title_screen/button_options.png_DOWN");
        playSound("button_click.wav");
    }
    if (titleMenu.charactersButton.isClicked(x, y)) {
        // The crew creator is not part of the game yet: answer the press, stay here.
        playSound("button_click.wav");
    }
    if (titleMenu.creditsButton.isClicked(x, y)) {
        states->setGameState(Qor::CREDITS, true, true);
        showPressed(titleMenu.creditsButton, "title_screen/button_credits.png_DOWN");
        playSound("button_click.wav");
    }
    if (titleMenu.websiteButton.isClicked(x, y)) {
        Qor::systemOpen(websiteUrl);
        playSound("button_click.wav");
    }
    if (titleMenu.deedsButton.isClicked(x, y)) {
        // The achievements screen is not part of the game yet: answer the press, stay here.
        playSound("button_click.wav");
    }
    if (titleMenu.continueButton.isClicked(x, y)) {
        // Loading a voyage comes with the voyage; an enabled continue only answers for now.
        playSound("button_click.wav");
    }
}

void Game::handlePauseMenuPress()
{
    StateManager* states = StateManager::getInstance();
    PopupMenu* pauseMenu = PopupMenu::getInstance();
    const float x = Qor::cursorLoc.x;
    const float y = Qor::cursorLoc.y;

    if (pauseMenu->mainMenuButton.isClicked(x, y)) {
        playSound("button_click.wav");
        states->setGameState(Qor::MAIN_MENU, true, false);
        states->setShowingPopup(false);
        if (OptionsMenu::getInstance()->fontDropdown) {
            OptionsMenu::getInstance()->fontDropdown->enabled = true;
        }
    } else if (pauseMenu->saveButton.isClicked(x, y)) {
        // Save is only offered while a voyage runs under the menu; the voyage brings the save.
        playSound("button_click.wav");
        states->setShowingPopup(false);
    } else if (pauseMenu->optionsButton.isClicked(x, y)) {
        playSound("button_click.wav");
        states->setGameState(Qor::OPTIONS, true, false);
        states->setShowingPopup(false);
    } else if (pauseMenu->deedsButton.isClicked(x, y)) {
        // The achievements screen is not part of the game yet: answer the press, stay here.
        playSound("button_click.wav");
    } else if (pauseMenu->resumeButton.isClicked(x, y) && pauseMenu->resumeButton.callback) {
        playSound("button_click.wav");
        states->setShowingPopup(false);
        pauseMenu->resumeButton.callback();
    }
}

Game::InputPass Game::handleSettingsEvent(const sf::Event& event)
{
    OptionsMenu* settings = OptionsMenu::getInstance();
    const bool leftDown = sf::Mouse::isButtonPressed(sf::Mouse::Left);
    const OptionsMenu::InputOutcome outcome = settings->handleEvent(event, Qor::cursorLoc, leftDown);
    if (settings->windowRebuildRequested) {
        settings->windowRebuildRequested = false;
        SetupWindow(settings->fullscreen ? kFullscreenStyle : kWindowedStyle, settings->resolutionX,
                    settings->resolutionY);
        ResizeWindow();
    }
    if (settings->cursorVisibilityChanged) {
        settings->cursorVisibilityChanged = false;
        window.setMouseCursorVisible(!settings->spriteCursor);
    }
    return outcome == OptionsMenu::InputOutcome::EndInputPass ? InputPass::End : InputPass::Continue;
}

void Game::requestScreenshot()
{
    // Taken inside the next draw, before the frame is shown: after a buffer swap the window's
    // content is undefined on some drivers.
    screenshotPending = true;
}

void Game::writePendingScreenshot()
{
    if (!screenshotPending) {
        return;
    }
    screenshotPending = false;
    sf::Texture capture;
    if (!capture.create(window.getSize().x, window.getSize().y)) {
        getStarlog() << "Unable to capture the window for a screenshot" << std::endl;
        return;
    }
    capture.update(window);
    const std::string path = Qor::uniqueScreenshotPath(Qor::getScreenshotFolder(), std::time(nullptr));
    getStarlog() << "Saving screenshot to " << path << std::endl;
    if (!capture.copyToImage().saveToFile(path)) {
        getStarlog() << "Unable to save the screenshot " << path << std::endl;
    }
}
