#include "screens/mission/MissionState.h"

#include "core/SoftwareCursor.h"
#include "core/StateManager.h"
#include "crew/CharacterManager.h"
#include "crew/CrewCardDrawing.h"
#include "crew/CrewLayout.h"
#include "presentation/resources/TextureManager.h"
#include "missions/Mission.h"
#include "platform/Folders.h"
#include "presentation/popups/ErrorMessageWindowScreen.h"
#include "presentation/popups/WindowScreenManager.h"
#include "presentation/resources/AudioManager.h"
#include "presentation/text/TextManager.h"
#include "screens/ScreenHost.h"
#include "settings/SettingsStore.h"

namespace {

// The landing party's column on the mission screen.
constexpr int kPartyX = 536;
constexpr int kPartyY = 15;
// The role rows' panel under the hover details; the details move up by its height near the
// bottom of the screen.
const char kExperiencePanel[] = "deploymanager/experience_panel_bg.png";

} // namespace

MissionState::MissionState(Voyage& voyage, SettingsStore& settings, ScreenHost& host)
    : voyage(voyage), crew(voyage.getCrew()), settings(settings), host(host), crewAdapter(voyage.getCrewForMissions()),
      missions(voyage.getMissionManager()), lua(voyage.getLuaManager()),
      screen(missions, settings, voyage.getShip())
{
    lua.openErrorPopup = [this](const std::string& text) {
        WindowScreenManager::getInstance()->setWindowScreen<ErrorMessageWindowScreen>(text,
                                                                                      [this] { this->host.returnToTitle(); });
    };
    screen.drawParty = [this](sf::RenderTarget& target) { drawParty(target); };
    screen.onMenu = [this] { this->host.openPauseMenu(); };
}

// The voyage stops the script: it outlives the screen.
MissionState::~MissionState() = default;

void MissionState::enter()
{
    applyTextModeChange();
    bool noProgress = false;
    Mission* mission = voyage.takePendingMission(noProgress);
    if (mission == nullptr) {
        return; // back from the settings or the achievements: the mission goes on as it was
    }
    setUpMission(*mission, noProgress);
}

void MissionState::setUpMission(Mission& mission, bool noProgress)
{
    crewAdapter.clearRolePlatforms();
    CrewLayout::setPositionInMission(crew, kPartyX, kPartyY);
    missions.startMission(&mission);
    crew.currentMissionName = mission.getDetails("Name");
    screen.enter();
    missions.noProgress = noProgress;
    lua.startMissionScript(Qor::getAssetFolder(), mission.getDetails("Lua file"));
    enableFontChoice(false);
}

void MissionState::enableFontChoice(bool enabled)
{
    if (SettingsStore* settings = SettingsStore::getActive()) {
        settings->setFontChoiceEnabled(enabled);
    }
}

bool MissionState::allowsPauseMenu() const
{
    return !screen.isLeaving() && !missions.leaveRequested.load();
}

void MissionState::fixedStep()
{
    applyTextModeChange();
    if (missions.leaveRequested) {
        leave();
        return;
    }
    missions.frame();
}

void MissionState::stepUnderOverlay()
{
    // The text goes on under the pause menu as the script does; only the player's input waits.
    missions.frame();
}

void MissionState::applyTextModeChange()
{
    if (settings.textColorsChanged) {
        settings.textColorsChanged = false;
        screen.updateTextColors();
    }
}

StateScreen::EventOutcome MissionState::handleEvent(const sf::Event& event, sf::Vector2f cursor)
{
    return screen.handleEvent(event, cursor);
}

void MissionState::draw(sf::RenderTarget& target)
{
    screen.draw(target);
}

void MissionState::windowResized()
{
    screen.windowResized();
}

void MissionState::drawParty(sf::RenderTarget& target)
{
    const float scale = TextManager::getInstance()->scale.load();
    if (!cards || cardScale != scale) {
        cards = std::make_unique<CrewCardDrawing>(crew, scale);
        cardScale = scale;
    }
    // The card under the pointer (it only moves with the pointer) fills the details panel.
    const float panelHeight = static_cast<float>(TextureManager::getInstance()->getTexture(kExperiencePanel)->getSize().y);
    crew.hoverInMission(Qor::cursorLoc, panelHeight);
    cards->drawInMission(target, [this](const Character& member) { return crewAdapter.rolePlatform(member); });
}

void MissionState::leave()
{
    // No hover panel outlives the mission it showed.
    crew.heldIndex = -1;
    crew.clearCharacterDetails();
    crew.removeDeadChars();
    crewAdapter.clearRolePlatforms();
    crew.currentMissionName.clear();
    missions.clearMessages();
    enableFontChoice(true);
    if (missions.gameOver) {
        if (missions.gameLost) {
            crew.killLivingCrew(false, MissionManager::lostGameDeath);
        }
        voyage.end();
        // The mission music goes on over the game-over screens.
        StateManager::getInstance()->setGameState(Qor::GAME_OVER_CREW, true, true);
        return;
    }
    if (returnToMap) {
        returnToMap();
    }
    StateManager::getInstance()->setGameState(Qor::SECTOR, false, false);
    AudioManager::getInstance()->stopMissionMusic();
}

void MissionState::abandon()
{
    voyage.abandonMission();
}

