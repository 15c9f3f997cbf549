#include "screens/map/MapState.h"

#include "core/GameState.h"
#include "core/SoftwareCursor.h"
#include "core/StateManager.h"
#include "crew/CharacterManager.h"
#include "missions/BaseMissionManager.h"
#include "presentation/popups/WindowScreenManager.h"
#include "presentation/resources/AudioManager.h"
#include "presentation/views/SharedViews.h"
#include "screens/ScreenHost.h"
#include "settings/SettingsStore.h"
#include "voyage/MapPointer.h"
#include "voyage/Player.h"
#include "voyage/SectorView.h"
#include "voyage/SectorWindowScreen.h"
#include "voyage/Voyage.h"
#include "voyage/ShipWindowScreen.h"

#include <SFML/Window/Keyboard.hpp>
#include <SFML/Window/Mouse.hpp>

#include <algorithm>

namespace {

constexpr int kStepMicroseconds = 50000;
const char* const kMenuSheet = "general/button_menu.png";
const char* const kCrewSheet = "mapscreen/button_crew.png";
const char* const kShipSheet = "mapscreen/button_ship.png";
const char* const kSectorSheet = "mapscreen/button_sector.png";
const char* const kClickSound = "button_click.wav";

// A point inside a box, its left and top edges excluded and its right and bottom ones included.
bool insideCell(sf::Vector2f point, const sf::Sprite& sprite)
{
    const sf::Vector2f corner = sprite.getPosition();
    const sf::FloatRect bounds = sprite.getGlobalBounds();
    return corner.x < point.x && point.x <= corner.x + bounds.width && corner.y < point.y &&
           point.y <= corner.y + bounds.height;
}

bool overShip(const Ship& ship, sf::Vector2f point)
{
    const sf::FloatRect size = ship.sprite.getLocalBounds();
    return MapPointer::isOverShip(ship.getPosition(), {size.width, size.height}, point);
}

KeyboardCursor::HeldKeys heldKeys()
{
    using Key = sf::Keyboard;
    KeyboardCursor::HeldKeys keys;
    keys.up = Key::isKeyPressed(Key::W) || Key::isKeyPressed(Key::Up);
    keys.down = Key::isKeyPressed(Key::S) || Key::isKeyPressed(Key::Down);
    keys.left = Key::isKeyPressed(Key::A) || Key::isKeyPressed(Key::Left);
    keys.right = Key::isKeyPressed(Key::D) || Key::isKeyPressed(Key::Right);
    return keys;
}

} // namespace

MapState::MapState(ScreenHost& host, Voyage& voyage, bool shaderWanted)
    : host(host), voyage(voyage), player(voyage.getProfile()), missions(voyage.getMissionManager()),
      crew(voyage.getCrew()), shaderWanted(shaderWanted), sector(voyage.getSector()),
      lightJump(sector, player, [this] { beginSector(); }), keyboardCursor(sector)
{
    voyage.attachSectorScreen(this);
}

MapState::~MapState()
{
    voyage.attachSectorScreen(nullptr);
}

SectorView& MapState::view()
{
    if (!sectorView) {
        sectorView = std::make_unique<SectorView>(sector, shaderWanted);
    }
    return *sectorView;
}

void MapState::leaveVoyage()
{
    lightJump.cancel();
    // The view picks the fog's mode as it loads the fog shader, and a voyage about to be loaded
    // restores its fog in the mode of that moment: a save continued before the map's first frame
    // would otherwise come back in plain mode and read as all explored once the shader is on.
    view();
}

void MapState::enter()
{
    lightJump.cancel();
    beginSector();
}

void MapState::beginSector()
{
    view(); // the asteroid pictures are counted before the fields are laid out
    sector.generate(Sector::freshSeed(), false);
    voyage.save();
    voyage.saveProfile();
}

