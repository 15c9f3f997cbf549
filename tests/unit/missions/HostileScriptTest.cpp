// Mission scripts are assets anyone can replace: what a hostile one tries, run through the real
// script host (LuaManager with the game's library script and the real mission manager).
#include "missions/LuaManager.h"

#include "core/MainThreadQueue.h"
#include "core/WorldMutex.h"
#include "missions/MissionCampaign.h"
#include "missions/MissionManager.h"
#include "missions/scripting/ScriptState.h"
#include "platform/Clock.h"
#include "support/LogCapture.h"
#include "support/MissionFakes.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

using ::testing::HasSubstr;

namespace {

// Built from a source-folder macro at compile time, so every test loads the library script kept
// with the game's assets; SetUp hands it to the host as its library path.
const std::string gameLibrary = FARWATCH_SOURCE_DIR "/assets/missions/library/library.lua";

// Wires one MissionManager and one LuaManager to fakes for crew, ship, profile and achievements,
// all sharing one WorldMutex and one MainThreadQueue. Time comes from a ManualTimeSource, so it
// moves only when a test advances it, which lets the stop tests jump past a grace period without
// waiting.
class HostileScriptTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Installed before any fixture code reads the time; TearDown sets it back to null because
        // the clock is a member and goes away with the fixture.
        Qor::setTimeSource(&clock);
        crew = FakeCrew::withParty({"Ann", "Bo"});
        mission.details["Name"] = "Beacon";
        mission.details["Mission Type"] = "side";
        manager.settings.missionPrint = false;
        host.libraryPath = gameLibrary;
        // Error popups are collected instead of shown, so a test can count them. The extendState
        // hook keeps a pointer to the newest script state for TearDown, so a test that replaces
        // the hook must keep setting it.
        host.openErrorPopup = [this](const std::string& text) { popups.push_back(text); };
        host.extendState = [this](Scripting::ScriptState& state) { liveState = &state; };
    }

    void TearDown() override
    {
        // A threaded script may still be running when a test ends. It is asked to stop, and the
        // manual clock jumps 60 s, past the 2 s the host allows after a stop request, so the hard
        // stop is already due when destroyLuaState runs.
        if (liveState != nullptr && !host.scriptEnded()) {
            liveState->requestStop();
            clock.advanceMilliseconds(60'000);
        }
        host.destroyLuaState();
        Qor::setTimeSource(nullptr);
    }

    // Runs a script on the test thread, in a fresh state of a deployed mission; false when the
    // script failed (its message is then in the log).
    bool run(const std::string& source)
    {
        // Each call starts and deploys the same Mission again and overwrites hostile.lua in the
        // temporary folder, so a test may call run several times in a row. The && skips doFile
        // when no state could be loaded, and either failure gives false.
        manager.startMission(&mission);
        manager.deploy();
        return host.loadLuaState() && host.doFile(folder.write("hostile.lua", source).string());
    }

    // The message of the last failed run, as the log got it.
    std::string failure() const
    {
        // Scans every captured line and keeps the last one starting with the prefix (rfind at
        // position 0 is a starts-with test), so after several runs it reports the latest failure;
        // with no failed run it returns an empty string.
        std::string last;
        for (const std::string& line : log.lines()) {
            const std::string prefix = "Lua Environment Failed in doFile()!: ";
            if (line.rfind(prefix, 0) == 0) {
                last = line.substr(prefix.size());
            }
        }
        return last;
    }

    // Takes over what the script posted, as a frame of the main thread does.
    void frame()
    {
        // The lock is held across both steps, as on the main thread, and the queue is drained
        // first so manager.frame() already sees what the script posted.
        std::lock_guard<WorldMutex> lock(world);
        mainThread.drain();
        manager.frame();
    }

    // Members are built in declaration order: the fakes and campaign come before manager and host
    // because those constructors take them, and destruction runs in reverse, so the host goes
    // before what it refers to.
    ManualTimeSource clock;
    WorldMutex world;
    MainThreadQueue mainThread;
    FakeCrew crew;
    FakeShip ship;
    FakeProfile profile;
    FakeAchievements achievements;
    Mission mission;
    MissionCampaign campaign{profile};
    MissionManager manager{campaign, achievements, crew, profile, ship, &world};
    LuaManager host{manager, achievements, crew, ship, mainThread, &world};
    TempFolder folder;
    LogCapture log;
    std::vector<std::string> popups;
    // Not owned; the extendState hook sets it each time the host builds a state, and it is null
    // until then.
    Scripting::ScriptState* liveState = nullptr;
};

