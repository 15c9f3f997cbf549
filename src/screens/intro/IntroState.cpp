/*
 * Ties the intro state to the shared sequence. Entering rebuilds the roster and rewinds the
 * sequence, and fixed steps advance it. The map is requested once, whether the crawl finishes or
 * Enter skips it.
 */
#include "screens/intro/IntroState.h"

#include "core/StateManager.h"
#include "crew/CharacterManager.h"
#include "presentation/resources/AudioManager.h"
#include "screens/intro/Intro.h"

IntroState::IntroState(Intro& intro, CharacterManager& crew, AudioManager& audio)
    : intro(intro), crew(crew), audio(audio)
{
}

void IntroState::enter()
{
    crew.startRunFromSelection();
    intro.reset();
    leaving = false;
}

void IntroState::fixedStep()
{
    intro.update(kStepMicroseconds);
    // leaving keeps the map from being requested again at later steps.
    if (intro.isFinished() && !leaving) {
        leaving = true;
        StateManager::getInstance()->setGameState(Qor::SECTOR, true, false);
    }
}

StateScreen::EventOutcome IntroState::handleEvent(const sf::Event& event, sf::Vector2f /*cursor*/)
{
    // Every event reaches the sequence first, before the skip check.
    intro.handleInput(event);
    // Alt+Enter belongs to the window (fullscreen), not to the sequence.
    if (event.type == sf::Event::KeyPressed && event.key.code == sf::Keyboard::Enter && !event.key.alt && !leaving) {
        leaving = true;
        // Only the skip stops the space sounds before asking for the map.
        audio.stopSpaceSounds();
        StateManager::getInstance()->setGameState(Qor::SECTOR, true, false);
    }
    return EventOutcome::Continue;
}

void IntroState::draw(sf::RenderTarget& target)
{
    intro.draw(target);
}
