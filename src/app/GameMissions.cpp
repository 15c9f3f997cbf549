/*
 * Runs the mission state: it owns the mission rules, the mission script host, the mission screen
 * and the achievement reporter, and it shares the crew and settings with the rest of the game.
 * startMission only records a mission. The next enter sets it up and starts its script. Each
 * fixedStep then applies colour changes, saves when the rules ask, and leaves when they ask to
 * leave. Leaving clears the crew's mission state and switches to the sector or to game over, and
 * shutdown stops the script before anything it touches goes.
 */
#include "app/GameMissions.h"

#include "app/SavedObjectFile.h"

#include "core/MainThreadQueue.h"
#include "core/QorColor.h"
#include "core/StateManager.h"
#include "core/WorldMutex.h"
#include "crew/CharacterManager.h"
#include "crew/CrewCardDrawing.h"
#include "crew/CrewLayout.h"
#include "presentation/resources/TextureManager.h"
#include "missions/Mission.h"
#include "platform/AtomicFile.h"
#include "platform/Folders.h"
#include "platform/LoggerManager.h"
#include "presentation/popups/ErrorMessageWindowScreen.h"
#include "presentation/popups/WindowScreenManager.h"
#include "presentation/resources/AudioManager.h"
#include "presentation/text/TextManager.h"
#include "screens/ScreenHost.h"
#include "screens/settings/OptionsMenu.h"
#include "settings/SettingsStore.h"

#include <json/json.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// The landing party's column on the mission screen.
constexpr int kPartyX = 536;
constexpr int kPartyY = 15;
// The role rows' panel under the hover details; the details move up by its height near the
// bottom of the screen.
const char kExperiencePanel[] = "deploymanager/experience_panel_bg.png";

const char kSaveName[] = "sessionSave.json";
const char kProfileName[] = "playerSave.json";

} // namespace

GameMissions::GameMissions(AchievementManager& achievements, CharacterManager& crew, SettingsStore& settings,
                           ScreenHost& host, MainThreadQueue& mainThread, WorldMutex& worldMutex)
    : crew(crew), settings(settings), host(host), mainThread(mainThread), reporter(achievements, mainThread),
      missionAchievements(reporter), crewAdapter(crew),
      missions(missionAchievements, crewAdapter, profile, ship, &worldMutex),
      lua(missions, missionAchievements, crewAdapter, ship, mainThread, &worldMutex), screen(missions, settings, ship)
{
    // The catalogue is read from the asset folder here, so it is in place before any mission can
    // be started.
    missions.loadCatalogue(Qor::getAssetFolder());
    // Script errors reach the player as the error popup of the window screen manager.
    lua.openErrorPopup = [](const std::string& text) {
        WindowScreenManager::getInstance()->setWindowScreen<ErrorMessageWindowScreen>(text);
    };
    // The screen calls back into this object to draw the landing party and, through the host, to
    // open the pause menu.
    screen.drawParty = [this](sf::RenderTarget& target) { drawParty(target); };
    screen.onMenu = [this] { this->host.openPauseMenu(); };
}

GameMissions::~GameMissions()
{
    // Runs in the destructor body, so the script state is destroyed and the queue drained while
    // every member is still alive.
    shutdown();
}

void GameMissions::startMission(Mission* mission, bool noProgress)
{
    // Setup waits for enter. A second call before that replaces the first mission and its flag.
    pending = mission;
    pendingNoProgress = noProgress;
}

void GameMissions::enter()
{
    applyTextModeChange();
    if (pending == nullptr) {
        return; // back from the settings or the achievements: the mission goes on as it was
    }
    Mission& mission = *pending;
    // Cleared before setup, so a later re-entry without a new startMission keeps the running
    // mission.
    pending = nullptr;
    setUpMission(mission);
}

void GameMissions::setUpMission(Mission& mission)
{
    crewAdapter.clearRolePlatforms();
    CrewLayout::setPositionInMission(crew, kPartyX, kPartyY);
    missions.startMission(&mission);
    crew.currentMissionName = mission.getDetails("Name");
    screen.enter();
    missions.noProgress = pendingNoProgress;
    // The script starts last, after the crew is placed, the rules hold the mission and the
    // no-progress flag is set.
    lua.startMissionScript(Qor::getAssetFolder(), mission.getDetails("Lua file"));
    // The font dropdown stays disabled for the whole mission; leave enables it again.
    enableFontChoice(false);
}