// ---- every function a script can reach is bounded or replaced ---------------------------------

struct Reached {
    std::string path;
    lua_CFunction function; // null for a Lua function
};
// inventory is a plain lua_CFunction with no pointer to the fixture, so its results go through
// this namespace-scope list, which it clears on each call.
std::vector<Reached> reached;

// Depth-first walk of the table at index table, which must be absolute or a pseudo-index because
// lua_pushnil and each pushed value shift negative indexes. The seen set, keyed by lua_topointer,
// ends cycles such as _G._G and lists a table reached by two paths only under the first. A
// non-string key is named [key], and a table's metatable is walked with (metatable) added to the
// prefix.
void walkTable(lua_State* L, int table, const std::string& prefix, std::set<const void*>& seen)
{
    if (!seen.insert(lua_topointer(L, table)).second) {
        return;
    }
    lua_pushnil(L);
    while (lua_next(L, table) != 0) {
        // The type check comes before lua_tostring because converting a number key in place would
        // break lua_next, which reads the key left on the stack.
        const std::string key = lua_type(L, -2) == LUA_TSTRING ? lua_tostring(L, -2) : "[key]";
        const std::string path = prefix.empty() ? key : prefix + "." + key;
        if (lua_type(L, -1) == LUA_TFUNCTION) {
            // A Lua function is recorded with a null pointer, which the test later treats as
            // script code.
            reached.push_back({path, lua_iscfunction(L, -1) ? lua_tocfunction(L, -1) : nullptr});
        } else if (lua_type(L, -1) == LUA_TTABLE) {
            walkTable(L, lua_gettop(L), path, seen);
        }
        // Pops only the value, leaving the key on top for the next lua_next call, so the stack is
        // as it was once the loop ends.
        lua_pop(L, 1);
    }
    if (lua_getmetatable(L, table)) {
        walkTable(L, lua_gettop(L), prefix + "(metatable)", seen);
        lua_pop(L, 1);
    }
}

// Called by the script: records every function reachable from its globals and from the
// metatable that strings share.
int inventory(lua_State* L)
{
    std::set<const void*> seen;
    reached.clear();
    walkTable(L, LUA_GLOBALSINDEX, "", seen);
    lua_pushliteral(L, "");
    lua_getmetatable(L, -1);
    walkTable(L, lua_gettop(L), "(string metatable)", seen);
    lua_pop(L, 2);
    return 0;
}

// The C function Lua's own library has at a path ("string.find"), or null.
lua_CFunction stockFunction(lua_State* stock, const std::string& path)
{
    // Splits at the first dot only: "string.find" reads the global string, then its field find,
    // and a name with no dot is read as a global alone. lua_remove drops the table so one value is
    // left, and the final pop leaves the stack as it was.
    const std::size_t dot = path.find('.');
    lua_getglobal(stock, (dot == std::string::npos ? path : path.substr(0, dot)).c_str());
    if (dot != std::string::npos && lua_istable(stock, -1)) {
        lua_getfield(stock, -1, path.substr(dot + 1).c_str());
        lua_remove(stock, -2);
    }
    const lua_CFunction function = lua_iscfunction(stock, -1) ? lua_tocfunction(stock, -1) : nullptr;
    lua_pop(stock, 1);
    return function;
}

