#pragma once

#include "crew/CardDragAndDrop.h"
#include "presentation/widgets/Button.h"
#include "screens/setup/RandomCrewFill.h"
#include "screens/setup/SetupSeating.h"
#include "screens/TitleTab.h"

#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Window/Event.hpp>

#include <cstdint>
#include <memory>
#include <random>
#include <vector>

class CharacterManager;
class CrewCardDrawing;

// The new-game screen: the player fixes the difficulty (the number of open shuttle seats: 8 easy,
// 6 medium, 4 hard), fills every open seat from the paged list of characters, by dragging cards
// or at random, and starts the run once every open seat is taken. One screen serves every new
// game of a program run; the difficulty chosen last is kept between visits.
//
// The screen owns its pictures, buttons and texts and the shuttle's seats; the cards, the drag
// and drop and the details panel are the crew's. A press of an arrow or of randomize shows the
// button pressed for a quarter second (a timer puts it back) without holding up the frames.
// Main thread only.
class SetupMenu {
public:
    static constexpr int kPerPage = 16;
    // The list's first card (four to a row) and the details panel's name.
    static constexpr int kListX = 41;
    static constexpr int kListY = 67;
    static constexpr float kPressSeconds = 0.25f;

    SetupMenu(CharacterManager& crew, std::uint32_t seed);
    ~SetupMenu();
    SetupMenu(const SetupMenu&) = delete;
    SetupMenu& operator=(const SetupMenu&) = delete;

    // Entering the screen: a fresh list of every character that is not secret, on page one, an
    // empty shuttle at the kept difficulty, the details panel empty, every button up.
    void enter();
    // The state of the list and seats: seat looks, the deploy rule, the difficulty buttons, the
    // page arrows, the counters and the page text. Running it twice changes nothing.
    void update();
    // One fixed step: update, then the crew's drop of a released card.
    void fixedStep();
    // One window event at the logical point `cursor` (any mouse button presses a button).
    void handleInput(const sf::Event& event, sf::Vector2f cursor);
    void draw(sf::RenderTarget& target);

    // Lays the seats out for the difficulty, keeping whoever sits on a seat that stays open.
    void setShuttleSeats();
    // The page arrows' looks for the page shown.
    void calculatePageButtons();
    void seed(std::uint32_t value) { rng.seed(value); }

    // Listed characters (the pool without the secret ones), and their pages: ceil(listed / 16).
    int listedCount() const;
    int pageCount() const;

    // Open seats: 8, 6 or 4.
    int seatCount = 6;
    int page = 0;
    int pageStart = 0;
    bool allSeatsFilled = false;
    // The deploy button was pressed with every open seat taken; the game starts the run.
    bool deployRequested = false;

    Button easyButton, mediumButton, hardButton;
    Button prevPageButton, nextPageButton;
    Button leaveButton, deployButton, randomizeButton;
    int remainingCountText = -1;
    int chosenCountText = -1;
    int shuttleCountText = -1;
    int pageText = -1;

    TitleTab titleTab{"CHARACTER SELECT"};

    CardDragAndDrop& getBoard() { return board; }

private:
    void buildSprites();
    void buildButtons();
    void buildTexts();
    void standCountersOnTheirPanels();
    void turnPage(int direction);
    void randomize();
    void chooseDifficulty(int seats);
    void drawSeats(sf::RenderTarget& target);
    void drawOriginBadges(sf::RenderTarget& target);
    CrewCardDrawing& cardDrawing();

    CharacterManager& crew;
    CardDragAndDrop board;
    SetupSeating seating;
    RandomCrewFill randomFill;
    std::mt19937 rng;
    std::unique_ptr<CrewCardDrawing> drawing;
    float drawingScale = 0.0f;
    // The restore timers of a shown press image (0: none waiting); the step leaves the arrows
    // alone while theirs waits.
    unsigned short arrowPress = 0;
    unsigned short randomizePress = 0;

    sf::Sprite background, libraryPanel, stripes, chosenCrewPanel, infoPanel, difficultyPanel;
    sf::Sprite leavePanel, deployPanel, portraitPlatform, randomizePanel;
    std::vector<sf::Sprite> mediumLocks, easyLocks;
    sf::Sprite mediumTag, easyTag;
};
