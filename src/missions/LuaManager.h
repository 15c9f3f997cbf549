#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class CrewForScripts;
class MainThreadQueue;
class MissionAchievements;
class MissionManager;
class ShipForScripts;
class WorldMutex;

namespace Scripting {
class ScriptState;
class ScriptThread;
struct ScriptRunResult;
}

// The script host: for each mission a fresh Lua state with the library script run first, then
// the script API (the types "MissionManager", "Ship", "CharacterManager", "LuaManager" behind the
// globals "msnMgr", "ship", "charMgr", "luaMgr", each registered by its own ScriptTables file;
// tests/lint/mission-scripts.luacheckrc declares the same members), and the mission's script on
// a thread of its own (Scripting::ScriptThread, which bounds every wait for it on the game's
// clock).
//
// A script is stopped by clearing the mission manager's deployed flag; one that goes on
// running past the grace period is stopped by force. The previous script is always stopped and
// joined (with the world mutex released) before the next state is built, and its state freed.
// The one exception: a script stuck inside a single call that no hook can interrupt is given
// up a second after its grace period; its thread is left to end by itself, every bound call it
// makes fails at once, and its state is freed when it returns.
// Failures are reported once, on the main thread, through the error popup.
class LuaManager {
public:
    // The four lines of the error popup.
    static const char* const errorPopupText;

    LuaManager(MissionManager& missionManager, MissionAchievements& achievements, CrewForScripts& crew,
               ShipForScripts& ship, MainThreadQueue& mainThread, WorldMutex* worldMutex = nullptr);
    ~LuaManager();
    LuaManager(const LuaManager&) = delete;
    LuaManager& operator=(const LuaManager&) = delete;

    // Main thread: starts a mission's script (the full path); an empty path does nothing.
    void doThreadedFile(const std::string& path);
    // Main thread: starts the script a mission file names ("Lua file", below the asset folder).
    // A name that leaves the asset folder's "missions/" is refused with a log line and the
    // error popup, as a script that cannot be read.
    void startMissionScript(const std::string& assetFolder, const std::string& luaFile);
    // Builds a fresh state, runs the library script in it and registers the script API.
    bool loadLuaState();
    // Runs one script file in the current state on the calling thread; false when it failed.
    bool doFile(const std::string& path);
    // Stops and joins the running script, then frees the current state (shutdown).
    void destroyLuaState();
    // Main thread: clears deployed and waits (world mutex released) for the script thread.
    void stopScript();
    // True when no script thread is running (a mission's save may be written).
    bool scriptEnded() const;

    // Script API.
    std::vector<int> aliveCrewLeft();
    // Forwards an id of the achievement table to the backend; any other id is refused with a
    // log line (kept from the profile, where it would grow the file with every new id).
    void unlockAchievement(const std::string& id);

    // The first result of the last script file run.
    std::atomic<int> lastResult{0};
    // Where the library script is read from (asset folder + "missions/library/library.lua").
    std::string libraryPath;
    // Opens the error popup with the given text; run on the main thread. The app installs the
    // real popup; the failing mission's deployed flag is cleared before it runs, so saving is
    // possible again afterwards.
    std::function<void(const std::string&)> openErrorPopup;
    // Run on each fresh state after the script API is registered (tests add functions of their
    // own here); none by default.
    std::function<void(Scripting::ScriptState&)> extendState;

private:
    bool runScript(Scripting::ScriptState& state, const std::string& path);
    void beginRun();
    bool finishRun(const Scripting::ScriptRunResult& result);
    void postErrorPopup();
    void registerApi(Scripting::ScriptState& state);

    MissionManager& missionManager;
    MissionAchievements& achievements;
    CrewForScripts& crew;
    ShipForScripts& ship;
    MainThreadQueue& mainThread;
    WorldMutex* worldMutex;

    std::shared_ptr<Scripting::ScriptState> luaState;
    // The running (or ended, not yet joined) mission script.
    std::unique_ptr<Scripting::ScriptThread> scriptThread;
    // Counts the missions started, so a late error report cannot touch a newer mission.
    std::atomic<std::uint64_t> generation{0};
};
