#pragma once

#include "presentation/popups/WindowScreen.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class Ship;

// The ship systems popup, opened by the map's ship button: a blueprint of the ship, one button
// per system of the ship systems table and a last one for the upgrade log, and a text area that
// shows the selected system's description or the upgrade log, newest entry first, scrolled one
// entry at a time with two arrows (or W/S and the cursor keys; A/D and left/right change the
// selection). Showing the log marks the ship's upgrades as seen. Built anew at every opening.
class ShipWindowScreen : public WindowScreen {
public:
    // leftThroughResume runs when the popup is left through its resume button (the map sets its
    // ship button back to its up picture).
    ShipWindowScreen(Ship& ship, std::function<void()> leftThroughResume);
    ~ShipWindowScreen() override;

    void draw(sf::RenderTarget& target) override;
    void handleInput(sf::Event event, sf::RenderWindow& window, sf::View& view) override;

    // Towards older / newer entries of the log view.
    void upgradeLogScrollDown();
    void upgradeLogScrollUp();

    sf::Sprite blueprintSprite;
    sf::Sprite backgroundSprite;
    sf::Sprite connectorSprite;
    int detailsText = -1;
    std::vector<std::unique_ptr<Button>> systemButtons;
    std::vector<std::string> systemSprites;
    std::vector<std::string> systemDetails;
    int selected = 0;
    int upgradeLogIndex = 0;
    int logScroll = 0;
    std::vector<int> logTexts;
    Button arrowUpButton;
    Button arrowDownButton;

private:
    void addButton(const std::string& sprite, const std::string& details);
    void pressArrow(Button& arrow, const std::string& base, void (ShipWindowScreen::*scroll)());
    void refresh();
    void buildLogView();
    void showDescription(int index);
    void clearLogTexts();
    void setArrow(Button& arrow, const std::string& base, bool enabled);
    void select(int index);

    Ship& ship;
    std::function<void()> leftThroughResume;
};
