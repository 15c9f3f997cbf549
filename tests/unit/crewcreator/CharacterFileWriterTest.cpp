#include "crewcreator/CharacterFileWriter.h"

#include "core/Base64.h"
#include "support/TempFolder.h"
#include "support/UnprivilegedRun.h"

#include <gtest/gtest.h>
#include <json/json.h>

#include <filesystem>
#include <map>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

CharacterDraft sampleDraft()
{
    CharacterDraft draft;
    draft.name = "Ada\nOrr";
    draft.biography = "Grew up on a\nsalvage barge. Reads\nstar charts.";
    draft.social = "7";
    draft.physical = "05";
    draft.mental = "10";
    draft.pronouns = "Xe/Xem/Xyrs";
    draft.species = "Cygen";
    draft.traits = {"Surgeon", "Lucky", "Violent", "Loner"};
    draft.nameColor = sf::Color(10, 5, 200);
    draft.picturePng = std::string("\x89PNG\r\n\x1a\n\0\x01picture", 17);
    return draft;
}

CharacterDraft draftNamed(const std::string& name)
{
    CharacterDraft draft = sampleDraft();
    draft.name = name;
    return draft;
}

Json::Value parse(const std::string& text)
{
    Json::Value root;
    Json::Reader reader;
    EXPECT_TRUE(reader.parse(text, root)) << text;
    return root;
}

// Every regular file below `folder`, relative, with its content.
std::map<std::string, std::string> snapshot(const fs::path& folder)
{
    std::map<std::string, std::string> files;
    if (!fs::exists(folder)) {
        return files;
    }
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            files[fs::relative(entry.path(), folder).string()] = readWholeFile(entry.path());
        }
    }
    return files;
}

struct ModFolder {
    TempFolder root;
    std::string path = (root.path() / "mods").string() + "/";
};

TEST(CharacterFileName, FollowsTheNameOrTheWorkshopId)
{
    struct Case {
        std::string name;
        std::uint32_t id;
        std::string stem;
    };
    const std::vector<Case> cases = {
        {"Default Name", 0, "Default_Name"},  {"Jo-Ann O'Neil", 0, "Jo_Ann_O_Neil"}, {"Ann Lee", 0, "Ann_Lee"},
        {"Ann-Lee", 0, "Ann_Lee"},            {"../../etc", 0, "______etc"},        {"Ada Orr", 4242, "4242"},
        {"Zoe 9", 0, "Zoe_9"},                {"", 7, "7"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CharacterFileWriter::fileStem(c.name, c.id), c.stem) << c.name;
    }
}

TEST(CharacterFileColour, IsSixLowercaseHexDigits)
{
    EXPECT_EQ(CharacterFileWriter::hexColour(sf::Color(10, 5, 200)), "0a05c8");
    EXPECT_EQ(CharacterFileWriter::hexColour(sf::Color(255, 255, 255)), "ffffff");
    EXPECT_EQ(CharacterFileWriter::hexColour(sf::Color(0, 0, 0)), "000000");
    EXPECT_EQ(CharacterFileWriter::hexColour(sf::Color(171, 205, 239, 12)), "abcdef");
}

TEST(CharacterFileContent, HoldsExactlyTheCreatorsKeysInOneSortedLine)
{
    const std::string text = Json::FastWriter().write(CharacterFileWriter::toJson(sampleDraft()));
    EXPECT_EQ(text.find('\n'), text.size() - 1);
    const Json::Value file = parse(text);
    EXPECT_EQ(file.getMemberNames(),
              (std::vector<std::string>{"attributes", "color", "history", "imageBinary", "name", "pronouns", "traits"}));
    EXPECT_LT(text.find("\"attributes\""), text.find("\"color\""));
    EXPECT_LT(text.find("\"pronouns\""), text.find("\"traits\""));
    EXPECT_EQ(file["attributes"]["mental"], 10);
    EXPECT_EQ(file["attributes"]["physical"], 5);
    EXPECT_EQ(file["attributes"]["social"], 7);
    EXPECT_EQ(file["attributes"].size(), 3u);
    EXPECT_EQ(file["color"], "0a05c8");
    EXPECT_EQ(file["history"], "Grew up on a salvage barge. Reads star charts.");
    EXPECT_EQ(file["name"], "Ada Orr");
    EXPECT_EQ(file["pronouns"], "xe/xem/xyrs");
    std::string picture;
    ASSERT_TRUE(Base64::Decode(file["imageBinary"].asString(), &picture));
    EXPECT_EQ(picture, sampleDraft().picturePng);
    ASSERT_EQ(file["traits"].size(), 5u);
    const std::vector<std::string> traits = {"Cygen", "Surgeon", "Lucky", "Violent", "Loner"};
    for (Json::ArrayIndex i = 0; i < 5; ++i) {
        EXPECT_EQ(file["traits"][i].asString(), traits[i]);
    }
}

