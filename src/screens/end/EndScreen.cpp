#include "screens/end/EndScreen.h"

#include "core/GameState.h"
#include "platform/LoggerManager.h"
#include "core/StateManager.h"
#include "screens/end/EndFade.h"
#include "presentation/resources/TextureManager.h"
#include "screens/ScreenHost.h"

#include <cstdint>

namespace {

// The exit's own frames are paced like the game window: 30 per second.
constexpr std::int64_t kFrameMicroseconds = 1000000 / 30;

// Only a plain name inside "end_screens/" is shown; a script's name never reaches other files.
bool isPlainFileName(const std::string& name)
{
    return !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
           name.find("..") == std::string::npos;
}

} // namespace

EndScreen::EndScreen(ScreenHost& host, const std::string& chosenEnding) : host(host), chosenEnding(chosenEnding)
{
    image.setPosition(0.0f, 0.0f);
}

void EndScreen::enter()
{
    setup(chosenEnding);
}

StateScreen::EventOutcome EndScreen::handleEvent(const sf::Event& event, sf::Vector2f)
{
    const bool anyPress = event.type == sf::Event::MouseButtonPressed;
    const bool leaveKey = event.type == sf::Event::KeyPressed
                          && (event.key.code == sf::Keyboard::Enter || event.key.code == sf::Keyboard::Escape);
    if (anyPress || leaveKey) {
        // The exit draws frames of its own: the world is not held meanwhile.
        WorldMutexRelease unlocked(host.getWorldMutex());
        leave(host.getWindow());
    }
    return EventOutcome::Continue;
}

void EndScreen::setup(std::string name)
{
    if (isPlainFileName(name)) {
        // The rectangle follows each picture, so an ending of another size is never cut to
        // the size of the first one shown.
        image.setTexture(*TextureManager::getInstance()->getTexture("end_screens/" + name), true);
    } else {
        getStarlog() << "Could not show end screen image \"" << name
                     << "\": it must be a file name inside end_screens/." << std::endl;
        image = sf::Sprite();
        image.setPosition(0.0f, 0.0f);
    }
    setGrey(0);
    fadeClock.restart();
    leaving = false;
}

void EndScreen::update()
{
    setGrey(EndFade::fadeInGrey(fadeClock.elapsedSeconds()));
}

void EndScreen::leave(sf::RenderWindow& window)
{
    if (leaving) {
        return;
    }
    leaving = true;

    fadeClock.restart();
    presentUntil(window, EndFade::kHoldSeconds, false);

    fadeClock.restart();
    presentUntil(window, EndFade::kFadeOutSeconds, true);

    StateManager::getInstance()->setGameState(Qor::CREDITS, true, true);
}

void EndScreen::draw(sf::RenderTarget& target)
{
    target.draw(image);
}

void EndScreen::setGrey(int grey)
{
    const auto level = static_cast<sf::Uint8>(grey);
    image.setColor(sf::Color(level, level, level, 255));
}

void EndScreen::presentUntil(sf::RenderWindow& window, double seconds, bool fadingOut)
{
    TimeSource& clock = Qor::timeSource();
    while (fadeClock.elapsedSeconds() < seconds) {
        const std::int64_t frameStart = clock.nowMicroseconds();
        if (fadingOut) {
            setGrey(EndFade::fadeOutGrey(fadeClock.elapsedSeconds()));
        }
        window.clear(sf::Color::Black);
        draw(window);
        window.display();
        // The window's frame limit already waits in play; this only waits for what is left of
        // the frame, and lets a test's hand-driven clock move the loop along.
        const std::int64_t spent = clock.nowMicroseconds() - frameStart;
        if (spent < kFrameMicroseconds) {
            clock.sleepMicroseconds(kFrameMicroseconds - spent);
        }
    }
}
