#pragma once

#include "screens/StateScreen.h"
#include "screens/mission/MissionScreen.h"
#include "voyage/Voyage.h"

#include <functional>
#include <memory>
#include <string>

class CharacterManager;
class CrewCardDrawing;
class Mission;
class ScreenHost;
class SettingsStore;

// The state MISSION: the mission screen with the landing party's cards over the voyage's mission
// manager and script host.
//
// Entering MISSION with setup starts the mission the voyage holds for it (once; a later
// setup, such as a return from the settings, resumes the screen as it was); the settings screen's
// font choice is shut while a mission is on screen, since the mission's lines are laid out in
// the font they were made with. Once the leave button's sequence has run, the next fixed step
// leaves: the dead move out of the roster and the game goes to the sector map (the mission music
// gives way to the voyage's), or, after a game-ending mission, to the game-over crew screen:
// the voyage is over, and a lost game takes the living crew with it.
//
// The mission's save is the voyage's: the game asks it once the script that requested it has
// ended.
class MissionState : public StateScreen {
public:
    // The voyage owns the mission manager and the script host; it outlives the screen.
    MissionState(Voyage& voyage, SettingsStore& settings, ScreenHost& host);
    ~MissionState() override;
    MissionState(const MissionState&) = delete;
    MissionState& operator=(const MissionState&) = delete;

    // The pause menu leaves for the title: the mission is abandoned and its script stopped.
    void abandon();
    // Runs as a mission that did not end the game gives way to the sector map (the map brings
    // its recap up to date).
    void setReturnToMap(std::function<void()> beforeReturn) { returnToMap = std::move(beforeReturn); }

    void enter() override;
    // Steps the mission's text (and leaves once the leave button's sequence has run).
    void fixedStep() override;
    void stepUnderOverlay() override;
    EventOutcome handleEvent(const sf::Event& event, sf::Vector2f cursor) override;
    void draw(sf::RenderTarget& target) override;
    void windowResized() override;
    // Not while the leave button is down: the mission is being left.
    bool allowsPauseMenu() const override;

    MissionScreen& getScreen() { return screen; }

private:
    void setUpMission(Mission& mission, bool noProgress);
    void leave();
    void applyTextModeChange();
    static void enableFontChoice(bool enabled);
    void drawParty(sf::RenderTarget& target);

    Voyage& voyage;
    CharacterManager& crew;
    SettingsStore& settings;
    ScreenHost& host;
    CrewForMissions& crewAdapter;
    MissionManager& missions;
    LuaManager& lua;
    MissionScreen screen;
    std::unique_ptr<CrewCardDrawing> cards;
    float cardScale = 0;
    std::function<void()> returnToMap;
};
