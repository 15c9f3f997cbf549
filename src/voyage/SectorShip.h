#pragma once

#include <SFML/System/Vector2.hpp>

#include <cstdint>

// What the sector map asks of the player's ship: it moves it each step, reads where it is and
// what its sensors reach, slows it in asteroid fields, stops it when a mission begins, acts on
// the events its own step raised, and places it in each new sector. The player's ship answers
// through PlayerShipOnSector.
class SectorShip {
public:
    virtual ~SectorShip() = default;

    // One step of flight and animation; elapsed time in microseconds.
    virtual void update(int elapsedMicroseconds) = 0;
    virtual sf::Vector2f getPosition() const = 0;
    virtual float getSensors() const = 0;
    virtual bool isTurning() const = 0;
    virtual float getDistanceToDest() const = 0;
    // Stands the ship at `position`, stopped (no leg, no turn, idle picture).
    virtual void setPosition(sf::Vector2f position) = 0;
    // 0.5 over an asteroid field, else 1.
    virtual void setSpeedFactor(float factor) = 0;
    // Hides the destination marker off the map.
    virtual void parkDestinationMarker() = 0;
    // Takes the markers scripts pinned on the previous sector off the map.
    virtual void clearMissionMarkers() = 0;

    // The events the ship's own step raises for the map to act on.
    virtual bool randomEventDue() const = 0;
    virtual void clearRandomEventDue() = 0;
    virtual bool starving() const = 0;
    virtual void clearStarving() = 0;

    virtual int getFood() const = 0;
    virtual int getFuel() const = 0;
    virtual float getEngineSpeed() const = 0; // the engine's own speed, not slowed by a field
    virtual float getBaseEngineSpeed() const = 0;
    virtual float getBaseSensors() const = 0;
    virtual std::uint32_t getJumpCount() const = 0;
    // A new sector was entered.
    virtual void countJump() = 0;

    // Stops the ship where it stands.
    void stop() { setPosition(getPosition()); }
};
