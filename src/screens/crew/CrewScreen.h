#pragma once

#include "crew/ScaledCrewCardDrawing.h"
#include "presentation/widgets/Button.h"
#include "screens/TitleTab.h"
#include "screens/crew/CrewScreenSelection.h"

#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Sprite.hpp>

class CharacterManager;
class CrewCardDrawing;

// The crew screen: every crew member of the voyage as a card, the living and then the dead, the
// details of the member picked out and that member's mementos, twenty to a page behind two
// arrows. Shown from the sector map and after a game-ending mission; the state that shows it
// decides where its leave button goes. Main thread only.
class CrewScreen {
public:
    // How long a page arrow that can still be pressed is seen pressed.
    static constexpr int kArrowPressMilliseconds = 500;

    explicit CrewScreen(CharacterManager& crew);
    ~CrewScreen();
    CrewScreen(const CrewScreen&) = delete;
    CrewScreen& operator=(const CrewScreen&) = delete;

    // Entering the screen: the cards laid out, nobody selected, both arrows shut, leave up.
    void enter();
    // A left press at `point` (design units) that did not leave: an arrow turns the page, a card
    // is selected, and a press on empty space (outside the memento area) clears the selection.
    void press(sf::Vector2f point);
    // The pointer moved: the memento under it is described.
    void pointerMoved(sf::Vector2f point);
    // Whether `point` is on the usable leave button; the press shows it pressed.
    bool pressLeave(sf::Vector2f point);
    void draw(sf::RenderTarget& target);

    CrewScreenSelection& getSelection() { return selection; }
    Button prevMementoButton;
    Button nextMementoButton;
    Button leaveButton;
    TitleTab titleTab{"CREW MANIFEST"};

private:
    bool inMementoArea(sf::Vector2f point) const;
    void turnPage(bool next);
    // Each arrow's look follows whether it leads anywhere.
    void refreshArrows();
    CrewCardDrawing& cards();

    CharacterManager& crew;
    CrewScreenSelection selection;
    ScaledCrewCardDrawing cardDrawing;

    sf::Sprite crewScreenBackground;
    sf::Sprite mementoBackground;
    sf::Sprite crewPanel;
    sf::Sprite infoPanel;
    sf::Sprite detailsPlatform;
    sf::Sprite mementoPanel;
    sf::Sprite leaveButtonPanel;
};
