/*
 * Drives the deployment screen as the DEPLOY game state. handOver gives the screen its mission and
 * clears the launch flag, and enter resets the buttons and places the crew cards. Each fixed step
 * removes dead characters and updates the screen; the first step that finds the party deployed
 * starts the mission on the voyage and switches to the mission state. A leave request restarts the
 * sector's mission clock with the retrigger delay, stops the mission music and returns to the
 * sector map.
 */
#include "screens/deploy/DeployState.h"

#include "core/StateManager.h"
#include "crew/CharacterManager.h"
#include "crew/CrewLayout.h"
#include "presentation/resources/AudioManager.h"
#include "presentation/views/SharedViews.h"
#include "screens/ScreenHost.h"
#include "voyage/Sector.h"
#include "voyage/Voyage.h"

DeployState::DeployState(Voyage& voyage, SettingsStore& settings, ScreenHost& host)
    : voyage(voyage), crew(voyage.getCrew()), host(host), sector(voyage.getSector()), screen(crew, settings)
{
}

void DeployState::handOver(const MissionHandOver& handOver)
{
    screen.setMission(handOver);
    launched = false;
}

void DeployState::enter()
{
    screen.resetButtons();
    crew.anyUnseenMementos = false;
    CrewLayout::setPosition(crew, 40, 57, 4, 0, true);
}

void DeployState::fixedStep()
{
    crew.removeDeadChars();
    screen.update();
    // `launched` keeps later steps, before the state switch takes effect, from starting the
    // mission again.
    if (screen.deployed && !launched) {
        launched = true;
        voyage.startMission(screen.getMission(), screen.noProgress);
        StateManager::getInstance()->setGameState(Qor::MISSION, true, true);
    }
}

// Presses and releases use the window's own pixel position mapped through the main view; other
// events keep the cursor given.
sf::Vector2f DeployState::pressPoint(const sf::Event& event, sf::Vector2f cursor) const
{
    if (event.type != sf::Event::MouseButtonPressed && event.type != sf::Event::MouseButtonReleased) {
        return cursor;
    }
    // A click is where the press itself happened, even when no motion was seen before it.
    return host.getWindow().mapPixelToCoords({event.mouseButton.x, event.mouseButton.y},
                                             SharedViews::getInstance().mainView);
}

StateScreen::EventOutcome DeployState::handleEvent(const sf::Event& event, sf::Vector2f cursor)
{
    screen.handleEvent(event, pressPoint(event, cursor));
    if (screen.leaveRequested) {
        screen.leaveRequested = false;
        sector.missionClock.restart();
        sector.missionDelay = kRetriggerDelaySeconds;
        // The voyage's music comes back with the map.
        AudioManager::getInstance()->stopMissionMusic();
        StateManager::getInstance()->setGameState(Qor::SECTOR, false, true);
    }
    return EventOutcome::Continue;
}

void DeployState::draw(sf::RenderTarget& target)
{
    screen.draw(target);
}
