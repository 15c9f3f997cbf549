/*
 * Adapts the game's Ship to the SectorShip interface that the sector map drives. It holds a
 * reference to the ship and forwards every call to it.
 */
#pragma once

#include "voyage/SectorShip.h"

// A forward declaration is enough because only a reference is stored.
class Ship;

// The player's ship as the sector map drives it.
class PlayerShipOnSector : public SectorShip {
public:
    // Only the reference is kept, so the Ship must outlive this wrapper.
    explicit PlayerShipOnSector(Ship& ship) : ship(ship) {}

    void update(int elapsedMicroseconds) override;
    sf::Vector2f getPosition() const override;
    float getSensors() const override;
    bool isTurning() const override;
    float getDistanceToDest() const override;
    void setPosition(sf::Vector2f position) override;
    void setSpeedFactor(float factor) override;
    void parkDestinationMarker() override;
    void clearMissionMarkers() override;
    bool randomEventDue() const override;
    void clearRandomEventDue() override;
    bool starving() const override;
    void clearStarving() override;
    int getFood() const override;
    int getFuel() const override;
    float getEngineSpeed() const override;
    float getBaseEngineSpeed() const override;
    float getBaseSensors() const override;
    std::uint32_t getJumpCount() const override;
    void countJump() override;

private:
    // The shared ship, which the map's calls change directly.
    Ship& ship;
};
