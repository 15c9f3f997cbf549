/*
 * Builds the ship and handles its state changes outside the per-step rules: placement and
 * destination, resets, the resource adjustments scripts call, the upgrade log and the mission
 * markers. The constructor keeps each starting figure in a const construction field.
 * resetToConstruction restores those figures, and beginNewGame then overrides some of them for the
 * crew's size. Integer resources change through ShipRules::saturatingAdd, so a script figure of
 * any size holds at the int32 ends. Markers added by scripts are stored under the world lock, and
 * their labels are made on the main thread.
 */
#include "voyage/Ship.h"

#include "core/MainThreadQueue.h"
#include "missions/WorldLock.h"
#include "voyage/ShipRules.h"
#include "voyage/ShipSurroundings.h"

#include <cmath>
#include <memory>
#include <utility>

// markerFrames lists five keys with the last repeated, so animate, cycling over its size, shows
// that picture for two of every five marker frames.
Ship::Ship(std::string idleTexture, std::array<std::string, 3> movingFrames,
           std::array<std::string, 3> idleFrames, int health, int shields, float engineSpeed, int fuel,
           float sensors, int food)
    : movingFrames(std::move(movingFrames)),
      idleFrames(std::move(idleFrames)),
      markerFrames{"mapscreen/travel_location3.png", "mapscreen/travel_location2.png",
                   "mapscreen/travel_location1.png", "mapscreen/travel_location0.png",
                   "mapscreen/travel_location0.png"},
      health(health),
      shields(shields),
      food(food),
      engineSpeed(engineSpeed),
      baseEngineSpeed(engineSpeed),
      fuel(fuel),
      sensors(sensors),
      baseSensors(sensors),
      idleTexture(std::move(idleTexture)),
      constructionHealth(health),
      constructionShields(shields),
      constructionEngineSpeed(engineSpeed),
      constructionFuel(fuel),
      constructionSensors(sensors),
      constructionFood(food),
      lifeToken(std::make_shared<int>(0))
{
    shownTexture = this->idleTexture;
    sprite.setOrigin(22.0f, 20.0f);
    sprite.setPosition(25.0f, 25.0f);
    position = sprite.getPosition();
    destinationMarker.setOrigin(10.0f, 10.0f);
    // The marker waits at (-50, -50) until tween moves it onto a destination.
    destinationMarker.setPosition(-50.0f, -50.0f);
}

Ship::~Ship() = default;

void Ship::setStatistics(ShipStatistics* newStatistics) { statistics = newStatistics; }

void Ship::setSurroundings(ShipSurroundings* newSurroundings) { surroundings = newSurroundings; }

void Ship::attachThreads(WorldMutex* newWorldMutex, MainThreadQueue* newMainThread)
{
    worldMutex = newWorldMutex;
    mainThread = newMainThread;
}

void Ship::tween(sf::Vector2f newDestination, float /*speed*/)
{
    moving = true;
    destination = newDestination;
    destinationMarker.setPosition(newDestination);
}

void Ship::moveShip(sf::Vector2f newDestination) { tween(newDestination, getEngineSpeed()); }

// position is the exact float location that movement advances, and the turn flags are cleared so
// that a turn begun elsewhere does not resume from here.
void Ship::setPosition(sf::Vector2f newPosition)
{
    sprite.setPosition(newPosition);
    position = newPosition;
    moving = false;
    turning = false;
    turnHeld = false;
    turnHoldUsed = false;
    shownTexture = idleTexture;
}

void Ship::rotateShip(float degrees) { sprite.setRotation(degrees); }

sf::Vector2f Ship::getPosition() const { return sprite.getPosition(); }

float Ship::getRotation() const { return sprite.getRotation(); }

float Ship::getDistanceToDest() const
{
    const sf::Vector2f gap = destination - position;
    return std::sqrt(gap.x * gap.x + gap.y * gap.y);
}

void Ship::resetToConstruction()
{
    health = constructionHealth;
    shields = constructionShields;
    food = constructionFood;
    fuel = constructionFuel;
    engineSpeed = baseEngineSpeed = constructionEngineSpeed;
    sensors = baseSensors = constructionSensors;
    // Counters restart at 1, the value before their first tick. daysWithoutFood -1 means fed, so
    // the first missed meal makes it 0, which is a starvation day.
    fuelCounter = foodCounter = randomCounter = 1;
    daysWithoutFood = -1;
    starving = randomEventDue = false;
    speedFactor = 1.0f;
    jumpDays = 0.0f;
    moving = turning = turnHeld = turnHoldUsed = jumping = false;
    targetAngle = turnTime = turnRate = jumpSpeed = 0.0f;
    notifyCounter = 0;
    showLabel = false;
    shownTexture = idleTexture;
}

