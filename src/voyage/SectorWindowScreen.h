#pragma once

#include "presentation/popups/WindowScreen.h"

#include <SFML/Graphics/Sprite.hpp>

#include <string>

class Button;

// The jump-recap popup: the ship's aft blueprint with the jump log, the sector's points of
// interest, the story's next objective and the life-support report, each as it was when the
// popup opened. Resuming closes it and gives the map's sector button its up picture back.
class SectorWindowScreen : public WindowScreen {
public:
    // `sectorButton` (may be null) is the map's button that opened the popup.
    SectorWindowScreen(std::string jumpLog, std::string pointsOfInterest, std::string recap, std::string lifeSupport,
                       Button* sectorButton);
    ~SectorWindowScreen() override;

    void draw(sf::RenderTarget& target) override;
    void handleInput(sf::Event event, sf::RenderWindow& window, sf::View& view) override;

    sf::Sprite blueprintSprite;
    sf::Sprite summarySprite;
    int jumpLogTextId = -1;
    int pointsOfInterestTextId = -1;
    int recapTextId = -1;
    int lifeSupportTextId = -1;

private:
    Button* sectorButton;
};
