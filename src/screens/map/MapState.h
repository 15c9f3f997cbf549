#pragma once

#include "screens/StateScreen.h"
#include "voyage/PlayerShipOnSector.h"
#include "voyage/Sector.h"
#include "voyage/SectorSurroundings.h"

class BaseMissionManager;
class CharacterManager;
class Player;
class ScreenHost;

// The state SECTOR: the one sector of the voyage, with the player's ship flying over it, and
// what the sector asks of the game around it (the deployment screen's hand-over, the clock and
// the recap popup, the crew count). Entering SECTOR with setup begins a fresh sector and saves
// the voyage; a later setup (back from the settings) resumes the map as it was.
class MapState : public StateScreen, public SectorSurroundings {
public:
    MapState(ScreenHost& host, Player& player, BaseMissionManager& missions, CharacterManager& crew);
    ~MapState() override;
    MapState(const MapState&) = delete;
    MapState& operator=(const MapState&) = delete;

    Sector& getSector() { return sector; }

    // StateScreen
    void enter() override;
    void fixedStep() override;
    EventOutcome handleEvent(const sf::Event& event, sf::Vector2f cursor) override;
    void draw(sf::RenderTarget& target) override;

    // SectorSurroundings
    void setMission(const MissionHandOver& handOver) override;
    int activeCrewCount() override;

private:
    ScreenHost& host;
    Player& player;
    CharacterManager& crew;
    PlayerShipOnSector shipOnSector;
    Sector sector;
};
