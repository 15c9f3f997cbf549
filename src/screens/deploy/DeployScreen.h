#pragma once

#include "crew/CardDragAndDrop.h"
#include "crew/ScaledCrewCardDrawing.h"
#include "platform/Clock.h"
#include "presentation/widgets/Button.h"
#include "presentation/widgets/Tooltip.h"
#include "screens/TitleTab.h"
#include "voyage/MissionHandOver.h"

#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Window/Event.hpp>

#include <cstdint>
#include <functional>
#include <random>
#include <string>

class CharacterManager;
class CrewCardDrawing;
class Mission;
class SettingsStore;

// The screen between a mission's trigger on the sector map and the mission itself. Two views:
// the briefing (the mission's picture and text, with the button to go on) and the seats (the
// crew cards, the shuttle's seats with the three role seats, the details of the card picked up
// and the deploy button).
//
// The sector map hands a mission over with setMission; the screen then opens on the briefing.
// Deploying fills the crew manager's landing party and its roles and sets `deployed`; the leave
// button sets `leaveRequested`. Whoever drives the screen acts on both flags.
//
// A pressed button that switches the view is seen pressed for a quarter second first; the
// switch waits on the game's clock and input to the screen waits with it. Main thread only.
class DeployScreen {
public:
    // How long a button that switches the view is shown pressed.
    static constexpr std::int64_t kPressShowMicroseconds = 250000;

    DeployScreen(CharacterManager& crew, SettingsStore& settings);
    ~DeployScreen();
    DeployScreen(const DeployScreen&) = delete;
    DeployScreen& operator=(const DeployScreen&) = delete;

    // Prepares the screen for one mission: mission music, the briefing view, an empty shuttle,
    // every card at home, the picture (the ship's when the mission's will not load) and the
    // briefing text.
    void setMission(const MissionHandOver& handOver);
    // Buttons and tooltips back to their starting look (entering the screen, switching views).
    void resetButtons();
    // One fixed step: seat platforms, the count, a finished drop, the proceed button of a
    // mission without a landing party, and the ready rule.
    void update();
    // One event; `point` is where it happened in design units.
    void handleEvent(const sf::Event& event, sf::Vector2f point);
    void draw(sf::RenderTarget& target);
    // Turns the seats into the landing party (or takes the whole crew) and sets `deployed`.
    void deploy();

    // Seeds the role draw (tests).
    void seedRandom(std::uint32_t seed) { rng.seed(seed); }

    Mission* getMission() const { return mission; }
    bool isSeatView() const { return seatView; }
    bool isReady() const { return ready; }
    bool showsPictureOfShip() const { return useShipPicture; }
    std::string seatCountString() const;
    const std::vector<positionObject>& seats() const { return drag.seats; }
    const std::string& briefing() const { return briefingText; }
    // Where the briefing text and the shown view's heading are drawn, in design units.
    sf::FloatRect briefingTextBox() const;
    sf::FloatRect headingBox() const;
    // The seat count and the plate it stands on, the planet's name and its marker (design units).
    int seatCountTextId() const { return seatCountText; }
    sf::FloatRect planetNameBox() const;
    sf::FloatRect planetMarkerBox() const { return planetBase.getGlobalBounds(); }
    sf::FloatRect pictureFrameBox() const { return pictureFrame.getGlobalBounds(); }
    sf::FloatRect landingPartyPanelBox() const { return landingPartyPanel.getGlobalBounds(); }
    int briefingTextId() const { return briefingRichText; }

    bool leaveRequested = false;
    bool deployed = false;
    bool noProgress = false;

    Button deployButton;
    Button leaveButton;
    Button detailsButton;
    Button crewButton;
    Tooltip leaderTooltip;
    Tooltip engineerTooltip;
    Tooltip medicTooltip;

private:
    void buildTexts();
    void setUpTooltips();
    void layOutPicture(const MissionHandOver& handOver);
    void layOutSeats();
    void buildBriefing();
    void showTexture(Button& button, const std::string& key, sf::Color colour);
    void updateSeatPlatforms();
    void updateReadyRule();
    void updateTooltips(sf::Vector2f point);
    void press(sf::Vector2f point);
    void switchViewAfterPress(bool toSeatView);
    void finishPendingSwitch();
    void printBriefing() const;
    bool offersCrewButton() const;
    void drawSeatView(sf::RenderTarget& target);
    void drawBriefingView(sf::RenderTarget& target);
    void drawSeats(sf::RenderTarget& target);
    CrewCardDrawing& cards();

    CharacterManager& crew;
    SettingsStore& settings;
    CardDragAndDrop drag;
    ScaledCrewCardDrawing cardDrawing;

    sf::Sprite briefingBackground;
    sf::Sprite deployBackground;
    sf::Sprite missionPicture;
    sf::Sprite pictureFrame;
    sf::Sprite briefingPanel;
    sf::Sprite crewPanel;
    sf::Sprite stripes;
    sf::Sprite landingPartyPanel;
    sf::Sprite infoPanel;
    sf::Sprite experiencePanel;
    sf::Sprite detailsPlatform;
    sf::Sprite crewButtonPanel;
    sf::Sprite leaveButtonPanel;
    sf::Sprite deployPanel;
    sf::Sprite readyText;
    sf::Sprite planetBase;
    sf::Sprite detailsButtonPanel;
    TitleTab briefingTab{"BRIEFING"};
    TitleTab deployTab{"DEPLOY PHASE"};
    int notEnoughCrewText = -1;
    int planetNameText = -1;
    int seatCountText = -1;
    int briefingRichText = -1;
    bool useShipPicture = false;
    std::string briefingText;
    std::string crewButtonDownKey;
    std::mt19937 rng;
    Mission* mission = nullptr;
    bool ready = false;
    bool seatView = false;

    // A view switch waiting for its pressed button to be seen.
    bool switchPending = false;
    bool switchToSeatView = false;
    GameClock pressClock;
};
