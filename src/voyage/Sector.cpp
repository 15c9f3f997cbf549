/*
 * The runtime side of the sector map. The constructor seeds the generator from the steady clock.
 * The asteroid counts re-resolve pictures from draws already stored in the tiles. The recap texts
 * are rebuilt from campaign and ship figures and opened through SectorSurroundings, and
 * clearGrid() and hover tracking act on the tile list.
 */
#include "missions/MissionCampaign.h"
#include "voyage/Sector.h"

#include "missions/BaseMissionManager.h"
#include "platform/LoggerManager.h"
#include "voyage/SectorRecap.h"
#include "voyage/SectorShip.h"
#include "voyage/SectorSurroundings.h"

#include <chrono>

namespace {

std::uint64_t steadyTicks()
{
    return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

} // namespace

Sector::Sector(BaseMissionManager& missionManager, SectorShip& ship, SectorSurroundings& surroundings)
    : missionManager(missionManager), ship(ship), surroundings(surroundings)
{
    const std::uint64_t ticks = steadyTicks();
    // Only the low 32 bits of the tick count seed the generator; generate() reseeds it from the
    // sector's own seed.
    rng.seed(static_cast<std::uint32_t>(ticks));
    getStarlog() << "Realigning space dust [" << ticks << "]" << std::endl;
}

std::uint32_t Sector::freshSeed() { return static_cast<std::uint32_t>(steadyTicks()); }

void Sector::setAsteroidPictureCounts(int background, int foreground)
{
    // Negative counts become 0, which showAsteroidPictures() turns into no picture.
    asteroidBgCount = background > 0 ? background : 0;
    asteroidFgCount = foreground > 0 ? foreground : 0;
    // A sector laid out before the pictures were counted (a saved one restored before the map
    // was first shown) gets its pictures now, the ones its seed picked.
    for (Tile& tile : tiles) {
        // tileSpeed 1 marks the cells generateTileTypes() made asteroid fields. Their stored draws
        // are reused, so no generator value is consumed here.
        if (tile.tileSpeed == 1) showAsteroidPictures(tile);
    }
}

float Sector::Distance(sf::Vector2f point) const { return FogOfWar::distance(ship.getPosition(), point); }

bool Sector::showsCompletedMarker(const Tile& tile) { return tile.mission != nullptr && tile.mission->isCompleted; }

void Sector::updateSectorMessage(bool newJump)
{
    recapText = SectorRecap::recap(missionManager.getCampaign().storyMissions, missionManager.getNextStoryOrder());

    int planets = 0;
    // planets counts every mission cell and visited only those whose mission is completed; a
    // mission cell without a mission counts as not visited.
    int visited = 0;
    for (const Tile& tile : tiles) {
        if (!tile.isMission) continue;
        ++planets;
        if (tile.mission != nullptr && tile.mission->isCompleted) ++visited;
    }
    pointsOfInterestText = SectorRecap::pointsOfInterest(seed, planets, visited);

    if (newJump || jumpLog.empty()) {
        jumpLog = SectorRecap::jumpLog(ship.getJumpCount());
    }

    SectorRecap::LifeSupport figures;
    figures.activeCrew = surroundings.activeCrewCount();
    figures.food = ship.getFood();
    figures.fuel = ship.getFuel();
    figures.engineSpeed = ship.getEngineSpeed();
    figures.baseEngineSpeed = ship.getBaseEngineSpeed();
    figures.sensors = ship.getSensors();
    figures.baseSensors = ship.getBaseSensors();
    lifeSupportText = SectorRecap::lifeSupport(figures);
}

void Sector::displaySectorMessage()
{
    surroundings.openSectorRecap(jumpLog, pointsOfInterestText, recapText, lifeSupportText);
}

void Sector::displayCurrentSectorMessage()
{
    updateSectorMessage(false);
    displaySectorMessage();
}

void Sector::clearGrid()
{
    tiles.clear();
    // The version bump tells the map screen that its pictures no longer match the tiles.
    ++layoutVersion;
}

void Sector::onMouseMoved(float x, float y)
{
    for (Tile& tile : tiles) {
        tile.hover = tile.bounds.contains(x, y);
    }
}
