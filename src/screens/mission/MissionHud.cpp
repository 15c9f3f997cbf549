/*
 * Builds the mission screen's fixed panels and buttons from texture sheets at design positions.
 * Each frame, applyLooks turns a Looks value into button images and enabled flags, and
 * drawReadouts writes the stores figures and the location line from a Readouts value. Following
 * the header, drawTextBackground goes before the mission text and drawFurniture after it;
 * drawReadouts, whose tooltips come last, goes on top. ReadoutWriter scales design units to the
 * text view's pixels and puts the caller's view back after each line. hover and hideTooltips steer
 * the three time-control tooltips by moving each one to the pointer or to (-1, -1).
 */
#include "screens/mission/MissionHud.h"

#include "core/Colours.h"
#include "presentation/resources/FontManager.h"
#include "presentation/resources/TexturePlacement.h"
#include "presentation/text/TextManager.h"
#include "screens/SheetPieces.h"
#include "presentation/views/SharedViews.h"

#include <SFML/Graphics/Text.hpp>

#include <cmath>

namespace {

using SheetPieces::placeButton;
using SheetPieces::spriteAt;

const sf::Color kMissionTooltipBox(128, 128, 128, 255);
constexpr float kTooltipGap = 5;
constexpr float kMissionTooltipInset = 5;
const sf::Color kMissionFoodInk(152, 121, 119, 255);
const sf::Color kMissionGreyed(128, 128, 128, 255);
// The location line ends inside its strip; a longer name is shortened with an ellipsis.
constexpr float kLocationRightLimit = 634;

// Switches a button to another image only when it changes (the box is measured again then).
void showImage(Button& button, const std::string& key)
{
    sf::Texture& image = texture(key);
    // Compared by address because applyLooks runs every frame: setTexture, which measures the
    // button's box again, runs only when the key resolves to a different texture.
    if (button.getSprite().getTexture() != &image) {
        button.setTexture(image);
    }
}

void setUpTooltip(Tooltip& tooltip, float minWidth, float minHeight, const std::string& text)
{
    tooltip.setBackground(kMissionTooltipBox);
    tooltip.setOffsetY(kTooltipGap);
    tooltip.setTextOffset(kMissionTooltipInset);
    tooltip.setSize(minWidth, minHeight);
    tooltip.setText(text);
}

// A line of the interface font at design position (x, y), drawn through the text view.
class ReadoutWriter {
public:
    // The scale is read once, so every line of one drawReadouts call uses the same scale. The
    // pixel size is rounded: a font size of 8 at scale 2.5 gives 20 pixels.
    explicit ReadoutWriter(sf::RenderTarget& target)
        : target(target), scale(TextManager::getInstance()->scale.load()),
          pixelSize(static_cast<unsigned>(std::lround(FontManager::getInstance()->defaultFontSize * scale)))
    {
    }

    sf::Text make(const std::string& text, sf::Color colour) const
    {
        // Decoded as UTF-8 so that multi-byte characters in names come out as single glyphs.
        sf::Text drawn(sf::String::fromUtf8(text.begin(), text.end()), FontManager::getInstance()->font, pixelSize);
        drawn.setFillColor(colour);
        return drawn;
    }
    // The width in design units.
    float width(const sf::Text& text) const { return text.getLocalBounds().width / scale; }

    void draw(sf::Text& text, float x, float y)
    {
        // Design units become whole text-view pixels: x 539.3 at scale 2 lands on pixel 1078.
        text.setPosition(std::floor(x * scale), std::floor(y * scale));
        // The caller's view is restored afterwards, so sprites drawn next keep their logical
        // coordinates.
        const sf::View logical = target.getView();
        target.setView(SharedViews::getInstance().textView);
        target.draw(text);
        target.setView(logical);
    }
    // Ends at `right`: placed at right minus its width, truncated to a whole unit.
    void drawRightAligned(sf::Text& text, float right, float y)
    {
        // Right 539 with a text width of 17.6 gives 521.4, truncated to 521.
        draw(text, static_cast<float>(static_cast<int>(right - width(text))), y);
    }

private:
    sf::RenderTarget& target;
    float scale;
    unsigned pixelSize;
};

} // namespace