TEST(CharacterFileContent, CarriesTheWorkshopIdOnlyWhenThereIsOne)
{
    CharacterDraft draft = sampleDraft();
    draft.workshopId = 4242;
    const Json::Value file = CharacterFileWriter::toJson(draft);
    ASSERT_TRUE(file.isMember("steamCharacterID"));
    EXPECT_TRUE(file["steamCharacterID"].isUInt());
    EXPECT_EQ(file["steamCharacterID"].asUInt(), 4242u);
    EXPECT_EQ(file["name"], "Ada Orr");
    const std::string text = Json::FastWriter().write(file);
    EXPECT_LT(text.find("\"pronouns\""), text.find("\"steamCharacterID\""));
    EXPECT_LT(text.find("\"steamCharacterID\""), text.find("\"traits\""));
}

TEST(CharacterFileSave, WritesIntoItsOwnFolderOfTheModFolder)
{
    ModFolder mods;
    const CharacterSaveResult result = CharacterFileWriter::save(draftNamed("Default\nName"), mods.path, "");
    ASSERT_TRUE(result.saved) << result.error;
    EXPECT_EQ(result.folder, mods.path + "characters/Default_Name/");
    EXPECT_EQ(result.filePath, mods.path + "characters/Default_Name/Default_Name.json");
    const Json::Value file = parse(readWholeFile(result.filePath));
    EXPECT_EQ(file["name"], "Default Name");
    // Nothing else lies in the folder (no temporary file left behind).
    EXPECT_EQ(snapshot(mods.path).size(), 1u);
}

TEST(CharacterFileSave, AWorkshopIdNamesFolderAndFile)
{
    ModFolder mods;
    CharacterDraft draft = sampleDraft();
    draft.workshopId = 4242;
    const CharacterSaveResult result = CharacterFileWriter::save(draft, mods.path, "");
    ASSERT_TRUE(result.saved) << result.error;
    EXPECT_EQ(result.filePath, mods.path + "characters/4242/4242.json");
    EXPECT_EQ(parse(readWholeFile(result.filePath))["steamCharacterID"].asUInt(), 4242u);
}

TEST(CharacterFileSave, SavingTheSameCharacterAgainRewritesItsFile)
{
    ModFolder mods;
    const CharacterSaveResult first = CharacterFileWriter::save(sampleDraft(), mods.path, "");
    ASSERT_TRUE(first.saved) << first.error;
    const std::string before = readWholeFile(first.filePath);
    const CharacterSaveResult again = CharacterFileWriter::save(sampleDraft(), mods.path, first.filePath);
    ASSERT_TRUE(again.saved) << again.error;
    EXPECT_EQ(readWholeFile(again.filePath), before);

    CharacterDraft changed = sampleDraft();
    changed.biography = "Retired.";
    ASSERT_TRUE(CharacterFileWriter::save(changed, mods.path, first.filePath).saved);
    EXPECT_EQ(parse(readWholeFile(first.filePath))["history"], "Retired.");
}

TEST(CharacterFileSave, NeverReplacesAnotherCharactersFile)
{
    ModFolder mods;
    const CharacterSaveResult first = CharacterFileWriter::save(draftNamed("Ann\nLee"), mods.path, "");
    ASSERT_TRUE(first.saved) << first.error;
    const auto before = snapshot(mods.path);

    const CharacterDraft annDashLee = draftNamed("Ann-Lee");
    for (const std::string& replaceable : {std::string(), mods.path + "characters/Other/Other.json"}) {
        const CharacterSaveResult second = CharacterFileWriter::save(annDashLee, mods.path, replaceable);
        EXPECT_FALSE(second.saved);
        EXPECT_NE(second.error.find("Ann_Lee.json"), std::string::npos) << second.error;
        EXPECT_EQ(snapshot(mods.path), before);
    }
    // The same path spelt another way still counts as the character's own file.
    const std::string ownSpelling = mods.path + "characters/./Ann_Lee/../Ann_Lee/Ann_Lee.json";
    EXPECT_TRUE(CharacterFileWriter::save(annDashLee, mods.path, ownSpelling).saved);
}

