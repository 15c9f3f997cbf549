/*
 * Hosts each mission's Lua script. doThreadedFile first stops and joins any previous script, frees
 * its state and bumps the mission generation. It then builds a new state: the library script, the
 * four API tables and the optional extendState hook. Finally it sets the mission deployed, reseeds
 * and starts the script on a ScriptThread, whose end callback runs finishRun on that thread.
 * finishRun logs errors and queues the popup, records the first result, and ends the mission when
 * that result is non-zero. The deployed flag is the shared stop signal. The generation number lets
 * a late error popup tell whether its mission is still the current one.
 */
#include "missions/LuaManager.h"

#include "achievements/AchievementTable.h"
#include "core/MainThreadQueue.h"
#include "core/WorldMutex.h"
#include "crew/CrewForScripts.h"
#include "missions/CrewScriptTable.h"
#include "missions/LuaManagerScriptTable.h"
#include "missions/MissionAchievements.h"
#include "missions/MissionManager.h"
#include "missions/MissionManagerScriptTable.h"
#include "missions/MissionScriptPath.h"
#include "missions/ShipForScripts.h"
#include "missions/ShipScriptTable.h"
#include "missions/WorldLock.h"
#include "missions/scripting/ScriptState.h"
#include "missions/scripting/ScriptThread.h"
#include "platform/Folders.h"
#include "platform/LogText.h"
#include "platform/LoggerManager.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <sstream>

const char* const LuaManager::errorPopupText =
    "Lua error detected!\n"
    "\n"
    "Click the button below to open the current game log.\n"
    "Please send the log to the Farwatch team (see About) so we can fix it.";

LuaManager::LuaManager(MissionManager& missionManager, MissionAchievements& achievements, CrewForScripts& crew,
                       ShipForScripts& ship, MainThreadQueue& mainThread, WorldMutex* worldMutex)
    : libraryPath(Qor::getAssetFolder() + "missions/library/library.lua"), missionManager(missionManager),
      achievements(achievements), crew(crew), ship(ship), mainThread(mainThread), worldMutex(worldMutex)
{
    getStarlog() << "Lua Environment Loaded" << std::endl;
}

LuaManager::~LuaManager()
{
    // The script thread's end callback captures `this`, so the thread must be stopped before the
    // object goes away.
    stopScript();
    getStarlog() << "Would have deleted character manager here" << std::endl;
}

void LuaManager::doThreadedFile(const std::string& path)
{
    // An empty path returns before stopScript, so a script that is already running keeps running.
    if (path.empty()) {
        return;
    }
    // Whatever the flag says, a previous script may still run: stop and join it before its
    // successor's state exists, then free its state.
    stopScript();
    luaState.reset();
    // Incremented before the state is built, so a failure reported during loadLuaState carries
    // this mission's number.
    ++generation;
    // A failed load leaves deployed unset and starts no thread; the popup has already been queued
    // by loadLuaState or finishRun.
    if (!loadLuaState()) {
        return;
    }
    // Set before the thread exists, because stopScript clears this flag to tell the script to
    // stop.
    missionManager.deployed = true;
    missionManager.deploy();
    beginRun();
    // The end is reported from the script thread, and not at all once the script was given up.
    scriptThread = std::make_unique<Scripting::ScriptThread>(
        luaState, path, [this](const Scripting::ScriptRunResult& result) { finishRun(result); });
}

void LuaManager::startMissionScript(const std::string& assetFolder, const std::string& luaFile)
{
    const std::optional<std::string> path = missionScriptPath(assetFolder, luaFile);
    if (!path) {
        // A refused script still ends whatever script was running before the error is reported.
        stopScript();
        getStarlog() << "Mission script refused: \"" << Qor::logSafe(luaFile) << "\" is not a file in "
                     << assetFolder << "missions/" << std::endl;
        postErrorPopup();
        return;
    }
    doThreadedFile(*path);
}

bool LuaManager::loadLuaState()
{
    try {
        luaState = std::make_shared<Scripting::ScriptState>(worldMutex);
        // The library runs before any game object is reachable: it can only define helpers.
        if (!runScript(*luaState, libraryPath)) {
            // A failing library script has already been logged and had its popup queued by
            // finishRun, so nothing more is reported here.
            return false;
        }
        registerApi(*luaState);
        if (extendState) {
            extendState(*luaState);
        }
        return true;
    } catch (const std::exception& error) {
        std::ostringstream text;
        text << "Lua Environment Failed in loadLuaState()!: " << error.what() << "\n";
        getStarlog() << text.str() << std::flush;
        postErrorPopup();
        return false;
    }
}