MissionHud::MissionHud()
    : screenPanel(spriteAt("ingamescreen/ingamescreen_panel_mainscreen.png", 3, 0)),
      textBackground(spriteAt("mission_bg_dark", 8, 7)),
      characterPanel(spriteAt("ingamescreen/ingamescreen_panel_character.png", 506, 2)),
      controlsPanel(spriteAt("ingamescreen/ingamescreen_panel_controls.png", 506, 280)),
      locationPanel(spriteAt("ingamescreen/location_panel.png", 508, 251)),
      smallScreenPanel(spriteAt("ingamescreen/ingamescreen_panel_smallscreen.png", 508, 265)),
      foodIcon(spriteAt("ingamescreen/food_icon_small.png", 508, 265)),
      fuelIcon(spriteAt("ingamescreen/fuel_icon_small.png", 623, 265))
{
    placeButton(playButton, "ingamescreen/button_play.png", "_Down", 519, 289);
    placeButton(pauseButton, "ingamescreen/button_pause.png", "_Up", 554, 289);
    placeButton(fastForwardButton, "ingamescreen/button_fastforward.png", "_Up", 591, 289);
    placeButton(menuButton, "general/button_menu.png", "_Up", 521, 328);
    placeButton(leaveButton, "general/button_leave.png", "_Down", 579, 327);
    // The leave button starts disabled and pressed-looking. Its callback only shows the pressed
    // image, and applyLooks calls it while the leave sequence runs.
    leaveButton.enabled = false;
    leaveButton.callback = [this] { showImage(leaveButton, "general/button_leave.png_Down"); };

    // Tooltip heights are counted in lines of the default font; the pause tooltip holds two lines.
    const float line = FontManager::getInstance()->defaultFontSize;
    setUpTooltip(playTooltip, 105, line, "Press to autoplay text");
    setUpTooltip(pauseTooltip, 125, 2 * line, "\tPress to pause text\nClick screen to forward text");
    setUpTooltip(fastForwardTooltip, 135, line, "Press to fast forward text");
}

void MissionHud::applyLooks(const Looks& looks)
{
    // Mode 2 takes the light background and any other mode the dark one. Passing true resets the
    // sprite's rectangle to the new texture's size.
    textBackground.setTexture(texture(looks.textMode == 2 ? "mission_bg_light" : "mission_bg_dark"), true);

    // Play and pause mirror each other: exactly one is enabled, and the one matching the current
    // state looks pressed and refuses clicks.
    showImage(pauseButton, looks.paused ? "ingamescreen/button_pause.png_Down" : "ingamescreen/button_pause.png_Up");
    pauseButton.enabled = !looks.paused;
    showImage(playButton, looks.paused ? "ingamescreen/button_play.png_Up" : "ingamescreen/button_play.png_Down");
    playButton.enabled = looks.paused;
    showImage(fastForwardButton, looks.fastForward ? "ingamescreen/button_fastforward.png_Down"
                                                   : "ingamescreen/button_fastforward.png_Up");
    showImage(menuButton, looks.pauseMenuShown ? "general/button_menu.png_Down" : "general/button_menu.png_Up");

    leaveButton.enabled = looks.leaveEnabled && !looks.leavePressed;
    // Three looks: pressed and white while leaving, pressed and greyed while the mission may act
    // or leaving is not yet possible, otherwise released and white.
    if (looks.leavePressed) {
        leaveButton.callback();
        leaveButton.setSpriteColor(sf::Color::White);
    } else if (looks.deployed || !looks.leaveEnabled) {
        showImage(leaveButton, "general/button_leave.png_Down");
        leaveButton.setSpriteColor(kMissionGreyed);
    } else {
        showImage(leaveButton, "general/button_leave.png_Up");
        leaveButton.setSpriteColor(sf::Color::White);
    }
}

void MissionHud::drawTextBackground(sf::RenderTarget& target)
{
    target.draw(textBackground);
}