void MapState::fixedStep()
{
    crew.removeDeadChars();
    voyage.begin();
    sector.update(kStepMicroseconds);
    if (!sector.deployRequested && !sector.jumping) {
        steerCursor();
        stepNotifications();
    }
    lightJump.step();
    if (sector.deployRequested) {
        AudioManager::getInstance()->stopSpaceSounds();
        StateManager::getInstance()->setGameState(Qor::DEPLOY, true, false);
        voyage.getShipOnSector().parkDestinationMarker();
        sector.deployRequested = false;
    }
    stepHud();
}

void MapState::stepHud()
{
    Ship& ship = player.ship;
    hud.stepClock(ship.jumpDays, ship.jumpCount, player.clockSpeedUp);
    ship.fixedUpdate();
    showSupplies();
    hud.showLightJump(sector.lightJumpAvailable);
    // Back from the crew screen, its button is released.
    if (crewButtonPressed && !StateManager::getInstance()->isSwitchingStates()) {
        crewButtonPressed = false;
        MapHud::showPressed(hud.crewButton, kCrewSheet, false);
    }
}

void MapState::showSupplies()
{
    const Ship& ship = player.ship;
    MapHud::Supplies supplies;
    supplies.food = ship.food;
    supplies.fuel = ship.fuel;
    supplies.cannibal = missions.hasQuestItem("cannibal");
    supplies.cannibalFuel = missions.hasQuestItem("cannibal_fuel");
    hud.showSupplies(supplies);
}

void MapState::steerCursor()
{
    sf::RenderWindow& window = host.getWindow();
    // The keyboard is read as a whole: keys pressed for another program are not the player's.
    if (!window.hasFocus()) {
        return;
    }
    const KeyboardCursor::HeldKeys keys = heldKeys();
    if (keys.any()) {
        for (Button* button : {&hud.menuButton, &hud.sectorButton, &hud.shipButton, &hud.crewButton,
                               &hud.lightJumpButton}) {
            button->setHighlight(false);
        }
    }
    const sf::Vector2f move = keyboardCursor.step(keys);
    if (move.x == 0 && move.y == 0) {
        return;
    }
    Qor::cursorLoc.x = std::clamp(Qor::cursorLoc.x + move.x, 0.0f, 639.0f);
    Qor::cursorLoc.y = std::clamp(Qor::cursorLoc.y + move.y, 0.0f, 359.0f);
    Qor::cursor.setPosition(Qor::cursorLoc);
    sf::Mouse::setPosition(window.mapCoordsToPixel(Qor::cursorLoc, SharedViews::getInstance().mainView), window);
}

void MapState::stepNotifications()
{
    crew.refreshUnseenMementos();
    crew.advanceBlink();
    advanceShipBlink();
    const Ship& ship = player.ship;
    hud.showNotifications(crew.blinkCounter < crew.blinkPeriod && crew.anyUnseenMementos,
                          ship.notifyCounter < ship.notifyPeriod && ship.unseenUpgrades);
}

void MapState::advanceShipBlink()
{
    Ship& ship = player.ship;
    if (++ship.notifyCounter > 5 * ship.notifyPeriod) {
        ship.notifyCounter = 0;
    }
}

void MapState::stepUnderPopup()
{
    advanceShipBlink();
}

StateScreen::EventOutcome MapState::handleEvent(const sf::Event& event, sf::Vector2f cursor)
{
    if (event.type == sf::Event::MouseMoved) {
        pointerInWindow = true;
        pointerMoved(cursor);
    } else if (event.type == sf::Event::MouseLeft) {
        pointerInWindow = false;
    } else if (event.type == sf::Event::MouseButtonPressed && event.mouseButton.button == sf::Mouse::Left &&
               !sector.jumping) {
        click(cursor);
    }
    return EventOutcome::Continue;
}

void MapState::pointerMoved(sf::Vector2f point)
{
    sector.onMouseMoved(point.x, point.y);
    for (MissionMarkerObject& marker : player.ship.missionMarkers) {
        marker.showLabel = insideCell(point, marker.icon);
    }
    player.ship.showLabel = overShip(player.ship, point);
    hud.pointerMoved(point);
}

