#pragma once

#include "presentation/widgets/Button.h"
#include "screens/StateScreen.h"

#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/View.hpp>
#include <SFML/System/String.hpp>
#include <SFML/Window/Event.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The credits roll: logos, headings and credit lines scrolling up without end over two drifting
// layers of stars, with a leave button in the lower left corner.
//
// Logos, stars and the leave button are placed in logical units (the 640 x 360 screen). The
// headings and lines are rich texts of the text registry, also placed in logical units but drawn
// through the shared scroll view in window pixels; scrolling moves the logo view and the scroll
// view by the same logical distance each fixed step. Main thread only.
class ScreenHost;

class CreditsScreen final : public StateScreen {
public:
    // The logical y of the first entry, and the half screen the roll needs to enter and to leave.
    static constexpr int kRollStartY = 180;

    // The host's window is the one the roll is drawn in and whose pixels the mouse events report.
    explicit CreditsScreen(ScreenHost& host);
    // Removes the roll's texts from the text registry (when it still exists).
    ~CreditsScreen();
    CreditsScreen(const CreditsScreen&) = delete;
    CreditsScreen& operator=(const CreditsScreen&) = delete;

    // A fresh roll from the bottom, its views set for the host's window.
    void enter() override;
    void fixedStep() override { update(); }
    EventOutcome handleEvent(const sf::Event& event, sf::Vector2f cursor) override;
    bool allowsPauseMenu() const override { return false; }
    // Only the letterbox changes: the roll stays where it has scrolled to, and the scroll view
    // of its texts keeps its place in logical units through the text rescaling.
    void windowResized() override;

    // Builds the roll afresh (any earlier one is removed first) and starts it from the bottom.
    void setup();
    // Appends an image: centred on x 320, less `xOffset`; `extraGap` may be negative to pull it
    // up beside the image before.
    void addImage(std::string key, int scale, int xOffset, int extraGap);
    // Appends a heading: white, in the credits font at size 17, centred on x 320.
    void addHeading(std::string text);
    // Appends a credit line: as a heading, but green and at size 8.5.
    void addText(sf::String text);
    // Points the logo view and the scroll view at the start of the roll; the window's view must
    // be the logical view. Called on every entry, after setup.
    void setViews(sf::RenderTarget& window);
    // One fixed step: the roll one unit up (or back to its start), the stars drift.
    void update();
    void draw(sf::RenderTarget& window) override;
    // The leave button (pressed with any mouse button), Escape, Space or Enter go back to the
    // title menu; `view` maps the mouse's pixel position to logical units.
    void handleInput(sf::Event event, sf::RenderTarget& window, sf::View& view);

    sf::Sprite leavePanel;
    Button leaveButton;
    sf::View rollView;
    sf::View starView;
    sf::View dimStarView;
    // Logical units scrolled since the roll started; the roll starts again at rollEnd.
    std::int32_t scrollPos = 0;
    std::int32_t rollEnd = 0;
    // Where the next entry goes.
    std::int32_t cursorY = 360;
    std::int32_t imageGapBefore = 12;
    std::int32_t imageGapAfter = 12;
    std::int32_t headingGapBefore = 25;
    std::int32_t headingGapAfter = 2;
    std::int32_t textGapBefore = 1;
    std::int32_t textGapAfter = 1;
    sf::Sprite stars;
    sf::Sprite dimStars;
    std::vector<std::unique_ptr<sf::Sprite>> logos;
    std::vector<std::int32_t> textIds;

private:
    // A heading or line: rich text in the credits font, outlined in black, centred on x 320.
    void addCentredText(const sf::String& text, float size, sf::Color colour, int gapBefore, int gapAfter);
    void removeRoll();

    ScreenHost& host;
};
