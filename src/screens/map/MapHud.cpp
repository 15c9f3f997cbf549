/*
 * Lays out the sector map's HUD: panels, supply icons, flashing clock frames, five buttons, four
 * tooltips and three registry texts that the HUD removes when destroyed. stepClock redraws the
 * clock text and flash frames only when the sector clock reports a change. The show methods
 * restyle pieces from values the caller passes. pointerMoved moves the tooltips with the pointer
 * and clears button highlights, and draw layers everything with the tooltips on top.
 */
#include "screens/map/MapHud.h"

#include "core/Colours.h"
#include "core/QorText.h"
#include "core/ScreenMath.h"
#include "presentation/resources/FontManager.h"
#include "presentation/resources/TexturePlacement.h"
#include "presentation/text/TextManager.h"
#include "screens/SheetPieces.h"
#include "voyage/ShipRules.h"

#include <SFML/Graphics/Text.hpp>

#include <cstdio>

namespace {

using SheetPieces::placeButton;
using SheetPieces::spriteAt;

const sf::Color kFoodInk(152, 121, 119, 255);
const sf::Color kTooltipBox(128, 128, 128, 255);
const sf::Color kGreyed(128, 128, 128, 255);
constexpr float kTooltipOffset = -36;
constexpr float kTooltipInset = 5;
constexpr int kTooltipWrap = 110;
// The right edges the counters and the clock keep whatever their number of digits.
constexpr float kClockRight = 44;
constexpr float kFoodRight = 295;
constexpr float kFuelRight = 401;

void setUpTooltip(Tooltip& tooltip, const std::string& text)
{
    // The font size is read at each call, so a tooltip set up again picks up the current default.
    const float size = FontManager::getInstance()->defaultFontSize;
    tooltip.setBackground(kTooltipBox);
    tooltip.setOffsetY(kTooltipOffset);
    tooltip.setSize(112, 10);
    tooltip.setTextOffset(kTooltipInset);
    tooltip.setFontSize(size);
    tooltip.setText(Qor::getWrappedText(text, kTooltipWrap, -1, false));
}

// Sets a registry text and moves it so that it ends at `right`.
void writeRightAligned(int id, const std::string& text, float right, int y)
{
    TextManager* texts = TextManager::getInstance();
    sf::Text& shown = texts->getText(id);
    shown.setString(text);
    // The bound is divided by the registry's scale before it is subtracted: a 60-unit bound at
    // scale 2 with a right edge of 401 puts the text at x 371.
    const float width = shown.getLocalBounds().width / texts->scale.load();
    texts->setTextPosition(id, static_cast<int>(right - width), y);
}

std::string flashFrame(int index)
{
    char key[64];
    // Index 7 gives "mapscreen/flash_frames_green/flashy_07.png", 42 characters, well inside the
    // buffer.
    std::snprintf(key, sizeof key, "mapscreen/flash_frames_green/flashy_%02d.png", index);
    return key;
}

const char* const kLightJumpTip = "Move to the sector's edge to jump to a new sector.";
const char* const kFoodTip = "Remaining food, consumed twice per day at a rate of one unit per crewmember.";
const char* const kFuelTip = "Remaining fuel, consumed at one unit per parsec of in-sector tavel.";
const char* const kClockTip = "Sector time, measured in days since jumping into the current sector.";

void follow(Tooltip& tooltip, const char* text, bool over, sf::Vector2f point)
{
    if (!over) {
        // Off the element, the tooltip goes to (-1, -1), the same position hideTooltips uses.
        tooltip.updatePosition(-1, -1);
        return;
    }
    // Wrapped and measured again as it appears: the HUD outlives any font chosen in the settings.
    if (!tooltip.isVisible()) {
        setUpTooltip(tooltip, text);
    }
    tooltip.updatePosition(point.x, point.y);
}

} // namespace

