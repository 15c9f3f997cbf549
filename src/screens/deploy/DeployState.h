#pragma once

#include "screens/StateScreen.h"
#include "screens/deploy/DeployScreen.h"
#include "voyage/MissionHandOver.h"

class CharacterManager;
class ScreenHost;
class Sector;
class SettingsStore;
class Voyage;

// The state DEPLOY: the deployment screen as the app drives it. The sector map hands a mission
// over (handOver) and then requests the state. Once the landing party is deployed the voyage
// holds that mission for the mission screen, which starts it; leaving goes back to the map,
// whose trigger waits 5 s before the same planet hands its mission over again, so the ship can
// fly on.
class DeployState : public StateScreen {
public:
    // The delay before a left mission can trigger again, in seconds.
    static constexpr float kRetriggerDelaySeconds = 5.0f;

    // The voyage (its crew, its sector) outlives the screen.
    DeployState(Voyage& voyage, SettingsStore& settings, ScreenHost& host);

    void handOver(const MissionHandOver& handOver);

    void enter() override;
    void fixedStep() override;
    EventOutcome handleEvent(const sf::Event& event, sf::Vector2f cursor) override;
    void draw(sf::RenderTarget& target) override;
    // The briefing is answered with its own buttons, not set aside.
    bool allowsPauseMenu() const override { return false; }

    DeployScreen& getScreen() { return screen; }

private:
    sf::Vector2f pressPoint(const sf::Event& event, sf::Vector2f cursor) const;

    Voyage& voyage;
    CharacterManager& crew;
    ScreenHost& host;
    Sector& sector;
    DeployScreen screen;
    // The mission start was asked for: later steps before the switch ask nothing more.
    bool launched = false;
};