// A reached function passes when it is Lua code, the probe itself, a method of a bound type, a
// listed name, or another name for the same C function as a listed one.
TEST_F(HostileScriptTest, EveryReachableFunctionIsBoundedOrReplaced)
{
    // Lua's own, bounded by the state's memory limit or by work linear in what exists already.
    const std::set<std::string> bounded = {
        "assert", "collectgarbage", "error", "gcinfo", "getfenv", "getmetatable", "ipairs", "next", "pairs",
        "pcall", "rawequal", "rawget", "rawset", "select", "setfenv", "setmetatable", "tonumber", "tostring",
        "type", "unpack", "math.abs", "math.acos", "math.asin", "math.atan", "math.atan2", "math.ceil", "math.cos",
        "math.cosh", "math.deg", "math.exp", "math.floor", "math.fmod", "math.frexp", "math.ldexp", "math.log",
        "math.log10", "math.max", "math.min", "math.mod", "math.modf", "math.pow", "math.rad", "math.random",
        "math.randomseed", "math.sin", "math.sinh", "math.sqrt", "math.tan", "math.tanh", "string.byte",
        "string.char", "string.dump", "string.format", "string.len", "string.lower", "string.reverse",
        "string.sub", "string.upper", "table.foreach", "table.foreachi", "table.getn", "table.insert",
        "table.maxn", "table.remove", "table.setn"};
    // Replaced by the game's own versions: they must not be Lua's.
    const std::set<std::string> replaced = {"print",       "load",         "loadstring",   "xpcall",
                                            "string.find", "string.match", "string.gmatch", "string.gsub",
                                            "string.rep",  "table.concat", "table.sort"};
    // The owner is the path before its first dot, so any function under these global tables counts
    // as a host binding.
    const std::set<std::string> boundTypes = {"MissionManager", "Ship", "CharacterManager", "LuaManager"};

    // Replaces SetUp's hook to add the probe as a global, and still records the state so TearDown
    // can stop it.
    host.extendState = [this](Scripting::ScriptState& state) {
        liveState = &state;
        state.addFunction("inventory", inventory);
    };
    ASSERT_TRUE(run("inventory()")) << failure();
    // More than 100 reached functions shows the walk covered the libraries before the checks below
    // rely on it.
    ASSERT_GT(reached.size(), 100u);

    // A separate state with Lua's standard libraries opened gives the stock C function pointers.
    // Both states use the Lua library linked into this test, so the same stock function has the
    // same address in each.
    lua_State* stock = luaL_newstate();
    luaL_openlibs(stock);
    // Only listed paths that were actually reached enter the map, each with the pointer the script
    // saw.
    std::map<std::string, lua_CFunction> allowed;
    for (const Reached& function : reached) {
        const bool replacedOne = replaced.count(function.path) != 0;
        if (bounded.count(function.path) != 0 || replacedOne) {
            allowed[function.path] = function.function;
        }
        if (replacedOne) {
            // When the stock state has no such path, stockFunction gives null and any C function
            // passes.
            EXPECT_NE(function.function, stockFunction(stock, function.path)) << function.path << " is Lua's own";
        }
    }
    lua_close(stock);

    for (const Reached& function : reached) {
        SCOPED_TRACE(function.path);
        // With no dot, find returns npos and substr keeps the whole path, so a global like print
        // is its own owner.
        const std::string owner = function.path.substr(0, function.path.find('.'));
        if (function.function == nullptr || function.function == inventory || boundTypes.count(owner) != 0 ||
            allowed.count(function.path) != 0) {
            continue; // Lua code (the hook stops it), the test's probe, a bound method, or listed
        }
        // Anything else must be another name of a listed function.
        bool alias = false;
        // Compares pointers against every allowed function; a name that points to a listed
        // function passes as its alias.
        for (const auto& [path, known] : allowed) {
            alias = alias || known == function.function;
        }
        EXPECT_TRUE(alias) << function.path << " is neither bounded nor replaced";
    }
}

// gfind is reached through the string methods here. Its pattern has 200000 optional items against
// a 200000-byte subject, and the run must end with the bounded matcher's message instead of taking
// down the test process.
TEST_F(HostileScriptTest, OldNameOfGmatchUsesTheBoundedMatcher)
{
    // Lua's own matcher recursed once per pattern item here and overflowed the thread's stack.
    EXPECT_FALSE(run("for m in (('a'):rep(200000)):gfind(('a?'):rep(200000)) do end"));
    EXPECT_THAT(failure(), HasSubstr("pattern too complex"));

    // The second run checks that gfind, where it exists, still matches normally: the two words
    // joined by table.concat give one+two.
    ASSERT_TRUE(run("local seen = {}\n"
                    "if string.gfind then\n"
                    "  for w in ('one two'):gfind('%a+') do seen[#seen + 1] = w end\n"
                    "  msnMgr:addQuestItem(table.concat(seen, '+'))\n"
                    "end"))
        << failure();
    // When the state offers no gfind, the script adds no quest item, and the test accepts that.
    if (!campaign.questItems.empty()) {
        EXPECT_EQ(campaign.questItems, std::vector<std::string>{"one+two"});
    }
}

