#include "screens/map/MapState.h"

#include "core/GameState.h"
#include "core/StateManager.h"
#include "crew/CharacterManager.h"
#include "screens/ScreenHost.h"
#include "voyage/Player.h"

namespace {
constexpr int kStepMicroseconds = 50000;
}

MapState::MapState(ScreenHost& host, Player& player, BaseMissionManager& missions, CharacterManager& crew)
    : host(host), player(player), crew(crew), shipOnSector(player.ship), sector(missions, shipOnSector, *this)
{
}

MapState::~MapState() = default;

void MapState::enter()
{
    sector.generate(Sector::freshSeed(), false);
    host.saveGame();
    host.savePlayer();
}

void MapState::fixedStep()
{
    sector.update(kStepMicroseconds);
    if (sector.deployRequested) {
        StateManager::getInstance()->setGameState(Qor::DEPLOY, true, false);
        shipOnSector.parkDestinationMarker();
        sector.deployRequested = false;
    }
}

StateScreen::EventOutcome MapState::handleEvent(const sf::Event&, sf::Vector2f)
{
    return EventOutcome::Continue;
}

void MapState::draw(sf::RenderTarget&) {}

void MapState::setMission(const MissionHandOver& handOver)
{
    host.handOverMission(handOver);
}

int MapState::activeCrewCount()
{
    int alive = 0;
    for (const Character& member : crew.crewRoster) {
        alive += member.dead ? 0 : 1;
    }
    return alive;
}
