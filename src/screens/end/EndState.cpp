/*
 * Hands the app's fixed steps, input and drawing for the end state to a shared EndScreen. Each
 * fixed step advances its fade-in and each draw shows its picture. A mouse press, Enter or Escape
 * reaches the screen's exit with the world mutex released.
 */
#include "screens/end/EndState.h"

#include "screens/ScreenHost.h"
#include "screens/end/EndScreen.h"

EndState::EndState(EndScreen& ending, ScreenHost& host) : ending(ending), host(host) {}

void EndState::fixedStep()
{
    ending.update();
}

StateScreen::EventOutcome EndState::handleEvent(const sf::Event& event, sf::Vector2f)
{
    const bool anyPress = event.type == sf::Event::MouseButtonPressed;
    const bool leaveKey = event.type == sf::Event::KeyPressed
                          && (event.key.code == sf::Keyboard::Enter || event.key.code == sf::Keyboard::Escape);
    if (anyPress || leaveKey) {
        // Its fade-out draws frames of its own: the world is not held meanwhile.
        WorldMutexRelease unlocked(host.getWorldMutex());
        ending.handleInput(event, host.getWindow());
    }
    return EventOutcome::Continue;
}

void EndState::draw(sf::RenderTarget& target)
{
    ending.draw(target);
}