// ---- table.sort -------------------------------------------------------------------------------

// McIlroy's adversary: the comparator fixes the order of the items only as the sort asks,
// always so as to hurt a quicksort most; against Lua's own sort it forces about n^2/4
// comparisons. The script fails as soon as the sort has asked more than n log n allows.
const char* const adversarySort = R"(
local n, limit = 3000, 2 * 3000 * 12
local gas, solid, candidate, count = n + 1, 0, 0, 0
local value, items = {}, {}
for i = 1, n do value[i] = gas; items[i] = i end
local function freeze(x) value[x] = solid; solid = solid + 1 end
table.sort(items, function(x, y)
  count = count + 1
  if count > limit then error('more than ' .. limit .. ' comparisons', 0) end
  if value[x] == gas and value[y] == gas then
    if x == candidate then freeze(x) else freeze(y) end
  end
  if value[x] == gas then candidate = x elseif value[y] == gas then candidate = y end
  return value[x] < value[y]
end)
for i = 2, n do
  if value[items[i - 1]] > value[items[i]] then error('not sorted at ' .. i, 0) end
end
msnMgr:addQuestItem('sorted')
)";

// The script's limit is 2 * 3000 * 12 = 72000 comparisons, about twice 3000 * log2(3000) ≈ 34650
// and far below the 3000^2 / 4 = 2250000 named above. The final order check must also hold, and
// the quest item shows the script reached its last line.
TEST_F(HostileScriptTest, SortNeedsAtMostNLogNComparisonsWhateverTheInput)
{
    EXPECT_TRUE(run(adversarySort)) << failure();
    EXPECT_EQ(campaign.questItems, std::vector<std::string>{"sorted"});
}

TEST_F(HostileScriptTest, StopReachesASortInsideOneCall)
{
    // With '<' no Lua code runs during the sort, so only the sort's own look at the stop can
    // end it; four million numbers keep Lua's own sort busy for seconds.
    const std::string script = folder.write("long_sort.lua", "local t = {}\n"
                                                             "for i = 1, 4000000 do t[i] = (i * 7919) % 4000037 end\n"
                                                             "msnMgr:addQuestItem('sorting')\n"
                                                             "table.sort(t)\n"
                                                             "msnMgr:addQuestItem('sorted')\n")
                                   .string();
    {
        // Started under the world lock, like the other world changes in this file; the wait below
        // reads quest items under the same lock while the script thread adds them.
        std::lock_guard<WorldMutex> lock(world);
        manager.startMission(&mission);
        host.doThreadedFile(script);
    }
    const auto startedWaiting = std::chrono::steady_clock::now();
    const auto inSort = [&] {
        std::lock_guard<WorldMutex> lock(world);
        return manager.hasQuestItem("sorting");
    };
    // Waits in real time, up to 60 s, for the quest item posted just before table.sort, so the
    // stop arrives while the sort runs.
    while (!inSort() && std::chrono::steady_clock::now() - startedWaiting < std::chrono::seconds(60)) {
        std::this_thread::yield();
    }
    ASSERT_TRUE(inSort());

    // The stop request plus a 60 s jump of the manual clock puts the host past the 2 s named in
    // the log line checked below. The real-time measure then shows the sort ends within a second.
    liveState->requestStop();
    clock.advanceMilliseconds(60'000); // the grace period is over at once
    const auto stopDue = std::chrono::steady_clock::now();
    while (!host.scriptEnded() && std::chrono::steady_clock::now() - stopDue < std::chrono::seconds(5)) {
        std::this_thread::yield();
    }
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - stopDue).count();
    EXPECT_TRUE(host.scriptEnded());
    EXPECT_LT(took, 1.0);
    // With sorted missing, the script never got past the sort to its last line.
    EXPECT_FALSE(manager.hasQuestItem("sorted"));
    EXPECT_TRUE(log.contains("Script stopped: still running 2 s after the stop request: " + script));
}

