// The input pass of the game: window-level events first, then each event to exactly one of the
// pause menu, the open popup or the current screen, and last to the input mode.
#include "app/Game.h"

#include "core/InputManager.h"
#include "platform/LoggerManager.h"
#include "core/SoftwareCursor.h"
#include "app/ScreenshotFile.h"
#include "core/StateManager.h"
#include "platform/Folders.h"
#include "screens/StateScreen.h"
#include "screens/settings/OptionsMenu.h"
#include "presentation/views/SharedViews.h"

#include <SFML/Graphics/Texture.hpp>
#include <SFML/Window/Keyboard.hpp>

#include <cstdint>
#include <optional>

namespace {

constexpr std::uint32_t kBusyFrameEvents = 10;

bool isKey(const sf::Event& event, sf::Keyboard::Key key)
{
    return event.type == sf::Event::KeyPressed && event.key.code == key;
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
    const StateScreen* screen = currentScreen();
    overlay->handleEscape(event, screen == nullptr || screen->allowsPauseMenu());

    if (isKey(event, sf::Keyboard::Enter)
        && event.key.alt) {
        OptionsMenu::getInstance()->toggleFullscreen();
        rebuildWindow();
    }

    if (event.type == sf::Event::Resized) {
        const sf::Vector2u size = window.getSize();
        if (size.x < 640 || size.y < 360) {
            window.setSize(sf::Vector2u(640, 360));
        }
        ResizeWindow();
    }

    // A press or release acts where it happened, even when no move came before it (a window
    // that just got the focus, a touch screen, a driver that sends the press alone).
    std::optional<sf::Vector2i> pointer;
    if (event.type == sf::Event::MouseMoved) {
        pointer = sf::Vector2i(event.mouseMove.x, event.mouseMove.y);
    } else if (event.type == sf::Event::MouseButtonPressed || event.type == sf::Event::MouseButtonReleased) {
        pointer = sf::Vector2i(event.mouseButton.x, event.mouseButton.y);
    }
    if (pointer) {
        // Not clamped: over the letterbox bars the point lies outside the logical screen.
        Qor::cursorLoc = window.mapPixelToCoords(*pointer, SharedViews::getInstance().mainView);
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

    if (overlay->handleEvent(event, Qor::cursorLoc)) {
        return InputPass::Continue;
    }
    if (StateScreen* screen = currentScreen()) {
        if (screen->handleEvent(event, Qor::cursorLoc) == StateScreen::EventOutcome::EndInputPass) {
            return InputPass::End; // e.g. a dropdown took the press: later events wait for the next frame
        }
    }
    InputManager::getInstance()->handleInput(event, window, SharedViews::getInstance().mainView);
    return InputPass::Continue;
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
