#pragma once

#include "presentation/widgets/Button.h"
#include "presentation/widgets/Tooltip.h"
#include "voyage/SectorClock.h"

#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Sprite.hpp>

#include <cstdint>
#include <string>

// The status overlay over the sector map: the four panels, the food and fuel counters with their
// icons, the sector clock with its two indicator lights, the five buttons (pause menu, crew,
// sector recap, ship systems, light jump) and the four hover tooltips. Built once with the map
// screen; the map steps its clock and counters and routes the pointer to it.
//
// Main thread only; needs the texture and text registries.
class MapHud {
public:
    MapHud();
    ~MapHud();
    MapHud(const MapHud&) = delete;
    MapHud& operator=(const MapHud&) = delete;

    // What the counters show at a step.
    struct Supplies {
        int food = 0; // the ship's, below 0 once meals are missed: the counter shows what is on board
        int fuel = 0;
        bool cannibal = false;     // the "cannibal" quest item is held
        bool cannibalFuel = false; // the "cannibal_fuel" quest item is held
    };

    // The clock's share of a fixed step, before the ship's own step: answers whether the clock
    // advanced (and its text was written again). `clockSpeedUp` is how far a light jump has
    // pushed the clock.
    bool stepClock(float& jumpDays, std::uint32_t jumpCount, int clockSpeedUp);
    // Writes the clock text ("3-12.4"), right-aligned against the clock's lights.
    void showClock(std::uint32_t jumpCount, float jumpDays);
    // The counters and their icons after the ship's step.
    void showSupplies(const Supplies& supplies);
    // The light-jump button as the sector's step left it: available or greyed out.
    void showLightJump(bool available);
    // The glows of the crew and ship buttons.
    void showNotifications(bool crew, bool ship);
    // The pressed or released look of a button, by its sheet ("mapscreen/button_ship.png").
    static void showPressed(Button& button, const std::string& sheet, bool pressed);

    // The pointer moved: tooltips follow it or hide, button highlights are cleared.
    void pointerMoved(sf::Vector2f point);
    // Each tooltip shows at `point` when the point lies on its subject, and hides otherwise.
    void placeTooltips(sf::Vector2f point);
    void hideTooltips();
    // Whether a point lies on one of the panels, which swallow clicks.
    bool isOnPanel(sf::Vector2f point) const;

    void draw(sf::RenderTarget& target);

    int foodText = -1;
    int fuelText = -1;
    int clockText = -1;
    Button menuButton;
    Button crewButton;
    Button sectorButton;
    Button shipButton;
    Button lightJumpButton;
    sf::Sprite statusPanel;
    sf::Sprite foodIcon;
    sf::Sprite fuelIcon;
    sf::Sprite topLeftPanel;
    sf::Sprite topPanel;
    sf::Sprite bottomPanel;
    sf::Sprite flashSpriteFast;
    sf::Sprite flashSpriteSlow;
    Tooltip lightJumpTooltip;
    Tooltip clockTooltip;
    Tooltip foodTooltip;
    Tooltip fuelTooltip;
    SectorClock clock;

private:
    void showFlashFrames();
};
