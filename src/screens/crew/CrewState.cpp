/*
 * Drives one CrewScreen in either of its two kinds. enter resets the screen and, for GameOver,
 * saves the profile at once. handleEvent passes pointer moves and left presses to the screen.
 * leave chooses the next state and what to save according to the kind.
 */
#include "screens/crew/CrewState.h"

#include "core/StateManager.h"
#include "crew/CharacterManager.h"
#include "missions/MissionManager.h"
#include "presentation/views/SharedViews.h"
#include "screens/ScreenHost.h"
#include "voyage/Voyage.h"

CrewState::CrewState(Kind kind, Voyage& voyage, ScreenHost& host)
    : kind(kind), voyage(voyage), crew(voyage.getCrew()), host(host), screen(crew)
{
}

void CrewState::enter()
{
    screen.enter();
    if (kind == Kind::GameOver) {
        // The last mission's figures reach the profile now, not only when the player leaves
        // this screen: closing the window here must not lose them.
        voyage.saveProfile();
    }
}

void CrewState::fixedStep()
{
    crew.removeDeadChars();
    crew.advanceBlink();
}

StateScreen::EventOutcome CrewState::handleEvent(const sf::Event& event, sf::Vector2f cursor)
{
    // Moves use the cursor the caller passes in, while presses are mapped from pixels through
    // mainView.
    if (event.type == sf::Event::MouseMoved) {
        screen.pointerMoved(cursor);
        return EventOutcome::Continue;
    }
    if (event.type != sf::Event::MouseButtonPressed || event.mouseButton.button != sf::Mouse::Left) {
        return EventOutcome::Continue;
    }
    const sf::Vector2f point = host.getWindow().mapPixelToCoords({event.mouseButton.x, event.mouseButton.y},
                                                                 SharedViews::getInstance().mainView);
    if (screen.pressLeave(point)) {
        leave();
    }
    screen.press(point);
    return EventOutcome::Continue;
}

void CrewState::leave()
{
    StateManager* states = StateManager::getInstance();
    // From the map, the voyage itself is saved along with the profile.
    if (kind == Kind::FromMap) {
        states->setGameState(Qor::SECTOR, false, true);
        voyage.save();
        voyage.saveProfile();
        return;
    }
    voyage.saveProfile();
    // The profile, already saved on entry, is saved again here. hasEndScreen then chooses between
    // the ending's picture and the credits.
    states->setGameState(voyage.getMissionManager().hasEndScreen ? Qor::END_SCREEN : Qor::CREDITS, true, true);
}

void CrewState::draw(sf::RenderTarget& target)
{
    screen.draw(target);
}