void MissionHud::drawFurniture(sf::RenderTarget& target)
{
    for (const sf::Sprite* panel : {&screenPanel, &characterPanel, &locationPanel, &smallScreenPanel, &controlsPanel}) {
        target.draw(*panel);
    }
    for (Button* button : {&leaveButton, &fastForwardButton, &pauseButton, &playButton, &menuButton}) {
        button->draw(target, nullptr);
    }
}

void MissionHud::drawReadouts(sf::RenderTarget& target, const Readouts& readouts)
{
    if (readouts.cannibal) {
        // Four food icons come from the cannibal and starving flags. The rectangle is reset in
        // case the variants differ in size.
        foodIcon.setTexture(texture(readouts.starving ? "ingamescreen/starvation_icon_small_cannibal.png"
                                                      : "ingamescreen/food_icon_small_cannibal.png"), true);
    } else {
        foodIcon.setTexture(texture(readouts.starving ? "ingamescreen/starvation_icon_small.png"
                                                      : "ingamescreen/food_icon_small.png"), true);
    }
    fuelIcon.setTexture(texture(readouts.cannibalFuel ? "ingamescreen/fuel_icon_small_cannibal.png"
                                                      : "ingamescreen/fuel_icon_small.png"), true);

    ReadoutWriter writer(target);
    sf::Text food = writer.make(readouts.food, readouts.cannibal ? Qor::AMBER : kMissionFoodInk);
    writer.drawRightAligned(food, 539, 266);
    sf::Text fuel = writer.make(readouts.fuel, sf::Color::White);
    writer.drawRightAligned(fuel, 620, 266);

    // The label's words end at x 552 whatever follows them.
    const sf::Text label = writer.make("Location: ", Qor::AMBER);
    // The label is only measured here, not drawn: the location starts where the label's words
    // would end. A label width of 40.5 gives left 511.5, truncated to 511.
    const float left = static_cast<float>(static_cast<int>(552 - writer.width(label)));
    std::string shown = readouts.location;
    sf::Text location = writer.make(shown, Qor::AMBER);
    // The first pass measures the full name. Each later pass removes one whole character and
    // re-measures it with "..." added. The loop stops once the line fits before 634 or only 3
    // bytes remain.
    while (shown.size() > 3 && left + writer.width(location) > kLocationRightLimit) {
        // UTF-8 continuation bytes are 10xxxxxx. Those are dropped first, then the lead byte:
        // "Café" loses 0xA9 and 0xC3 and becomes "Caf...".
        while (!shown.empty() && (static_cast<unsigned char>(shown.back()) & 0xC0) == 0x80) {
            shown.pop_back(); // never split a UTF-8 sequence
        }
        if (!shown.empty()) {
            shown.pop_back();
        }
        location.setString(sf::String::fromUtf8(shown.begin(), shown.end()) + "...");
    }
    writer.draw(location, left, 252);

    target.draw(foodIcon);
    target.draw(fuelIcon);
    // Drawn last, so the tooltips lie over the icons and figures.
    for (Tooltip* tooltip : {&playTooltip, &pauseTooltip, &fastForwardTooltip}) {
        tooltip->draw(target);
    }
}

void MissionHud::hover(sf::Vector2f point)
{
    const std::pair<const Button*, Tooltip*> hints[] = {
        {&playButton, &playTooltip}, {&pauseButton, &pauseTooltip}, {&fastForwardButton, &fastForwardTooltip}};
    for (const auto& [button, tooltip] : hints) {
        const bool over = button->isHovered(point.x, point.y);
        // Whether a button is enabled is not checked, so a disabled control still shows its
        // tooltip.
        tooltip->updatePosition(over ? point.x : -1, over ? point.y : -1);
    }
}

void MissionHud::hideTooltips()
{
    for (Tooltip* tooltip : {&playTooltip, &pauseTooltip, &fastForwardTooltip}) {
        tooltip->updatePosition(-1, -1);
    }
}

bool MissionHud::inTextPanel(sf::Vector2f point) const
{
    // Global bounds follow the texture swapped in by applyLooks, so the area stays in step with
    // the current background.
    const sf::FloatRect panel = textBackground.getGlobalBounds();
    return point.x > panel.left && point.x < panel.left + panel.width && point.y > panel.top &&
           point.y < panel.top + panel.height;
}
