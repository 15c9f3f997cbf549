// What luacheck is told a mission script may use must be what the game gives it: the members of
// each script object as registered, and the names the library script defines. A member
// registered but not declared, or declared but not registered, fails here by name.
#include "core/MainThreadQueue.h"
#include "missions/LuaManager.h"
#include "missions/MissionCampaign.h"
#include "missions/MissionManager.h"
#include "missions/scripting/ScriptState.h"

#include "support/MissionFakes.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace {

const std::string declarationsSourceDir = FARWATCH_SOURCE_DIR;
const std::string luacheckDeclarations = declarationsSourceDir + "/tests/lint/mission-scripts.luacheckrc";
const std::string declaredLibraryFile = declarationsSourceDir + "/assets/missions/library/library.lua";

using NameSets = std::map<std::string, std::set<std::string>>;

std::string readText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::set<std::string> quotedNames(const std::string& list)
{
    std::set<std::string> names;
    static const std::regex quoted("\"([^\"]*)\"");
    for (auto it = std::sregex_iterator(list.begin(), list.end(), quoted); it != std::sregex_iterator(); ++it) {
        names.insert((*it)[1]);
    }
    return names;
}

// The text between `opening` and its matching closing brace.
std::string braceBlock(const std::string& text, const std::string& opening)
{
    const std::size_t start = text.find(opening);
    if (start == std::string::npos) {
        ADD_FAILURE() << "no '" << opening << "' in " << luacheckDeclarations;
        return {};
    }
    int depth = 0;
    for (std::size_t i = start + opening.size() - 1; i < text.size(); ++i) {
        depth += text[i] == '{' ? 1 : text[i] == '}' ? -1 : 0;
        if (depth == 0) {
            return text.substr(start + opening.size(), i - start - opening.size());
        }
    }
    ADD_FAILURE() << "'" << opening << "' is not closed in " << luacheckDeclarations;
    return {};
}

// The luacheck configuration's script objects (`name = members { ... }` in the api table).
NameSets declaredObjects(const std::string& config)
{
    NameSets objects;
    const std::string api = braceBlock(config, "local api = {");
    static const std::regex member("(\\w+)\\s*=\\s*members\\s*\\{([^}]*)\\}");
    for (auto it = std::sregex_iterator(api.begin(), api.end(), member); it != std::sregex_iterator(); ++it) {
        objects[(*it)[1]] = quotedNames((*it)[2]);
    }
    return objects;
}

// Collects what a probe script reports: report(kind, name).
NameSets* collected = nullptr;

int report(lua_State* L)
{
    (*collected)[luaL_checkstring(L, 1)].insert(luaL_checkstring(L, 2));
    return 0;
}

// Notes every global a script assigns from then on, even one it sets to nil (a flag the
// library declares that way and sets later).
const char* const globalsWatch = R"(
setmetatable(_G, { __newindex = function(globals, name, value)
    report("global", name)
    rawset(globals, name, value)
end })
)";

// Every script object of the state (a global that is a bound object) and the methods of its type.
const char* const objectsProbe = R"(
for name, value in pairs(_G) do
    if type(value) == "userdata" then
        report("objects", name)
        for method in pairs(_G[getmetatable(value)]) do
            report(name, method)
        end
    end
end
)";

std::string difference(const std::set<std::string>& from, const std::set<std::string>& without)
{
    std::string names;
    for (const std::string& name : from) {
        if (without.count(name) == 0) {
            names += " " + name;
        }
    }
    return names.empty() ? " (none)" : names;
}

void expectSameNames(const std::set<std::string>& given, const std::set<std::string>& declared, const std::string& what)
{
    EXPECT_EQ(given, declared) << what << "\n  given to scripts, not declared for luacheck:" << difference(given, declared)
                               << "\n  declared for luacheck, not given to scripts:" << difference(declared, given);
}

class ScriptApiDeclarationsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        collected = &reports;
        manager.settings.missionPrint = false;
        host.libraryPath = declaredLibraryFile;
        host.extendState = [](Scripting::ScriptState& state) { state.addFunction("report", report); };
    }
    void TearDown() override
    {
        host.destroyLuaState();
        collected = nullptr;
    }

    // The globals the library defines as it runs, in a state of its own, as the host runs it
    // before the script objects exist.
    std::set<std::string> libraryGlobals()
    {
        Scripting::ScriptState state;
        state.addFunction("report", report);
        reports.clear();
        EXPECT_EQ(state.runFile(folder.write("watch.lua", globalsWatch).string()).outcome,
                  Scripting::ScriptOutcome::Finished);
        const Scripting::ScriptRunResult ran = state.runFile(declaredLibraryFile);
        EXPECT_EQ(ran.outcome, Scripting::ScriptOutcome::Finished) << ran.errorMessage;
        return reports["global"];
    }

    NameSets reports;
    TempFolder folder;
    MainThreadQueue mainThread;
    FakeCrew crew;
    FakeShip ship;
    FakeProfile profile;
    FakeAchievements achievements;
    MissionCampaign campaign{profile};
    MissionManager manager{campaign, achievements, crew, profile, ship};
    LuaManager host{manager, achievements, crew, ship, mainThread};
};

TEST_F(ScriptApiDeclarationsTest, EachScriptObjectHasExactlyTheMembersLuacheckKnows)
{
    const NameSets declared = declaredObjects(readText(luacheckDeclarations));
    ASSERT_FALSE(declared.empty()) << "no script objects found in " << luacheckDeclarations;

    ASSERT_TRUE(host.loadLuaState());
    ASSERT_TRUE(host.doFile(folder.write("objects.lua", objectsProbe).string()));

    std::set<std::string> declaredNames;
    for (const auto& [name, members] : declared) {
        declaredNames.insert(name);
    }
    expectSameNames(reports["objects"], declaredNames, "script objects");
    for (const auto& [name, members] : declared) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(members.empty());
        expectSameNames(reports[name], members, "members of " + name);
    }
}

TEST_F(ScriptApiDeclarationsTest, TheLibrarysGlobalsAreTheHelpersLuacheckKnows)
{
    const std::string config = readText(luacheckDeclarations);
    const std::set<std::string> declared = quotedNames(braceBlock(config, "local helpers = {"));
    ASSERT_FALSE(declared.empty()) << "no helpers list found in " << luacheckDeclarations;

    const std::set<std::string> defined = libraryGlobals();
    ASSERT_FALSE(defined.empty()) << "the library defined nothing";
    expectSameNames(defined, declared, "globals of " + declaredLibraryFile);
}

} // namespace