struct RefusalCase {
    const char* label;
    void (*change)(CharacterDraft&);
    const char* messagePart;
};

class CharacterFileRefusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(CharacterFileRefusal, SaysWhyAndWritesNothing)
{
    ModFolder mods;
    // Another character is already there; it must survive untouched.
    ASSERT_TRUE(CharacterFileWriter::save(draftNamed("Bo\nVey"), mods.path, "").saved);
    const auto before = snapshot(mods.path);

    CharacterDraft draft = sampleDraft();
    GetParam().change(draft);
    const CharacterSaveResult result = CharacterFileWriter::save(draft, mods.path, "");
    EXPECT_FALSE(result.saved);
    EXPECT_NE(result.error.find(GetParam().messagePart), std::string::npos) << result.error;
    EXPECT_EQ(snapshot(mods.path), before);
    EXPECT_FALSE(fs::exists(mods.path + "characters/.json"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CharacterFileRefusal,
    ::testing::Values(
        RefusalCase{"empty_name", [](CharacterDraft& d) { d.name = ""; }, "needs a name"},
        RefusalCase{"name_of_line_breaks_and_spaces", [](CharacterDraft& d) { d.name = "\n \n"; }, "needs a name"},
        RefusalCase{"empty_social", [](CharacterDraft& d) { d.social = ""; }, "SOCIAL value is empty"},
        RefusalCase{"empty_physical", [](CharacterDraft& d) { d.physical = ""; }, "PHYSICAL value is empty"},
        RefusalCase{"empty_mental", [](CharacterDraft& d) { d.mental = ""; }, "MENTAL value is empty"},
        RefusalCase{"mental_not_a_number", [](CharacterDraft& d) { d.mental = "4x"; }, "MENTAL value is not a number"},
        RefusalCase{"huge_number", [](CharacterDraft& d) { d.social = "99999999999999999999"; }, "not a number"},
        RefusalCase{"stem_of_65_bytes", [](CharacterDraft& d) { d.name = std::string(65, 'a'); }, "too long"},
        RefusalCase{"stem_of_65_bytes_after_replacing", [](CharacterDraft& d) { d.name = std::string(60, 'a') + "\n-'!!"; },
                    "too long"},
        RefusalCase{"no_picture", [](CharacterDraft& d) { d.picturePng.clear(); }, "appearance"},
        RefusalCase{"name_of_another_character", [](CharacterDraft& d) { d.name = "Bo Vey"; }, "Bo_Vey.json"}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.label); });

TEST(CharacterFileSave, AStemOfSixtyFourBytesIsFine)
{
    ModFolder mods;
    CharacterDraft draft = sampleDraft();
    draft.name = std::string(32, 'a') + "\n" + std::string(31, 'b');
    const CharacterSaveResult result = CharacterFileWriter::save(draft, mods.path, "");
    ASSERT_TRUE(result.saved) << result.error;
    EXPECT_EQ(fs::path(result.filePath).stem().string().size(), 64u);
}

TEST(CharacterFileSave, AnUnwritableFolderIsReportedAndLosesNothing)
{
    // "characters" is a file here, so no character folder can be made below it.
    ModFolder blocked;
    blocked.root.write("mods/characters", "not a folder");
    const CharacterSaveResult result = CharacterFileWriter::save(sampleDraft(), blocked.path, "");
    EXPECT_FALSE(result.saved);
    EXPECT_NE(result.error.find("Could not create the folder"), std::string::npos) << result.error;
    EXPECT_EQ(readWholeFile(blocked.path + "characters"), "not a folder");
}

TEST(CharacterFileSave, AReadOnlyFolderIsReportedAndKeepsTheOldFile)
{
    runAsUnprivilegedUser([] {
        ModFolder readOnly;
        const CharacterSaveResult first = CharacterFileWriter::save(sampleDraft(), readOnly.path, "");
        ASSERT_TRUE(first.saved);
        const std::string before = readWholeFile(first.filePath);
        ASSERT_EQ(chmod(first.folder.c_str(), 0555), 0);
        CharacterDraft changed = sampleDraft();
        changed.biography = "changed";
        const CharacterSaveResult second = CharacterFileWriter::save(changed, readOnly.path, first.filePath);
        chmod(first.folder.c_str(), 0755);
        EXPECT_FALSE(second.saved);
        EXPECT_NE(second.error.find("Could not write"), std::string::npos) << second.error;
        EXPECT_EQ(readWholeFile(first.filePath), before);
        EXPECT_EQ(snapshot(readOnly.path).size(), 1u);
    });
}

} // namespace
