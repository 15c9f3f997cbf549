/*
 * Forwards each SectorShip call to the wrapped Ship, reading and writing its public members
 * directly. Flags the ship raises stay set until the sector map clears them through the clear
 * calls.
 */
#include "voyage/PlayerShipOnSector.h"

#include "voyage/Ship.h"

// The ship's resources are read here on the main thread inside its fixed step, which holds the
// world mutex that scripts take, so the plain members are read directly.

void PlayerShipOnSector::update(int elapsedMicroseconds) { ship.update(elapsedMicroseconds); }
sf::Vector2f PlayerShipOnSector::getPosition() const { return ship.getPosition(); }
float PlayerShipOnSector::getSensors() const { return ship.sensors; }
bool PlayerShipOnSector::isTurning() const { return ship.turning; }
float PlayerShipOnSector::getDistanceToDest() const { return ship.getDistanceToDest(); }
void PlayerShipOnSector::setPosition(sf::Vector2f position) { ship.setPosition(position); }
void PlayerShipOnSector::setSpeedFactor(float factor) { ship.speedFactor = factor; }
// The marker is moved to (-50, -50) rather than removed.
void PlayerShipOnSector::parkDestinationMarker() { ship.destinationMarker.setPosition(-50.0f, -50.0f); }
void PlayerShipOnSector::clearMissionMarkers() { ship.clearMissionMarkers(); }
bool PlayerShipOnSector::randomEventDue() const { return ship.randomEventDue; }
// Only this call lowers the flag, so it stays due until the caller clears it.
void PlayerShipOnSector::clearRandomEventDue() { ship.randomEventDue = false; }
bool PlayerShipOnSector::starving() const { return ship.starving; }
void PlayerShipOnSector::clearStarving() { ship.starving = false; }
int PlayerShipOnSector::getFood() const { return ship.food; }
int PlayerShipOnSector::getFuel() const { return ship.fuel; }
float PlayerShipOnSector::getEngineSpeed() const { return ship.engineSpeed; }
float PlayerShipOnSector::getBaseEngineSpeed() const { return ship.baseEngineSpeed; }
float PlayerShipOnSector::getBaseSensors() const { return ship.baseSensors; }
// The count is unsigned here, while Player::jumpCount converts the same field to int.
std::uint32_t PlayerShipOnSector::getJumpCount() const { return ship.jumpCount; }
// This raises only the ship's counter. The lifetime totalJumpsMade grows separately through
// Player::addJumps.
void PlayerShipOnSector::countJump() { ship.jumpCount += 1; }