void Ship::beginNewGame(int seatCount)
{
    resetToConstruction();
    food = 0;
    fuel = 0;
    jumpCount = 0;
    upgradeLog.clear();
    unseenUpgrades = false;
    // Four seats get 10 food and 20 fuel; any other count gets 5 per seat of each, e.g. 3 seats
    // give 15 and 15 with sensors 1.5. Food and fuel are zeroed first so the adjustments set them
    // exactly.
    const int supplies = seatCount == 4 ? 10 : 5 * seatCount;
    adjustFood(supplies);
    adjustFuel(seatCount == 4 ? 20 : supplies);
    sensors = baseSensors = static_cast<float>(seatCount) / 2.0f;
    engineSpeed = baseEngineSpeed = 0.05f;
}

int Ship::getHealth() { return health; }

float Ship::getSensors() { return sensors; }

int Ship::getShields() { return shields; }

float Ship::getEngineSpeed() { return engineSpeed * speedFactor; }

int Ship::getFood() { return food; }

int Ship::getFuel() { return fuel; }

int Ship::getDaysWithoutFood() { return daysWithoutFood; }

void Ship::adjustFood(int delta)
{
    // A negative count only records missed meals, so the first gain starts from 0 and clears the
    // hunger count: food -3 with +5 gives 5.
    if (food < 0 && delta > 0) {
        food = 0;
        daysWithoutFood = -1;
    }
    food = ShipRules::saturatingAdd(food, delta);
}

void Ship::adjustFuel(int delta) { fuel = ShipRules::saturatingAdd(fuel, delta); }

void Ship::adjustHealth(int delta) { health = ShipRules::saturatingAdd(health, delta); }

void Ship::adjustShields(int delta) { shields = ShipRules::saturatingAdd(shields, delta); }

void Ship::adjustSensors(float delta, const std::string& reason)
{
    // Clamped to 2..7; the log records the requested delta, even where the clamp applied less of
    // it.
    sensors = ShipRules::clampSensors(sensors + delta);
    if (!reason.empty() && delta != 0.0f) {
        addUpgradeLogMessage("Sensor", reason, delta);
    }
}

void Ship::adjustEngineSpeed(float delta, const std::string& reason)
{
    engineSpeed = ShipRules::clampEngineSpeed(engineSpeed + delta);
    if (!reason.empty() && delta != 0.0f) {
        addUpgradeLogMessage("Engine", reason, delta);
    }
}

void Ship::addUpgradeLogMessage(const std::string& system, const std::string& reason, float delta)
{
    // With delta -0.5 at jump 2 and no mission this gives "Sensor downgrade - Jump 2: " followed
    // by the reason; a mission name, unless it is empty or "null", goes after the jump number.
    std::string line = system + " " + (delta > 0.0f ? "upgrade - " : "downgrade - ") + "Jump " +
                       std::to_string(jumpCount);
    const std::string mission = surroundings ? surroundings->currentMissionName() : std::string();
    if (!mission.empty() && mission != "null") {
        line += ", " + mission;
    }
    line += ": " + reason;
    upgradeLog.push_back(std::move(line));
    unseenUpgrades = true;
}

void Ship::addMissionMarker(const std::string& name)
{
    // Scripts call this off the main thread, so the list is changed under the world mutex; the
    // marker sits 12 units up and left of the ship's float position.
    WorldLock lock(worldMutex);
    missionMarkers.emplace_back(name, position - sf::Vector2f(12.0f, 12.0f));
    if (!mainThread) {
        return; // the label is made at the next draw
    }
    // The label needs the text registry, which only the main thread touches.
    std::weak_ptr<int> alive = lifeToken;
    WorldMutex* mutex = worldMutex;
    mainThread->post([this, alive, mutex] {
        if (alive.expired()) {
            return;
        }
        WorldLock labelLock(mutex);
        makeMissionMarkerLabels();
    });
}

void Ship::clearMissionMarkers()
{
    // Each label is removed while its marker still exists, before the list is emptied.
    for (MissionMarkerObject& marker : missionMarkers) {
        marker.removeLabel();
    }
    missionMarkers.clear();
}

void Ship::makeMissionMarkerLabels()
{
    for (MissionMarkerObject& marker : missionMarkers) {
        marker.makeLabel();
    }
}
