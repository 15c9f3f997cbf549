// The mission files and scripts the campaign ships ("missions/json/", "missions/random/json/",
// "missions/events/json/" and "missions/lua/" of the built asset folder): names, the story's
// order, the pictures they name and the names their scripts hand out.
#include "support/ContentFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path missionFolder = builtAssetFolder() / "missions" / "json";
const fs::path randomFolder = builtAssetFolder() / "missions" / "random" / "json";
const fs::path eventFolder = builtAssetFolder() / "missions" / "events" / "json";
const fs::path scriptFolder = builtAssetFolder() / "missions" / "lua";

const ContentFolderFiles& filesOf(const fs::path& folder)
{
    static std::map<fs::path, ContentFolderFiles> read;
    const auto found = read.find(folder);
    if (found != read.end()) return found->second;
    return read.emplace(folder, readContentFolder(folder)).first->second;
}

// Every mission the game loads, from its three folders.
std::vector<const ContentFile*> allMissions()
{
    std::vector<const ContentFile*> missions;
    for (const fs::path& folder : {missionFolder, randomFolder, eventFolder})
        for (const ContentFile& file : filesOf(folder).objects) missions.push_back(&file);
    return missions;
}

std::string fileText(const fs::path& path)
{
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The text of every mission script and of the library.
std::vector<std::pair<std::string, std::string>> scriptTexts()
{
    std::vector<std::pair<std::string, std::string>> texts;
    for (const auto& entry : fs::directory_iterator(scriptFolder))
        texts.emplace_back(entry.path().filename().string(), fileText(entry.path()));
    return texts;
}

// Every distinct first capture of `pattern` over the scripts.
std::set<std::string> namesInScripts(const std::regex& pattern)
{
    std::set<std::string> names;
    for (const auto& [file, text] : scriptTexts())
        for (std::sregex_iterator m(text.begin(), text.end(), pattern), end; m != end; ++m) names.insert((*m)[1].str());
    return names;
}

// gift(n, "m") and giftAll("m"): the mementos a script hands out.
const std::regex& mementoGifts()
{
    static const std::regex pattern(R"re(gift(?:All)?\([^"]*"([a-z0-9_]+)"\))re");
    return pattern;
}

const Json::Value& details(const ContentFile& file) { return file.root["non Display Items"]; }
std::string type(const ContentFile& file) { return details(file)["Mission Type"].asString(); }

std::vector<const ContentFile*> storyFiles()
{
    std::vector<const ContentFile*> story;
    for (const ContentFile& file : filesOf(missionFolder).objects)
        if (file.stem.rfind("story_", 0) == 0) story.push_back(&file);
    return story;
}

TEST(MissionContent, FilesParseAndCarryOnlyTheTemplatesKeys)
{
    const std::set<std::string> withAdvice = {"1Name", "2Location", "3Briefing", "4Advice", "non Display Items"};
    const std::set<std::string> eventKeys = {"1Name", "2Location", "3Briefing", "non Display Items"};
    for (const fs::path& folder : {missionFolder, randomFolder, eventFolder}) {
        SCOPED_TRACE(folder.string());
        EXPECT_TRUE(unreadableFiles(filesOf(folder).all).empty());
        EXPECT_TRUE(strayJsonNames(folder).empty());
        EXPECT_FALSE(filesOf(folder).objects.empty());
        for (const ContentFile& file : filesOf(folder).objects) {
            SCOPED_TRACE(file.stem);
            const std::vector<std::string> members = file.root.getMemberNames();
            EXPECT_EQ(std::set<std::string>(members.begin(), members.end()), folder == eventFolder ? eventKeys : withAdvice);
            for (const std::string& key : members) {
                if (file.root[key].isString()) EXPECT_TRUE(isPrintableAscii(file.root[key].asString())) << key;
            }
            EXPECT_TRUE(details(file).isObject());
            EXPECT_GE(details(file)["Max Crew"].asInt(), details(file)["Min Crew"].asInt());
        }
    }
}

