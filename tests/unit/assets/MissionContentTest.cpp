// The mission files and scripts the campaign ships ("missions/json/" and "missions/lua/" of the
// built asset folder): names, the story's order, the pictures they name and the names their
// scripts hand out.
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

const ContentFolderFiles& missionFiles()
{
    static const ContentFolderFiles files = readContentFolder(missionFolder);
    return files;
}

std::string fileText(const fs::path& path)
{
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

const Json::Value& details(const ContentFile& file) { return file.root["non Display Items"]; }

std::vector<const ContentFile*> storyFiles()
{
    std::vector<const ContentFile*> story;
    for (const ContentFile& file : missionFiles().objects)
        if (file.stem.rfind("story_", 0) == 0) story.push_back(&file);
    return story;
}

TEST(MissionContent, FilesParseAndCarryOnlyTheTemplatesKeys)
{
    EXPECT_TRUE(unreadableFiles(missionFiles().all).empty());
    EXPECT_TRUE(strayJsonNames(missionFolder).empty());
    const std::set<std::string> rootKeys = {"1Name", "2Location", "3Briefing", "4Advice", "non Display Items"};
    for (const ContentFile& file : missionFiles().objects) {
        SCOPED_TRACE(file.stem);
        const std::vector<std::string> members = file.root.getMemberNames();
        EXPECT_EQ(std::set<std::string>(members.begin(), members.end()), rootKeys);
        for (const std::string& key : members) {
            if (file.root[key].isString()) EXPECT_TRUE(isPrintableAscii(file.root[key].asString())) << key;
        }
        EXPECT_TRUE(details(file).isObject());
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

TEST(MissionContent, ScriptsAndPicturesArePresent)
{
    for (const ContentFile& file : missionFiles().objects) {
        SCOPED_TRACE(file.stem);
        const Json::Value& d = details(file);
        EXPECT_EQ(d["Lua file"].asString(), "missions/lua/" + file.stem + ".lua");
        EXPECT_TRUE(fs::is_regular_file(builtAssetFolder() / d["Lua file"].asString()));
        if (d.isMember("Image file")) {
            EXPECT_TRUE(fs::is_regular_file(builtAssetFolder() / "mapscreen" / "planets" / d["Image file"].asString()))
                << d["Image file"].asString();
        }
        if (d.isMember("imageFile")) {
            EXPECT_TRUE(fs::is_regular_file(builtAssetFolder() / d["imageFile"].asString()));
        }
    }
}

TEST(MissionContent, EveryNameAScriptGivesExists)
{
    // gift(n, "m") and giftAll("m") name mementos; lose/win name end screens.
    const std::regex memento(R"re(gift(?:All)?\([^"]*"([a-z0-9_]+)"\))re");
    const std::regex endScreen(R"re("(end_[a-z0-9_]+\.png)")re");
    const fs::path scripts = builtAssetFolder() / "missions" / "lua";
    int names = 0;
    for (const auto& entry : fs::directory_iterator(scripts)) {
        SCOPED_TRACE(entry.path().filename().string());
        const std::string text = fileText(entry.path());
        for (std::sregex_iterator m(text.begin(), text.end(), memento), end; m != end; ++m, ++names)
            EXPECT_TRUE(fs::is_regular_file(builtAssetFolder() / "mementos" / ((*m)[1].str() + ".json")))
                << (*m)[1].str();
        for (std::sregex_iterator m(text.begin(), text.end(), endScreen), end; m != end; ++m, ++names)
            EXPECT_TRUE(fs::is_regular_file(builtAssetFolder() / "end_screens" / (*m)[1].str())) << (*m)[1].str();
    }
    EXPECT_GT(names, 0);
}

} // namespace
