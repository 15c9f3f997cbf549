/*
 * Runs one step of the sector map: the ship flies, the fog clears around it, the tiles react to
 * where it stands, and any event the ship raised may start a mission. A mission starts through
 * handOver, which passes it to the surroundings and raises deployRequested for the map to act on.
 * Every path that hands a mission over stops the ship first.
 */
#include "missions/MissionCampaign.h"
#include "voyage/Sector.h"

#include "missions/BaseMissionManager.h"
#include "platform/LoggerManager.h"
#include "voyage/SectorShip.h"
#include "voyage/SectorSurroundings.h"

void Sector::update(int elapsedMicroseconds)
{
    ship.update(elapsedMicroseconds);
    // The reveal radius grows with the sensors: a sensors value of 2 clears 25 + 24 = 49 units.
    fog.reveal(ship.getPosition(), 25.0f + 12.0f * ship.getSensors());
    stepTiles();
    // Set after stepTiles, from the same position the tiles reacted to.
    lightJumpAvailable = !jumpAreaContains(ship.getPosition()) && !jumping;
    startEventMission();
}

bool Sector::jumpAreaContains(sf::Vector2f point) const
{
    // The area is half-open: the left and top edges are inside it, the right and bottom edges are
    // not.
    return point.x >= jumpArea.left && point.x < jumpArea.left + jumpArea.width && point.y >= jumpArea.top &&
           point.y < jumpArea.top + jumpArea.height;
}

void Sector::handOver(Mission& mission, const std::string& imageKey, bool useShipPicture)
{
    MissionHandOver request;
    request.mission = &mission;
    request.imageKey = imageKey;
    request.useShipPicture = useShipPicture;
    request.noProgress = false;
    surroundings.setMission(request);
    deployRequested = true;
}

void Sector::stepTiles()
{
    const sf::Vector2f position = ship.getPosition();
    // A sensors value of 1 gives a detection reach of 12 + 17 = 29 units.
    const float detection = 12.0f + 17.0f * ship.getSensors();
    for (Tile& tile : tiles) {
        if (tile.bounds.contains(position.x, position.y)) {
            // While the ship turns toward a destination more than one cell (45 units) away, it can
            // fly over a planet without being caught by its mission.
            const bool turningFarOff = ship.isTurning() && ship.getDistanceToDest() > 45.0f;
            if (!jumping && missionClock.elapsedSeconds() > static_cast<double>(missionDelay) &&
                tile.mission != nullptr && !tile.mission->isCompleted && !turningFarOff) {
                ship.stop();
                handOver(*tile.mission, tile.textureName, false);
            }
            // Speed 1 marks an asteroid field, which halves the ship's speed.
            ship.setSpeedFactor(tile.tileSpeed == 1 ? 0.5f : 1.0f);
        }
        if (tile.isMission && !tile.shouldDrawNameText) {
            const sf::Vector2f base = tile.planetPosition();
            const float w = baseMarkerSize.x;
            const float h = baseMarkerSize.y;
            // The four corners of the base marker, plus one point beyond its centre by (8, 12).
            // Once any of them comes within reach, the name flag is set, and this code never
            // clears it.
            const sf::Vector2f points[5] = {{base.x + w / 2 + 8, base.y + h / 2 + 12},
                                            {base.x, base.y},
                                            {base.x + w, base.y},
                                            {base.x, base.y + h},
                                            {base.x + w, base.y + h}};
            for (const sf::Vector2f& point : points) {
                if (Distance(point) < detection) tile.shouldDrawNameText = true;
            }
        }
    }
}

void Sector::startEventMission()
{
    // Only one event is handled per step, in this order: random event, then starvation, then lack
    // of fuel. The fuel check runs only when neither flag is raised.
    if (ship.randomEventDue()) {
        ship.clearRandomEventDue();
        // The flag is already cleared at this point, so with no random missions the event is
        // dropped.
        if (missionManager.getCampaign().randomMissions.empty()) {
            getStarlog() << "No random missions present in assets folder." << std::endl;
            return;
        }
        ship.stop();
        const int index = missionManager.getRandomMission();
        // An index out of range, such as -1, only logs; the ship has already been stopped.
        if (index >= 0 && index < static_cast<int>(missionManager.getCampaign().randomMissions.size())) {
            Mission& mission = missionManager.getCampaign().randomMissions[static_cast<std::size_t>(index)];
            handOver(mission, mission.getDetails("imageFile"), true);
        } else {
            getStarlog() << "A random mission would have occurred here if there were any available." << std::endl;
        }
        return;
    }
    if (ship.starving()) {
        ship.clearStarving();
        // Without the starvation mission there is nothing to brief: the crew goes on hungry.
        if (Mission* starvation = missionManager.getCampaign().eventByFile("starvation.json")) {
            ship.stop();
            // The completion flag is reset so that an event mission finished earlier can run
            // again.
            starvation->isCompleted = false;
            handOver(*starvation, "mapscreen/spaceship_big.png", true);
        }
        return;
    }
    if (ship.getFuel() <= 0) {
        if (Mission* outOfFuel = missionManager.getCampaign().eventByFile("outofgas.json")) {
            ship.stop();
            outOfFuel->isCompleted = false;
            handOver(*outOfFuel, "mapscreen/spaceship_big_dim.png", true);
        }
    }
}