TEST(MissionContent, StoryMissionsFollowTheirOrderWithoutGap)
{
    const std::regex name("story_([0-9]{2})_[a-z0-9_]+");
    std::set<int> orders;
    for (const ContentFile* file : storyFiles()) {
        SCOPED_TRACE(file->stem);
        std::smatch match;
        ASSERT_TRUE(std::regex_match(file->stem, match, name));
        const Json::Value& d = details(*file);
        const int order = d["Story Order"].asInt();
        EXPECT_EQ(order, std::stoi(match[1].str())) << "the file name's number is its story order";
        orders.insert(order);
        EXPECT_EQ(d["Mission Type"].asString(), "story");
        // Crew die for good: a larger minimum could stall the story for ever.
        EXPECT_EQ(d["Min Crew"].asInt(), 1);
        EXPECT_GE(d["Max Crew"].asInt(), 1);
        EXPECT_FALSE(d.isMember("Mandatory") && d["Mandatory"].asBool());
        EXPECT_FALSE(d["Recap"].asString().empty());
        EXPECT_TRUE(isPrintableAscii(d["Recap"].asString()));
    }
    ASSERT_FALSE(orders.empty());
    EXPECT_EQ(*orders.begin(), 1);
    EXPECT_EQ(static_cast<int>(orders.size()), *orders.rbegin()) << "a story order is missing";
}

// The missions that keep the voyage going: planets that recur every sector, encounters in
// flight, and the two events the engine looks up by file name.
TEST(MissionContent, ResupplyEncountersAndEventsAreFiledAsTheEngineReadsThem)
{
    for (const ContentFile& file : filesOf(missionFolder).objects) {
        SCOPED_TRACE(file.stem);
        const std::string prefix = file.stem.substr(0, file.stem.find('_'));
        if (prefix != "food" && prefix != "fuel") continue;
        EXPECT_EQ(type(file), prefix);
        EXPECT_FALSE(details(file).isMember("Story Order"));
        EXPECT_FALSE(details(file).isMember("Mandatory"));
        EXPECT_EQ(details(file)["Min Crew"].asInt(), 1);
        EXPECT_EQ(details(file)["Max Crew"].asInt(), 2);
    }
    for (const ContentFile& file : filesOf(randomFolder).objects) {
        SCOPED_TRACE(file.stem);
        EXPECT_EQ(file.stem.rfind("random_", 0), 0u);
        EXPECT_EQ(type(file), "random");
        EXPECT_EQ(file.root["2Location"].asString(), "On board the Duvi");
        EXPECT_TRUE(details(file).isMember("imageFile"));
        EXPECT_FALSE(details(file).isMember("Image file"));
        // Where the whole crew goes, the seats are never shown.
        if (details(file)["NoDeploy"].asBool()) EXPECT_EQ(details(file)["Max Crew"].asInt(), 1);
    }
    std::map<std::string, std::string> eventTypes;
    for (const ContentFile& file : filesOf(eventFolder).objects) {
        SCOPED_TRACE(file.stem);
        eventTypes[file.stem] = type(file);
        EXPECT_EQ(file.root["2Location"].asString(), "On board the Duvi");
        EXPECT_TRUE(details(file)["NoDeploy"].asBool());
        EXPECT_TRUE(details(file)["Mandatory"].asBool());
        EXPECT_EQ(details(file)["Min Crew"].asInt(), 1);
        EXPECT_EQ(details(file)["Max Crew"].asInt(), 1);
        EXPECT_FALSE(details(file).isMember("Image file") || details(file).isMember("imageFile"))
            << "the engine supplies the ship's picture";
        EXPECT_EQ(details(file)["Lua file"].asString(), "missions/lua/event_" + file.stem + ".lua");
    }
    EXPECT_EQ(eventTypes, (std::map<std::string, std::string>{{"starvation", "starvation"}, {"outofgas", "outofgas"}}));
}