void LuaManager::registerApi(Scripting::ScriptState& state)
{
    ScriptTables::registerMissionManager(state, missionManager);
    ScriptTables::registerShip(state, ship);
    ScriptTables::registerCrew(state, crew);
    ScriptTables::registerLuaManager(state, *this);
}

bool LuaManager::doFile(const std::string& path)
{
    // Without a state there is nothing to run; this answers false without a log line or popup.
    if (!luaState) {
        return false;
    }
    return runScript(*luaState, path);
}

bool LuaManager::runScript(Scripting::ScriptState& state, const std::string& path)
{
    // The synchronous path: reseed, run on the calling thread, then finishRun, the same steps the
    // threaded path spreads over two threads.
    beginRun();
    return finishRun(state.runFile(path));
}

void LuaManager::beginRun()
{
    // The reseed happens under the world mutex, the lock the script side's game queries are made
    // under.
    WorldLock lock(worldMutex);
    missionManager.reseed();
}

bool LuaManager::finishRun(const Scripting::ScriptRunResult& result)
{
    // Three outcomes are handled: an error reports and answers false; Stopped answers true without
    // touching lastResult; any other outcome records the result.
    if (result.outcome == Scripting::ScriptOutcome::Error) {
        std::ostringstream text;
        text << "Lua Environment Failed in doFile()!: " << Qor::logSafe(result.errorMessage) << "\n";
        getStarlog() << text.str() << std::flush;
        postErrorPopup();
        return false;
    }
    if (result.outcome == Scripting::ScriptOutcome::Stopped) {
        return true;
    }
    lastResult = result.firstResult;
    // A script returning 0 leaves the mission running; for example, a first result of 2 logs its
    // text and calls endMission(true) under the world lock.
    if (result.firstResult != 0) {
        getStarlog() << "-- " << Qor::logSafe(result.firstResultText) << std::endl;
        WorldLock lock(worldMutex);
        missionManager.endMission(true);
    }
    return true;
}

void LuaManager::postErrorPopup()
{
    // The generation is captured now, when the error is reported. If mission 3 fails but mission 4
    // starts before the task runs, the numbers differ and mission 4's deployed flag is left alone.
    const std::uint64_t failedMission = generation;
    mainThread.post([this, failedMission] {
        // The failed script has ended: leave its mission undeployed so that saving works again
        // (unless a newer mission has started meanwhile).
        if (failedMission == generation) {
            missionManager.deployed = false;
        }
        // With no popup installed, only the deployed flag is cleared.
        if (openErrorPopup) {
            openErrorPopup(errorPopupText);
        }
    });
}

void LuaManager::stopScript()
{
    // With no thread, deployed is left as it is.
    if (!scriptThread) {
        return;
    }
    // Cleared first: this flag is what tells the script to stop.
    missionManager.deployed = false;
    // Releases the world mutex while it waits (the script may need it to return).
    if (scriptThread->stop() == Scripting::ScriptThread::StopOutcome::Abandoned) {
        // Its thread still runs inside the state: nothing here may run a file in it again.
        luaState.reset();
    }
    scriptThread.reset();
}

bool LuaManager::scriptEnded() const
{
    // A thread that has finished but not yet been reset also counts as ended.
    return !scriptThread || scriptThread->finished();
}

void LuaManager::destroyLuaState()
{
    // The thread is stopped before the state is freed, since a running script still uses its
    // state.
    stopScript();
    luaState.reset();
}

std::vector<int> LuaManager::aliveCrewLeft()
{
    std::vector<int> alive;
    // Collects the indices of living members among the landing party's seats. For example, a party
    // of 4 with member 1 dead yields [0, 2, 3].
    const int party = crew.depCrewTotal();
    for (int n = 0; n < party; ++n) {
        if (crew.crewIsAlive(n)) {
            alive.push_back(n);
        }
    }
    return alive;
}

void LuaManager::unlockAchievement(const std::string& id)
{
    // Only ids from the achievement table reach the backend.
    if (!isAchievementId(id)) {
        getStarlog() << "Unknown achievement refused: \"" << Qor::logSafe(id) << "\"" << std::endl;
        return;
    }
    achievements.UnlockAchievement(id);
}
