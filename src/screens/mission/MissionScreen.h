#pragma once

#include "platform/Clock.h"
#include "screens/StateScreen.h"
#include "screens/mission/MissionHud.h"

#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/Text.hpp>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class MissionManager;
class MissionTranscript;
class SettingsStore;
class ShipForScripts;

// The mission screen: the script's lines revealed at the reading pace, the choice sets with
// their numbered options, scrolling, the time controls, the leave button and the HUD.
//
// The mission state steps the text (take-over and reveal) in its fixed step; drawing only shows
// it: the screen lays the text out from the top (lines and options keep their places; the view
// scrolls onward so the newest shown element stays 40 units above the lower edge) and draws
// the lines that fall in the view. Options answer by click or by the keys 1-9 and 0 (keypad
// too); Space or a click in the text brings the next line even while paused.
class MissionScreen : public StateScreen {
public:
    // Laid-out text lines and options as last drawn, in design units before scrolling.
    struct Placed {
        int set = -1;    // choice set index, -1 for a line
        int option = -1; // option index within the set
        std::size_t line = 0;
        float top = 0;
        float height = 0;
        sf::FloatRect box; // options only
    };

    MissionScreen(MissionManager& missions, SettingsStore& settings, ShipForScripts& ship);
    ~MissionScreen() override;
    MissionScreen(const MissionScreen&) = delete;
    MissionScreen& operator=(const MissionScreen&) = delete;

    void enter() override;
    EventOutcome handleEvent(const sf::Event& event, sf::Vector2f cursor) override;
    // Shows the text as the last step left it; drawing reveals nothing.
    void draw(sf::RenderTarget& target) override;
    void windowResized() override;

    // Takes the text colours of the current text mode (after the settings changed it).
    void updateTextColors();

    // Shows the pause menu (the menu button); the app decides what the menu offers.
    std::function<void()> onMenu;
    // Draws the landing party's cards on the right-hand panel (the crew owns them).
    std::function<void(sf::RenderTarget&)> drawParty;

    float scrollOffset() const { return scroll; }
    const std::vector<Placed>& layout() const { return placed; }

    // How long the leave button stays pressed before the mission is left.
    static constexpr std::int64_t leaveMicroseconds = 250000;
    // The leave sequence runs: input is ignored and the pause menu stays shut.
    bool isLeaving() const { return leaving; }

    const MissionHud& hud() const { return furniture; }
    // The stores and the location as the HUD shows them now.
    MissionHud::Readouts readouts();

private:
    void layOut(const sf::Font& font, unsigned pixelSize, float scale);
    void drawText(sf::RenderTarget& target, const sf::Font& font, unsigned pixelSize, float scale);
    void clickAt(sf::Vector2f point);
    void setTimeControls(bool fastForward, bool paused);
    void openPauseMenu();
    void startLeaving();
    void finishLeavingWhenDue();
    const std::string& optionText(int set, int option);

    // Drawables of the lines and options, made once per line (positions relative to the
    // element's top) and rebuilt when the text mode or the scale changes.
    void refreshGraphics(const sf::Font& font, unsigned pixelSize, float scale);

    MissionManager& missions;
    MissionTranscript& transcript;
    SettingsStore& settings;
    ShipForScripts& ship;
    int textMode = 0;
    float scroll = 0;
    float lowestShownBottom = 0;
    sf::Vector2f pointer{-1, -1};
    std::vector<Placed> placed;
    // Wrapped option texts by set, filled as sets arrive.
    std::vector<std::vector<std::string>> wrappedOptions;
    std::vector<std::vector<sf::Text>> lineGraphics;
    std::vector<std::vector<sf::Text>> optionGraphics;
    int graphicsMode = -1;
    float graphicsScale = 0;
    std::uint64_t graphicsRevision = 0;
    MissionHud furniture;
    bool leaving = false;
    GameClock leaveClock;
};