MapHud::MapHud()
    : statusPanel(spriteAt("mapscreen/mapscreen_panel_status.png", 260, 0)),
      foodIcon(spriteAt("mapscreen/food_icon.png", 278, 3)), fuelIcon(spriteAt("mapscreen/fuel_icon.png", 384, 3)),
      topLeftPanel(spriteAt("mapscreen/mapscreen_panel_top_left.png", 0, 0)),
      topPanel(spriteAt("mapscreen/mapscreen_panel_top.png", 576, 0)),
      bottomPanel(spriteAt("mapscreen/mapscreen_panel_bottom_wide.png", 495, 329))
{
    TextManager* texts = TextManager::getInstance();
    // The counters stay empty until the first showSupplies; the clock starts at 0-0.00 and is
    // right-aligned at once, so its x follows kClockRight rather than 10.
    fuelText = texts->addText("", 385, 19, -1);
    foodText = texts->addText("", 278, 19, -1);
    texts->getText(foodText).setFillColor(kFoodInk);
    clockText = texts->addText("0-0.00", 10, 10, -1);
    writeRightAligned(clockText, "0-0.00", kClockRight, 2);

    // The suffix picks the sheet piece shown first: the sector and light jump buttons start on
    // their _Down image.
    placeButton(menuButton, "general/button_menu.png", "_Up", 597, 2);
    placeButton(crewButton, "mapscreen/button_crew.png", "_Up", 597, 337);
    placeButton(shipButton, "mapscreen/button_ship.png", "_Up", 557, 337);
    placeButton(sectorButton, "mapscreen/button_sector.png", "_Down", 506, 337);
    placeButton(lightJumpButton, "mapscreen/button_lightjump.png", "_Down", 306, 5);
    flashSpriteFast.setPosition(43, 15);
    flashSpriteSlow.setPosition(36, 15);
    // The flash sprites start on the clock's initial frame indices.
    showFlashFrames();

    setUpTooltip(lightJumpTooltip, kLightJumpTip);
    setUpTooltip(foodTooltip, kFoodTip);
    setUpTooltip(fuelTooltip, kFuelTip);
    setUpTooltip(clockTooltip, kClockTip);
}

MapHud::~MapHud()
{
    // Only the registry texts need releasing by hand; the sprites, buttons and tooltips go with
    // the object.
    for (int id : {foodText, fuelText, clockText}) {
        TextManager::removeTextIfAlive(id);
    }
}

bool MapHud::stepClock(float& jumpDays, std::uint32_t jumpCount, int clockSpeedUp)
{
    // The speed-up is set before the step, so this step already runs at it.
    clock.clockSpeedUp = clockSpeedUp;
    // clock.step takes jumpDays by reference; when it answers false, nothing is rewritten and
    // false reaches the caller.
    if (!clock.step(jumpDays)) {
        return false;
    }
    showClock(jumpCount, jumpDays);
    showFlashFrames();
    return true;
}

void MapHud::showClock(std::uint32_t jumpCount, float jumpDays)
{
    writeRightAligned(clockText, SectorClock::text(jumpCount, jumpDays), kClockRight, 2);
}

void MapHud::showFlashFrames()
{
    flashSpriteFast.setTexture(texture(flashFrame(clock.flashIndexFast)), true);
    flashSpriteSlow.setTexture(texture(flashFrame(clock.flashIndexSlow)), true);
}

void MapHud::showSupplies(const Supplies& supplies)
{
    TextManager* texts = TextManager::getInstance();
    // Fed means food above zero; the cannibal flag swaps in its own icons and amber ink, and
    // clearing it restores the default ink.
    const bool fed = supplies.food > 0;
    if (supplies.cannibal) {
        foodIcon.setTexture(texture(fed ? "mapscreen/food_icon_cannibal.png" : "mapscreen/starvation_icon_cannibal.png"),
                            true);
        texts->getText(foodText).setFillColor(Qor::AMBER);
    } else {
        foodIcon.setTexture(texture(fed ? "mapscreen/food_icon.png" : "mapscreen/starvation_icon.png"), true);
        texts->getText(foodText).setFillColor(kFoodInk);
    }
    fuelIcon.setTexture(texture(supplies.cannibalFuel ? "mapscreen/fuel_icon_cannibal.png" : "mapscreen/fuel_icon.png"),
                        true);
    // Low fuel reddens the counter step by step; the red channel wraps like a byte below zero.
    const sf::Color fuelInk = supplies.fuel > 5
                                  ? sf::Color::White
                                  : sf::Color(static_cast<sf::Uint8>((102 + 10 * supplies.fuel) & 0xFF), 121, 119, 255);
    // Fuel 5 gives red 152, the food ink's shade; fuel 0 gives 102; fuel -11 gives -8, which wraps
    // to 248; fuel 6 and above shows white.
    texts->getText(fuelText).setFillColor(fuelInk);
    writeRightAligned(fuelText, std::to_string(supplies.fuel), kFuelRight, 19);
    // The counter shows ShipRules::foodOnBoard of the stock, not the raw value.
    writeRightAligned(foodText, std::to_string(ShipRules::foodOnBoard(supplies.food)), kFoodRight, 19);
}

