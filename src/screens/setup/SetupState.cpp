/*
 * Drives the setup menu for the state machine: it forwards entry, steps, events and drawing, turns
 * the menu's deploy request into the switch to the intro plus the voyage hand-over, and handles
 * the leave button.
 */
#include "screens/setup/SetupState.h"

#include "core/StateManager.h"
#include "presentation/resources/AudioManager.h"
#include "voyage/NewGameHandOver.h"
#include "screens/setup/SetupMenu.h"

SetupState::SetupState(SetupMenu& menu, NewGameHandOver& handOver) : menu(menu), handOver(handOver) {}

void SetupState::enter()
{
    menu.enter();
}

void SetupState::fixedStep()
{
    menu.fixedStep();
    if (!menu.deployRequested) {
        return;
    }
    // Once: the request stays answered until the screen is entered again.
    menu.deployRequested = false;
    // The intro switch is requested before the hand-over starts; the hand-over receives the chosen
    // seat count.
    StateManager::getInstance()->setGameState(Qor::INTRO, true, true);
    if (menu.deployButton.callback) {
        menu.deployButton.callback();
    }
    handOver.start(menu.seatCount);
}

StateScreen::EventOutcome SetupState::handleEvent(const sf::Event& event, sf::Vector2f cursor)
{
    menu.handleInput(event, cursor);
    // Leave acts only on a press with a callback set, and the menu has already seen the event.
    if (event.type == sf::Event::MouseButtonPressed && menu.leaveButton.isClicked(cursor.x, cursor.y) &&
        menu.leaveButton.callback) {
        menu.leaveButton.callback();
        AudioManager::getInstance()->playSound("deploy_leave_1.wav");
        StateManager::getInstance()->setGameState(Qor::MAIN_MENU, true, true);
    }
    return EventOutcome::Continue;
}

void SetupState::draw(sf::RenderTarget& target)
{
    menu.draw(target);
}
