#pragma once

#include "crew/CrewCardRenderer.h"
#include "crew/CrewDrawPlan.h"

#include <SFML/Graphics/RenderTarget.hpp>

#include <functional>
#include <string>
#include <vector>

class Character;
class CharacterManager;

// The crew's drawing operations for each screen that shows crew cards: what to draw comes from
// CrewDrawPlan (the crew manager's lists, held card, details panel and flash), how each element
// looks from CrewCardRenderer. Main thread only.
class CrewCardDrawing {
public:
    // The platform texture a card stands on instead of the ordinary one, or "" for the ordinary
    // one (during a mission the role holders stand on their role's platform).
    using PlatformChoice = std::function<std::string(const Character&)>;

    // `pixelsPerUnit` as for CrewCardRenderer: build a new drawing when the window's scale
    // changes.
    CrewCardDrawing(CharacterManager& crew, float pixelsPerUnit);

    // A page of at most 16 roster cards from startIndex, the seated cards and the held card (the
    // new-game setup screen, the deployment screen, the character picker).
    void draw(sf::RenderTarget& target, float startIndex);
    // The details panel's texts (and role rows when shown), then draw(). The screen draws the
    // panel's background underneath first.
    void drawInSetup(sf::RenderTarget& target, float startIndex);
    // Every card of the roster followed by the dead, the dead greyed.
    void drawInCrewScreen(sf::RenderTarget& target);
    // The first eight landing-party cards and their names, and the hovered card's details panel.
    void drawInMission(sf::RenderTarget& target, const PlatformChoice& platformOf = {});
    // The portrait of the character whose details are shown (the crew screen, while one is
    // selected); nothing when none is.
    void drawPortrait(sf::RenderTarget& target);

    // For the screens' own crew elements (seats, the memento page) in the same scale.
    CrewCardRenderer& renderer() { return cards; }

private:
    void drawSteps(sf::RenderTarget& target, const std::vector<CrewDrawStep>& steps, const PlatformChoice& platformOf);

    CharacterManager& crew;
    CrewCardRenderer cards;
};