void MapState::click(sf::Vector2f point)
{
    if (pressButton(point) || hud.isOnPanel(point)) {
        return;
    }
    if (overShip(player.ship, point)) {
        MapPointer::stopShip(player.ship);
    } else {
        MapPointer::sendShip(player.ship, point);
    }
}

bool MapState::pressButton(sf::Vector2f point)
{
    AudioManager* audio = AudioManager::getInstance();
    WindowScreenManager* popups = WindowScreenManager::getInstance();
    if (hud.menuButton.isClicked(point.x, point.y)) {
        host.openPauseMenu();
        audio->playSound(kClickSound);
        MapHud::showPressed(hud.menuButton, kMenuSheet, true);
    } else if (hud.crewButton.isClicked(point.x, point.y)) {
        audio->playSound(kClickSound);
        MapHud::showPressed(hud.crewButton, kCrewSheet, true);
        crewButtonPressed = true;
        StateManager::getInstance()->setGameState(Qor::CREW_SCREEN, true, true);
    } else if (hud.shipButton.isClicked(point.x, point.y)) {
        audio->playSound(kClickSound);
        MapHud::showPressed(hud.shipButton, kShipSheet, true);
        popups->replaceWindowScreen<ShipWindowScreen>(
            player.ship, [this] { MapHud::showPressed(hud.shipButton, kShipSheet, false); });
    } else if (hud.sectorButton.isClicked(point.x, point.y)) {
        audio->playSound(kClickSound);
        MapHud::showPressed(hud.sectorButton, kSectorSheet, true);
        sector.displayCurrentSectorMessage();
    } else if (hud.lightJumpButton.isClicked(point.x, point.y)) {
        audio->playSound(kClickSound);
        sector.jumping = true;
        hud.showLightJump(false);
    } else {
        return false;
    }
    return true;
}

void MapState::draw(sf::RenderTarget& target)
{
    sf::RenderWindow& window = host.getWindow();
    SectorView& layers = view();
    Ship& ship = player.ship;
    // The menu button shows whether the pause menu is open, however it was opened or closed.
    MapHud::showPressed(hud.menuButton, kMenuSheet, StateManager::getInstance()->shouldShowPopup());

    layers.drawBackground(target);
    ship.draw(window);
    layers.drawForeground(target);
    const SettingsStore* settings = SettingsStore::getActive();
    layers.drawFog(target, ship.useShader ? ship.destShader.get() : nullptr, settings && settings->planetCheat);
    ship.drawUI(window);
    placeTooltips();
    hud.draw(target);
}

void MapState::placeTooltips()
{
    // Placed again for every frame, not only when the map sees a motion: the pointer may have
    // left a tooltip's subject while a popup, the pause menu or another screen had it, or while
    // it was outside the window, and the light-jump button may have come on under it.
    const bool overlayShown = StateManager::getInstance()->shouldShowPopup() ||
                              WindowScreenManager::getInstance()->getWindowScreen() != nullptr;
    if (pointerInWindow && !overlayShown) {
        hud.placeTooltips(Qor::cursorLoc);
    } else {
        hud.hideTooltips();
    }
}

void MapState::setMission(const MissionHandOver& handOver)
{
    if (missionHandOver) {
        missionHandOver(handOver);
    }
}

void MapState::updateClock()
{
    hud.showClock(player.ship.jumpCount, player.ship.jumpDays);
    // The sector asks for this once it has been generated or loaded, just before its recap
    // popup holds the step back: the counters must show the voyage now in place from the first
    // frame, not the one played before it (or nothing, at the first voyage of a run).
    showSupplies();
}

void MapState::openSectorRecap(const std::string& jumpLog, const std::string& pointsOfInterest,
                               const std::string& recap, const std::string& lifeSupport)
{
    WindowScreenManager::getInstance()->replaceWindowScreen<SectorWindowScreen>(jumpLog, pointsOfInterest, recap,
                                                                                lifeSupport, &hud.sectorButton);
}

