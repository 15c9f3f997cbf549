#pragma once

#include "screens/StateScreen.h"
#include "screens/crew/CrewScreen.h"

class CharacterManager;
class ScreenHost;
class Voyage;

// The crew screen as the app drives it, in one of its two states: CREW_SCREEN, opened from the
// sector map, whose leave button goes back to the map and saves the voyage; GAME_OVER_CREW, shown
// after a game-ending mission, whose leave button goes on to the ending's picture (or to the
// credits when the ending named none), keeping the profile's figures.
class CrewState : public StateScreen {
public:
    enum class Kind { FromMap, GameOver };

    // The voyage (its crew, its missions, its saves) outlives the screen.
    CrewState(Kind kind, Voyage& voyage, ScreenHost& host);

    void enter() override;
    void fixedStep() override;
    EventOutcome handleEvent(const sf::Event& event, sf::Vector2f cursor) override;
    void draw(sf::RenderTarget& target) override;

    CrewScreen& getScreen() { return screen; }

private:
    void leave();

    Kind kind;
    Voyage& voyage;
    CharacterManager& crew;
    ScreenHost& host;
    CrewScreen screen;
};