// ---- what a script hands to the game ------------------------------------------------------------

TEST_F(HostileScriptTest, OverlongStringsAreRefusedBeforeTheyReachTheGame)
{
    // An empty message means the call must succeed; otherwise the run must fail with a message
    // containing that text.
    struct Case {
        std::string call;
        std::string message; // empty: accepted
    };
    // Names, items and choices allow 4096 bytes; messages, headers and printed lines allow 16384.
    // The second print case fits exactly, since 8000 + 8383 plus one byte between the pieces is
    // 16384; one byte more gives 16385 and is refused. The 32 * 2^20 case shows the message gives
    // the full length, 33554432 bytes.
    const Case cases[] = {
        {"msnMgr:addQuestItem(('q'):rep(4096))", ""},
        {"msnMgr:addQuestItem(('q'):rep(4097))",
         "bad argument #1 to 'MissionManager:addQuestItem' (string of at most 4096 bytes expected, got 4097 bytes)"},
        {"msnMgr:addQuestItem(('q'):rep(32 * 2^20))", "got 33554432 bytes"},
        {"msnMgr:addMessage(('m'):rep(16384))", ""},
        {"msnMgr:addMessage(('m'):rep(16385))", "'MissionManager:addMessage' (string of at most 16384 bytes"},
        {"msnMgr:addHeader(('h'):rep(16385))", "'MissionManager:addHeader' (string of at most 16384 bytes"},
        {"msnMgr:buildChoice(('c'):rep(4097))", "'MissionManager:buildChoice' (string of at most 4096 bytes"},
        {"msnMgr:killCrew(0, ('r'):rep(4097))", "bad argument #2 to 'MissionManager:killCrew'"},
        {"charMgr:giveMemento(0, ('m'):rep(4097))", "'CharacterManager:giveMemento' (string of at most 4096"},
        {"charMgr:newCrew(('n'):rep(4097))", "'CharacterManager:newCrew' (string of at most 4096"},
        {"ship:addMissionMarker(('p'):rep(4097))", "'Ship:addMissionMarker' (string of at most 4096"},
        {"luaMgr:unlockAchievement(('a'):rep(4097))", "'LuaManager:unlockAchievement' (string of at most 4096"},
        {"print(('p'):rep(16384))", ""},
        {"print(('p'):rep(8000), ('q'):rep(8383))", ""},
        {"print(('p'):rep(8000), ('q'):rep(8384))", "line too long for 'print' (a printed line may have up to 16384"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        // run starts the mission again each time, but quest items stay in the campaign, so the
        // final check sees what every case left.
        const bool ran = run(c.call);
        EXPECT_EQ(ran, c.message.empty());
        if (!c.message.empty()) {
            EXPECT_THAT(failure(), HasSubstr(c.message));
        }
    }
    // Only the 4096-byte item got through; the refused memento and achievement left nothing
    // behind.
    EXPECT_EQ(campaign.questItems, std::vector<std::string>{std::string(4096, 'q')});
    EXPECT_TRUE(crew.party[0].mementos.empty());
    EXPECT_TRUE(achievements.unlocked.empty());
}

TEST_F(HostileScriptTest, GrowingListsStopAtTheirLimitsKeepingWhatIsQueued)
{
    struct Case {
        std::string script; // fills a list to its limit, then asks once more
        std::string message;
    };
    // Each script asks once past its limit. The last case finalizes one choice set and then calls
    // rechoice 1000 times; it hits the limit of 1000 sets, which shows that each rechoice counts
    // as a new set. Messages and headers share the one limit on lines waiting to be shown.
    const Case cases[] = {
        {"for i = 1, 1001 do msnMgr:addQuestItem('item' .. i) end", "too many quest items (at most 1000)"},
        {"for i = 1, 10001 do msnMgr:addMessage('line ' .. i) end", "too many lines waiting to be shown (at most 10000)"},
        {"for i = 1, 10001 do msnMgr:addHeader('head ' .. i) end", "too many lines waiting to be shown (at most 10000)"},
        {"for i = 1, 101 do msnMgr:buildChoice('option ' .. i) end", "too many options in one choice set (at most 100)"},
        {"for i = 1, 1001 do msnMgr:buildChoice('go') msnMgr:finalizeChoice() end",
         "too many choice sets in one mission (at most 1000)"},
        {"msnMgr:buildChoice('go') msnMgr:finalizeChoice() for i = 1, 1000 do msnMgr:rechoice(0) end",
         "too many choice sets in one mission (at most 1000)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        // Quest items are cleared before each case so the quest case starts from none.
        campaign.questItems.clear();
        EXPECT_FALSE(run(c.script));
        EXPECT_THAT(failure(), HasSubstr(c.message));
    }
}

TEST_F(HostileScriptTest, AtALimitNothingQueuedIsDroppedOrReordered)
{
    // The refusal is caught: the script goes on, and a line fits again once one was read.
    EXPECT_TRUE(run("for i = 1, 10000 do msnMgr:addMessage('line ' .. i) end\n"
                    "local ok, e = pcall(msnMgr.addMessage, msnMgr, 'one too many')\n"
                    "assert(not ok and e:find('too many lines'), e)\n"
                    "for i = 1, 1000 do msnMgr:addQuestItem('item' .. i) end\n"
                    "assert(not pcall(msnMgr.addQuestItem, msnMgr, 'item1001'))\n"
                    "msnMgr:addQuestItem('item7') -- held already: no growth, no refusal\n"))
        << failure();
    // One frame moves the queued lines into the transcript. All 10000 must be there in the order
    // added, and the quest list must run from item1 to item1000, with item7 not added twice.
    frame();
    const std::vector<RevealedLine>& lines = manager.transcript().visibleLines();
    ASSERT_EQ(lines.size(), 10000u);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        ASSERT_EQ(lines[i].text, "line " + std::to_string(i + 1));
    }
    ASSERT_EQ(campaign.questItems.size(), 1000u);
    EXPECT_EQ(campaign.questItems.front(), "item1");
    EXPECT_EQ(campaign.questItems.back(), "item1000");

    // A second of manual time lets the first line be shown. doFile then runs in the same state
    // instead of through run, so the mission and its full queue are not started over.
    clock.advanceMilliseconds(1000);
    frame(); // the first line is shown
    ASSERT_TRUE(manager.transcript().visibleLines().front().shown);
    EXPECT_TRUE(host.doFile(folder.write("more.lua", "msnMgr:addMessage('fits again')").string())) << failure();
}

// ---- files, achievements and the log --------------------------------------------------------------

TEST_F(HostileScriptTest, ScriptsCannotOpenFiles)
{
    // The file exists and holds valid Lua, so the failure can only come from loadfile and dofile
    // being nil in the state.
    folder.write("secret.lua", "return 42");
    const std::string secret = (folder.path() / "secret.lua").string();
    for (const std::string& call : {"loadfile('" + secret + "')", "dofile('" + secret + "')"}) {
        SCOPED_TRACE(call);
        EXPECT_FALSE(run("return " + call));
        EXPECT_THAT(failure(), HasSubstr("(a nil value)"));
    }
}

TEST_F(HostileScriptTest, MissionScriptOutsideTheMissionsFolderIsRefused)
{
    // A separate asset folder: beacon.lua sits under missions/, and secret.lua lies next to that
    // folder, outside it.
    TempFolder assets;
    assets.write("missions/lua/beacon.lua", "msnMgr:addQuestItem('ran')");
    assets.write("secret.lua", "msnMgr:addQuestItem('escaped')");
    const std::string assetFolder = assets.path().string() + "/";
    // These are refused: a file outside missions/, paths that climb out with .., a path outside
    // the folder, the folder itself and an empty name.
    const char* refused[] = {"secret.lua", "missions/../secret.lua", "missions/lua/../../secret.lua",
                             "../secret.lua", "/etc/passwd", "missions/", ""};
    for (const char* luaFile : refused) {
        SCOPED_TRACE(luaFile);
        const std::size_t popupsBefore = popups.size();
        {
            std::lock_guard<WorldMutex> lock(world);
            manager.startMission(&mission);
            host.startMissionScript(assetFolder, luaFile);
        }
        // The popup arrives only through the main thread queue, so a frame runs before popups are
        // counted. Each refusal gives one popup and one log line and leaves no script running.
        frame();
        EXPECT_EQ(popups.size(), popupsBefore + 1);
        EXPECT_EQ(log.count(std::string("Mission script refused: \"") + luaFile + "\" is not a file in " + assetFolder +
                            "missions/"),
                  1);
        EXPECT_TRUE(host.scriptEnded());
    }
    EXPECT_TRUE(campaign.questItems.empty());

    {
        std::lock_guard<WorldMutex> lock(world);
        manager.startMission(&mission);
        host.startMissionScript(assetFolder, "missions/lua/beacon.lua");
    }
    const auto began = std::chrono::steady_clock::now();
    // The accepted script runs on its own thread; frames run until it ends or 10 s pass, and then
    // stopScript is called.
    while (!host.scriptEnded() && std::chrono::steady_clock::now() - began < std::chrono::seconds(10)) {
        frame();
    }
    host.stopScript();
    EXPECT_EQ(campaign.questItems, std::vector<std::string>{"ran"});
}

TEST_F(HostileScriptTest, OnlyAchievementsOfTheTableAreUnlocked)
{
    // Only add_alien is in the achievement table here, so grow_1 to grow_3 are refused one by one.
    // The last name holds a real newline followed by a complete Unlocked Achievement line.
    EXPECT_TRUE(run("luaMgr:unlockAchievement('add_alien')\n"
                    "for i = 1, 3 do luaMgr:unlockAchievement('grow_' .. i) end\n"
                    "luaMgr:unlockAchievement('x\\nUnlocked Achievement: everyone_lives')\n"))
        << failure();
    EXPECT_EQ(achievements.unlocked, std::vector<std::string>{"add_alien"});
    // count does not match text inside a longer line: the refused line contains the forged text,
    // yet the count of the forged text alone is zero, because the newline is logged as a backslash
    // and n.
    EXPECT_EQ(log.count("Unknown achievement refused: \"grow_2\""), 1);
    EXPECT_EQ(log.count("Unknown achievement refused: \"x\\nUnlocked Achievement: everyone_lives\""), 1);
    EXPECT_EQ(log.count("Unlocked Achievement: everyone_lives"), 0);
}

TEST_F(HostileScriptTest, ScriptTextCannotForgeLogLines)
{
    const std::string forged = "Unlocked Achievement: everyone_lives";
    // The newline, carriage return and escape byte in the error text are logged escaped, as \n, \r
    // and \x1b, so no new log line starts inside the message.
    EXPECT_FALSE(run("error('boom\\n" + forged + "\\r\\27[2K', 0)"));
    EXPECT_EQ(failure(), "boom\\n" + forged + "\\r\\x1b[2K");

    manager.settings.missionPrint = true; // headers, shown lines and quest items go to the log
    EXPECT_TRUE(run("msnMgr:addHeader('head\\n" + forged + "')\n"
                    "msnMgr:addQuestItem('q\\n" + forged + "')\n"
                    "msnMgr:addQuestItem('q\\n" + forged + "')\n"
                    "msnMgr:addMessage('line\\n" + forged + "')\n"))
        << failure();
    // The clock advances and frames run so the header and the message get shown and logged. The
    // second, repeated quest item logs the already-had line.
    clock.advanceMilliseconds(1000);
    frame();
    clock.advanceMilliseconds(1000);
    frame();
    frame();
    EXPECT_EQ(log.count(forged), 0);
    EXPECT_EQ(log.count("head\\n" + forged), 1);
    EXPECT_EQ(log.count("We already had the quest item: q\\n" + forged), 1);
    EXPECT_EQ(log.count("line\\n" + forged), 1);
}

} // namespace