TEST(MissionContent, ScriptsAndPicturesArePresent)
{
    for (const ContentFile* file : allMissions()) {
        SCOPED_TRACE(file->stem);
        const Json::Value& d = details(*file);
        if (file->path.parent_path() != eventFolder)
            EXPECT_EQ(d["Lua file"].asString(), "missions/lua/" + file->stem + ".lua");
        EXPECT_TRUE(fs::is_regular_file(builtAssetFolder() / d["Lua file"].asString()));
        if (d.isMember("Image file")) {
            EXPECT_TRUE(fs::is_regular_file(builtAssetFolder() / "mapscreen" / "planets" / d["Image file"].asString()))
                << d["Image file"].asString();
        }
        if (d.isMember("imageFile")) {
            EXPECT_TRUE(fs::is_regular_file(builtAssetFolder() / d["imageFile"].asString())) << d["imageFile"].asString();
        }
    }
}

TEST(MissionContent, EveryNameAScriptGivesExists)
{
    // Mementos handed out, and the end screens lose and win name.
    const std::set<std::string> mementos = namesInScripts(mementoGifts());
    const std::set<std::string> endScreens = namesInScripts(std::regex(R"re("(end_[a-z0-9_]+\.png)")re"));
    EXPECT_FALSE(mementos.empty());
    EXPECT_FALSE(endScreens.empty());
    for (const std::string& memento : mementos)
        EXPECT_TRUE(fs::is_regular_file(builtAssetFolder() / "mementos" / (memento + ".json"))) << memento;
    for (const std::string& screen : endScreens)
        EXPECT_TRUE(fs::is_regular_file(builtAssetFolder() / "end_screens" / screen)) << screen;
}

// 14 story missions (orders 1 to 13, order 13 twice), 32 side missions, 6 food and fuel planets,
// 15 encounters and the 2 events; 48 names among the story, side and event missions, which the
// explorer's achievement counts (13 of them).
TEST(MissionContent, TheCampaignHasEveryMission)
{
    std::map<std::string, int> byType;
    std::set<std::string> explorerNames;
    for (const ContentFile* file : allMissions()) {
        const std::string t = type(*file);
        ++byType[t];
        if (t != "food" && t != "fuel" && t != "random") explorerNames.insert(file->root["1Name"].asString());
    }
    EXPECT_EQ(byType, (std::map<std::string, int>{{"story", 14}, {"side", 32}, {"food", 3}, {"fuel", 3}, {"random", 15},
                                                  {"starvation", 1}, {"outofgas", 1}}));
    EXPECT_EQ(allMissions().size(), 69u);
    EXPECT_EQ(explorerNames.size(), 48u);
}

// The 51 collectible mementos: 50 handed out by the scripts, the family photograph by the engine
// when Darud joins, and none that nobody gives.
TEST(MissionContent, EveryCollectibleMementoHasAGiver)
{
    std::set<std::string> collectible;
    for (const ContentFile& file : filesOf(builtAssetFolder() / "mementos").objects)
        if (file.stem != "death") collectible.insert(file.stem);
    EXPECT_EQ(collectible.size(), 51u);
    std::set<std::string> given = namesInScripts(mementoGifts());
    EXPECT_EQ(given.size(), 50u);
    given.insert("darud_family_photo");
    EXPECT_EQ(given, collectible);
}

// The achievements only a script can set are each requested somewhere (the play tests show the
// paths that reach them); the rest follow from the engine's statistics.
TEST(MissionContent, EveryScriptSetAchievementIsRequested)
{
    const std::set<std::string> requested = [] {
        std::set<std::string> ids = namesInScripts(std::regex(R"re(once\("([a-z0-9_]+)"\))re"));
        const std::set<std::string> wins = namesInScripts(std::regex(R"re(win\("[^"]*",\s*"([a-z0-9_]+)"\))re"));
        ids.insert(wins.begin(), wins.end());
        return ids;
    }();
    EXPECT_EQ(requested, (std::set<std::string>{"add_alien", "eat_crew", "crew_starves", "out_of_gas", "victory_drake1",
                                                "victory_drake2", "victory_ellison1", "victory_ellison2", "add_darud"}));
}

} // namespace
