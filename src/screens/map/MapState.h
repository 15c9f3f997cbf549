#pragma once

#include "screens/StateScreen.h"
#include "screens/map/KeyboardCursor.h"
#include "voyage/LightJump.h"
#include "screens/map/MapHud.h"
#include "voyage/Sector.h"
#include "voyage/SectorSurroundings.h"

#include <functional>
#include <memory>

class BaseMissionManager;
class CharacterManager;
class Player;
class ScreenHost;
class SectorView;
class Voyage;

// The state SECTOR: the voyage's one sector with the player's ship flying over it, the HUD over
// both, and what the sector asks of the screen (the deployment screen's hand-over, the clock,
// the recap popup).
//
// Entering SECTOR with setup begins a fresh sector (its recap popup opens) and saves the voyage;
// coming back without setup (from a mission, the settings, the crew screen) resumes the map as
// it was. Each step flies the ship, lifts the fog, triggers missions, runs the light jump and
// the clock; a triggered mission goes to the deployment screen, at once (its briefing's music
// starts in the step that triggered it), through the hand-over the game wires up.
class MapState : public StateScreen, public SectorSurroundings {
public:
    // `shaderWanted`: false for "--no-shader" (the fog is then drawn plainly).
    // The voyage owns the sector and outlives the screen.
    MapState(ScreenHost& host, Voyage& voyage, bool shaderWanted);
    ~MapState() override;
    MapState(const MapState&) = delete;
    MapState& operator=(const MapState&) = delete;

    MapHud& getHud() { return hud; }
    // Where a triggered mission goes (the deployment screen's hand-over).
    void setMissionHandOver(std::function<void(const MissionHandOver&)> deliver)
    {
        missionHandOver = std::move(deliver);
    }
    // The voyage is left (title menu, a new game, a loaded one): a light jump under way is
    // called off, so none of its timers builds a sector afterwards; the view is ready, so a
    // voyage loaded next keeps its fog in the mode the map draws it in.
    void leaveVoyage();
    // The step of a frame in which a popup holds the map still: only the ship button's blink
    // goes on (the ship-systems popup blinks its log button with it).
    void stepUnderPopup();

    // StateScreen
    void enter() override;
    void fixedStep() override;
    EventOutcome handleEvent(const sf::Event& event, sf::Vector2f cursor) override;
    void draw(sf::RenderTarget& target) override;

    // SectorSurroundings
    void setMission(const MissionHandOver& handOver) override;
    void updateClock() override;
    void openSectorRecap(const std::string& jumpLog, const std::string& pointsOfInterest, const std::string& recap,
                         const std::string& lifeSupport) override;

private:
    SectorView& view();
    void beginSector();
    void click(sf::Vector2f point);
    bool pressButton(sf::Vector2f point);
    void pointerMoved(sf::Vector2f point);
    void placeTooltips();
    void steerCursor();
    void stepNotifications();
    void advanceShipBlink();
    void stepHud();
    void showSupplies();

    ScreenHost& host;
    Voyage& voyage;
    Player& player;
    BaseMissionManager& missions;
    CharacterManager& crew;
    const bool shaderWanted;
    Sector& sector;
    // Built on first use: it needs a graphics context and tells the sector its picture counts.
    std::unique_ptr<SectorView> sectorView;
    MapHud hud;
    LightJump lightJump;
    KeyboardCursor keyboardCursor;
    bool crewButtonPressed = false;
    // Cleared while the pointer is outside the window, where no motion reaches the map.
    bool pointerInWindow = true;
    std::function<void(const MissionHandOver&)> missionHandOver;
};
