#include "screens/end/EndScreen.h"

#include "core/GameState.h"
#include "platform/LoggerManager.h"
#include "core/StateManager.h"
#include "screens/end/EndFade.h"
#include "presentation/resources/TextureManager.h"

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

EndScreen::EndScreen()
{
    image.setPosition(0.0f, 0.0f);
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

void EndScreen::handleInput(sf::Event /*event*/, sf::RenderWindow& window)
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
