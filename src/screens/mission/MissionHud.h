#pragma once

#include "presentation/widgets/Button.h"
#include "presentation/widgets/Tooltip.h"

#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/System/Vector2.hpp>

#include <string>

// The fixed furniture of the mission screen: the frame and the text panel at the left, the
// party panel, the location strip, the stores strip with the food and fuel readouts, the time
// controls, the pause-menu button and the leave button at the right, and the three tooltips of
// the time controls. Positions are design units of the logical screen.
//
// It holds no game state: every frame the screen hands it what the controls must show, and the
// buttons take the matching images.
class MissionHud {
public:
    // What the furniture shows this frame.
    struct Looks {
        int textMode = 0;
        bool paused = false;
        bool fastForward = false;
        bool pauseMenuShown = false;
        // The mission may still act: the leave button is greyed and refuses.
        bool deployed = true;
        // The mission has closed at least once since the script started: leaving is possible.
        bool leaveEnabled = false;
        // The leave sequence runs or has run: the leave button stays pressed.
        bool leavePressed = false;
    };
    // The stores readouts and the location line.
    struct Readouts {
        std::string food;
        std::string fuel;
        std::string location;
        bool starving = false;
        bool cannibal = false;
        bool cannibalFuel = false;
    };

    MissionHud();
    MissionHud(const MissionHud&) = delete;
    MissionHud& operator=(const MissionHud&) = delete;

    void applyLooks(const Looks& looks);

    // The text panel, under the mission text.
    void drawTextBackground(sf::RenderTarget& target);
    // Panels and buttons, over the mission text (the frame hides what scrolled above the panel).
    void drawFurniture(sf::RenderTarget& target);
    // The location line, the food and fuel figures and icons, then the tooltips.
    void drawReadouts(sf::RenderTarget& target, const Readouts& readouts);

    // Shows the tooltip of the time control under `point` (logical units), enabled or not, and
    // hides the others.
    void hover(sf::Vector2f point);
    void hideTooltips();

    // Strictly inside the text panel (its edges do not count).
    bool inTextPanel(sf::Vector2f point) const;

    Button playButton;
    Button pauseButton;
    Button fastForwardButton;
    Button menuButton;
    Button leaveButton;
    Tooltip playTooltip;
    Tooltip pauseTooltip;
    Tooltip fastForwardTooltip;

private:
    sf::Sprite screenPanel;
    sf::Sprite textBackground;
    sf::Sprite characterPanel;
    sf::Sprite controlsPanel;
    sf::Sprite locationPanel;
    sf::Sprite smallScreenPanel;
    sf::Sprite foodIcon;
    sf::Sprite fuelIcon;
};