void MapHud::showLightJump(bool available)
{
    // The image, enabled flag and tint all follow available, and the light jump tooltip appears
    // only while the button is disabled.
    SheetPieces::showImage(lightJumpButton,
                           available ? "mapscreen/button_lightjump.png_Up" : "mapscreen/button_lightjump.png_Down");
    lightJumpButton.enabled = available;
    lightJumpButton.setSpriteColor(available ? sf::Color::White : kGreyed);
}

void MapHud::showNotifications(bool crew, bool ship)
{
    crewButton.setNotification(crew);
    shipButton.setNotification(ship);
}

void MapHud::showPressed(Button& button, const std::string& sheet, bool pressed)
{
    // Pressed shows sheet + "_Down", otherwise sheet + "_Up".
    SheetPieces::showImage(button, sheet + (pressed ? "_Down" : "_Up"));
}

void MapHud::pointerMoved(sf::Vector2f point)
{
    // The tooltips follow the move first; then every button's highlight is cleared, so a highlight
    // set elsewhere lasts only until the pointer moves.
    placeTooltips(point);
    for (Button* button : {&menuButton, &sectorButton, &shipButton, &crewButton, &lightJumpButton}) {
        button->setHighlight(false);
    }
}

void MapHud::placeTooltips(sf::Vector2f point)
{
    follow(lightJumpTooltip, kLightJumpTip, !lightJumpButton.enabled && lightJumpButton.isHovered(point.x, point.y),
           point);
    follow(foodTooltip, kFoodTip, Qor::isCoordsInBounds(foodIcon, point.x, point.y), point);
    follow(fuelTooltip, kFuelTip, Qor::isCoordsInBounds(fuelIcon, point.x, point.y), point);
    follow(clockTooltip, kClockTip, Qor::isCoordsInBounds(topLeftPanel, point.x, point.y), point);
}

void MapHud::hideTooltips()
{
    for (Tooltip* tooltip : {&foodTooltip, &fuelTooltip, &clockTooltip, &lightJumpTooltip}) {
        tooltip->updatePosition(-1, -1);
    }
}

bool MapHud::isOnPanel(sf::Vector2f point) const
{
    // The top-left clock panel is not among these, so a point over it alone counts as off the
    // panels.
    for (const sf::Sprite* panel : {&bottomPanel, &topPanel, &statusPanel}) {
        if (Qor::isCoordsInBounds(*panel, point.x, point.y)) {
            return true;
        }
    }
    return false;
}

void MapHud::draw(sf::RenderTarget& target)
{
    // Drawn back to front: the flash frames and counters sit under the top and bottom panels, and
    // the tooltips come last so they cover everything.
    for (const sf::Sprite* sprite : {&statusPanel, &foodIcon, &fuelIcon, &topLeftPanel, &flashSpriteFast,
                                     &flashSpriteSlow}) {
        target.draw(*sprite);
    }
    TextManager::getInstance()->drawTexts({foodText, fuelText, clockText}, target, nullptr, nullptr);
    target.draw(topPanel);
    target.draw(bottomPanel);
    for (Button* button : {&menuButton, &lightJumpButton, &crewButton, &shipButton, &sectorButton}) {
        button->draw(target, nullptr);
    }
    for (Tooltip* tooltip : {&foodTooltip, &fuelTooltip, &clockTooltip, &lightJumpTooltip}) {
        tooltip->draw(target);
    }
}