void GameMissions::enableFontChoice(bool enabled)
{
    // Does nothing while the options menu or its font dropdown does not exist.
    if (OptionsMenu::instance != nullptr && OptionsMenu::instance->fontDropdown) {
        OptionsMenu::instance->fontDropdown->enabled = enabled;
    }
}

bool GameMissions::allowsPauseMenu() const
{
    // The pause menu is refused once the screen is leaving or the rules have asked to leave.
    return !screen.isLeaving() && !missions.leaveRequested.load();
}

void GameMissions::fixedStep()
{
    applyTextModeChange();
    // While the script still runs, the request stays set and is retried on the next step. The
    // profile is written even when the running game save fails.
    if (missions.saveRequested && lua.scriptEnded()) {
        missions.saveRequested = false;
        saveRunningGame();
        saveProfile();
    }
    // Checked after the save, so a step that both saves and leaves writes the files first.
    if (missions.leaveRequested) {
        leave();
    }
}

void GameMissions::applyTextModeChange()
{
    // The flag is consumed here, so each colour change rebuilds the screen's colours once.
    if (settings.textColorsChanged) {
        settings.textColorsChanged = false;
        screen.updateTextColors();
    }
}

StateScreen::EventOutcome GameMissions::handleEvent(const sf::Event& event, sf::Vector2f cursor)
{
    return screen.handleEvent(event, cursor);
}

void GameMissions::draw(sf::RenderTarget& target)
{
    screen.draw(target);
}

void GameMissions::windowResized()
{
    screen.windowResized();
}

void GameMissions::drawParty(sf::RenderTarget& target)
{
    const float scale = TextManager::getInstance()->scale.load();
    // The cards are rebuilt only when none exist or the text scale changed; a scale going from 1.0
    // to 1.5 rebuilds them once.
    if (!cards || cardScale != scale) {
        cards = std::make_unique<CrewCardDrawing>(crew, scale);
        cardScale = scale;
    }
    // The card under the pointer (it only moves with the pointer) fills the details panel.
    const float panelHeight = static_cast<float>(TextureManager::getInstance()->getTexture(kExperiencePanel)->getSize().y);
    crew.hoverInMission(Qor::cursorLoc, panelHeight);
    cards->drawInMission(target, [this](const Character& member) { return crewAdapter.rolePlatform(member); });
}

void GameMissions::leave()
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
        // After a lost game the living crew die with the lost-game cause before the voyage ends.
        if (missions.gameLost) {
            crew.killLivingCrew(false, MissionManager::lostGameDeath);
        }
        host.endVoyage();
        // The mission music goes on over the game-over screens.
        StateManager::getInstance()->setGameState(Qor::GAME_OVER_CREW, true, true);
        return;
    }
    // A mission that did not end the game returns to the sector map and stops its music.
    StateManager::getInstance()->setGameState(Qor::SECTOR, false, false);
    AudioManager::getInstance()->stopMissionMusic();
}

void GameMissions::abandon()
{
    // Abandoning leaves the game state as it is; only the mission, its script, its messages and
    // the role platforms are cleared.
    missions.abandonMission();
    lua.stopScript();
    missions.clearMessages();
    crewAdapter.clearRolePlatforms();
}

void GameMissions::shutdown()
{
    // The script state goes first, so it can post no new work while the queue is drained.
    lua.destroyLuaState();
    missions.clearMessages();
    // Work the script posted before it stopped (its error popup, a death's sound) still runs
    // while everything it touches exists.
    mainThread.drain();
}

bool GameMissions::saveRunningGame()
{
    // Returns false without touching the file while a party is deployed or once the game is over.
    if (missions.deployed || missions.gameOver) {
        getStarlog() << "The running game is not saved while a landing party is deployed or after the game is over"
                     << std::endl;
        return false;
    }
    const std::string path = Qor::getSaveFolder() + kSaveName;
    // Only Characters and Missions are replaced; every other key in the object read back is
    // written out unchanged.
    Json::Value root = Qor::readObjectForRewrite(path, Qor::FileKind::RunningGame);
    root["Characters"] = crew.toJson();
    root["Missions"] = missions.toJson();
    return Qor::writeObjectFile(path, root);
}

bool GameMissions::saveProfile()
{
    // Only a deployed party blocks the profile; it is still written after the game is over.
    if (missions.deployed) {
        getStarlog() << "The player profile is not saved while a landing party is deployed" << std::endl;
        return false;
    }
    const std::string path = Qor::getSaveFolder() + kProfileName;
    Json::Value root = Qor::readObjectForRewrite(path, Qor::FileKind::Profile);
    profile.addTo(root);
    return Qor::writeObjectFile(path, root);
}
