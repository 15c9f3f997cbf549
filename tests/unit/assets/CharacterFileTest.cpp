// The built-in crew ("char/*.json" of the asset folder), checked against the character file format
// and against what the new-game screen, the crew creator and the mission scripts rely on.
#include "support/ContentFolder.h"

#include <SFML/Graphics/Image.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path characterFolder = builtAssetFolder() / "char";
const fs::path portraitFolder = builtAssetFolder() / "general/character_related/characters";

const ContentFolderFiles& crew()
{
    static const ContentFolderFiles files = readContentFolder(characterFolder);
    return files;
}

// The crew creator's option lists, in its order.
const std::vector<std::string> careers = {"Mechanic", "Farmer",    "Politician", "Soldier",  "Surgeon",
                                          "Scientist", "Athlete", "Comedian",   "Counselor"};
const std::vector<std::string> positives = {"Observant", "Lucky",    "Empathic", "Cautious",   "Abstemious", "Strong",
                                            "Stealthy",  "Tough",    "Teamworker", "Polite",   "Confident",  "Genial"};
const std::vector<std::string> negatives = {"Distracted", "Stubborn", "Violent", "Reckless", "Gluttonous",   "Weak",
                                            "Addicted",   "Disabled", "Loner",   "Kleptomaniac", "Xenophobic", "Competitive"};

// Which list each of the four trait slots draws from, by species (the first trait).
const std::map<std::string, std::vector<const std::vector<std::string>*>> slotsBySpecies = {
    {"Human", {&careers, &positives, &positives, &negatives}},
    {"Cygen", {&careers, &positives, &negatives, &negatives}},
    {"Cephalopod", {&positives, &positives, &positives, &negatives}},
    {"Avian", {&positives, &positives, &positives, &negatives}},
};

// Pairs the crew creator never lets stand together.
const std::vector<std::pair<std::string, std::string>> oppositePairs = {
    {"Observant", "Distracted"}, {"Cautious", "Reckless"}, {"Teamworker", "Loner"},
    {"Strong", "Weak"},          {"Tough", "Weak"},        {"Abstemious", "Gluttonous"},
};

// The pronoun query compares the first part with "he" and "she" exactly: lower case, as the crew
// creator writes them.
const std::set<std::string> pronounSets = {"he/him/his", "she/her/hers", "they/them/theirs", "xe/xem/xyrs"};

// Characters a script adds with newCrew during the story; nobody picks them for the first crew.
const std::set<std::string> lateJoiners = {"Darud Zorud", "Devav Zeduzo"};

bool isStringArray(const Json::Value& v)
{
    return v.isArray() && !v.empty() &&
           std::all_of(v.begin(), v.end(), [](const Json::Value& item) { return item.isString(); });
}

bool isIntegerObject(const Json::Value& v)
{
    return v.isObject() && std::all_of(v.begin(), v.end(), [](const Json::Value& item) { return item.isInt(); });
}

struct KeyRule {
    const char* key;
    bool required;
    const char* expected;
    std::function<bool(const Json::Value&)> fits;
};

// The keys of a complete built-in file. Save-form keys ("TimesDeployed", "mementos",
// "LoadedFilename", ...) and any other key would be read as something the character does not mean
// to carry, so none is allowed.
const std::vector<KeyRule> keyRules = {
    {"name", true, "a text", [](const Json::Value& v) { return v.isString(); }},
    {"pronouns", true, "a text", [](const Json::Value& v) { return v.isString(); }},
    {"traits", true, "an array of texts", isStringArray},
    {"attributes", true, "an object of integers", isIntegerObject},
    {"color", true, "a text", [](const Json::Value& v) { return v.isString(); }},
    {"history", true, "a text", [](const Json::Value& v) { return v.isString(); }},
    {"sprites", true, "an array of texts", isStringArray},
    {"secret", false, "a boolean", [](const Json::Value& v) { return v.isBool(); }},
};

std::string lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// The species the crew creator reads from a picture's file name, markers tested in this order.
std::string speciesOfPicture(const std::string& file)
{
    if (file.find("_cy") != std::string::npos) {
        return "Cygen";
    }
    if (file.find("_ceph") != std::string::npos) {
        return "Cephalopod";
    }
    if (file.find("tux") != std::string::npos) {
        return "Avian";
    }
    return "Human";
}

std::vector<std::string> traitsOf(const ContentFile& file)
{
    std::vector<std::string> out;
    for (const Json::Value& t : file.root["traits"]) {
        out.push_back(t.asString());
    }
    return out;
}

class CharacterFiles : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(crew().all.empty()) << "no character files in " << characterFolder; }
};

TEST_F(CharacterFiles, TheFolderHoldsTheTwentyCrewAsJsonObjectsAndNothingElse)
{
    EXPECT_EQ(crew().all.size(), 20u);
    const std::vector<std::string> unreadable = unreadableFiles(crew().all);
    EXPECT_TRUE(unreadable.empty()) << ::testing::PrintToString(unreadable);
    EXPECT_TRUE(strayJsonNames(characterFolder).empty()) << "the game would load these too: "
                                                         << ::testing::PrintToString(strayJsonNames(characterFolder));
}

TEST_F(CharacterFiles, EveryKeyIsKnownPresentWhenRequiredAndOfItsType)
{
    for (const ContentFile& file : crew().objects) {
        SCOPED_TRACE(file.path.filename().string());
        for (const KeyRule& rule : keyRules) {
            if (!file.root.isMember(rule.key)) {
                EXPECT_FALSE(rule.required) << "\"" << rule.key << "\" is missing";
                continue;
            }
            EXPECT_TRUE(rule.fits(file.root[rule.key])) << "\"" << rule.key << "\" should be " << rule.expected;
        }
        for (const std::string& key : file.root.getMemberNames()) {
            const bool known = std::any_of(keyRules.begin(), keyRules.end(), [&](const KeyRule& r) { return key == r.key; });
            EXPECT_TRUE(known) << "unexpected key \"" << key << "\"";
        }
    }
}

TEST_F(CharacterFiles, NamesAreUniqueFirstAndLastAndNameTheirFile)
{
    std::set<std::string> names;
    const std::regex twoWords("([A-Z][a-z]+) ([A-Z][a-z]+)");
    for (const ContentFile& file : crew().objects) {
        const std::string name = file.root["name"].asString();
        std::smatch parts;
        ASSERT_TRUE(std::regex_match(name, parts, twoWords)) << file.path.filename() << ": \"" << name << "\"";
        EXPECT_EQ(file.stem, lower(parts[1].str()) + "_" + lower(parts[2].str())) << name;
        EXPECT_TRUE(names.insert(name).second) << name << " appears twice";
    }
}

TEST_F(CharacterFiles, PronounsAreOneOfTheFourLowerCaseSets)
{
    for (const ContentFile& file : crew().objects) {
        const std::string pronouns = file.root["pronouns"].asString();
        EXPECT_EQ(pronounSets.count(pronouns), 1u) << file.stem << ": \"" << pronouns << "\"";
    }
}

TEST_F(CharacterFiles, TraitsFillTheCrewCreatorsSlotsOfTheirSpecies)
{
    for (const ContentFile& file : crew().objects) {
        SCOPED_TRACE(file.stem);
        const std::vector<std::string> traits = traitsOf(file);
        ASSERT_EQ(traits.size(), 5u) << "the species and four traits";
        const auto slots = slotsBySpecies.find(traits[0]);
        ASSERT_NE(slots, slotsBySpecies.end()) << "unknown species " << traits[0];
        for (std::size_t slot = 0; slot < 4; ++slot) {
            const std::vector<std::string>& offered = *slots->second[slot];
            EXPECT_NE(std::find(offered.begin(), offered.end(), traits[slot + 1]), offered.end())
                << "slot " << slot + 1 << " of a " << traits[0] << " cannot hold " << traits[slot + 1];
        }
        EXPECT_EQ(std::set<std::string>(traits.begin(), traits.end()).size(), traits.size()) << "a trait repeats";
        for (const auto& [a, b] : oppositePairs) {
            const bool both = std::count(traits.begin(), traits.end(), a) && std::count(traits.begin(), traits.end(), b);
            EXPECT_FALSE(both) << a << " and " << b << " are opposites";
        }
    }
}

TEST_F(CharacterFiles, AttributesAreSocialPhysicalAndMentalWithinTheCheckRange)
{
    for (const ContentFile& file : crew().objects) {
        SCOPED_TRACE(file.stem);
        const Json::Value& attributes = file.root["attributes"];
        EXPECT_EQ(attributes.getMemberNames(), (std::vector<std::string>{"mental", "physical", "social"}));
        for (const std::string& key : attributes.getMemberNames()) {
            const int value = attributes[key].asInt();
            EXPECT_TRUE(value >= 3 && value <= 9) << key << " = " << value;
        }
    }
}

// Six lower-case hex digits as the writer produces them, and bright enough that the name needs no
// outline on the dark panels (the palette's own rule).
TEST_F(CharacterFiles, ColoursAreLowerCaseHexAndBright)
{
    const std::regex hex("[0-9a-f]{6}");
    for (const ContentFile& file : crew().objects) {
        const std::string colour = file.root["color"].asString();
        ASSERT_TRUE(std::regex_match(colour, hex)) << file.stem << ": \"" << colour << "\"";
        const int r = std::stoi(colour.substr(0, 2), nullptr, 16);
        const int g = std::stoi(colour.substr(2, 2), nullptr, 16);
        const int b = std::stoi(colour.substr(4, 2), nullptr, 16);
        EXPECT_GT((r * 299 + g * 587 + b * 114) / 1000, 90) << file.stem << ": " << colour;
    }
}

TEST_F(CharacterFiles, HistoriesArePlainAsciiProse)
{
    for (const ContentFile& file : crew().objects) {
        const std::string history = file.root["history"].asString();
        EXPECT_GE(history.size(), 100u) << file.stem;
        EXPECT_TRUE(isPrintableAscii(history)) << file.stem;
        EXPECT_EQ(history.find("  "), std::string::npos) << file.stem << ": double space";
    }
}

// The save embeds "general/character_related/characters/" + the first sprite, so each portrait must
// lie in that folder; the crew creator takes the species from its name.
TEST_F(CharacterFiles, EachHasOneOwnPortraitOfItsSpeciesInTheCharacterFolder)
{
    std::set<std::string> portraits;
    for (const ContentFile& file : crew().objects) {
        SCOPED_TRACE(file.stem);
        const Json::Value& sprites = file.root["sprites"];
        ASSERT_EQ(sprites.size(), 1u);
        const std::string portrait = sprites[0].asString();
        EXPECT_EQ(fs::path(portrait).filename().string(), portrait) << "a bare file name";
        EXPECT_TRUE(portraits.insert(portrait).second) << portrait << " is used twice";
        EXPECT_EQ(speciesOfPicture(portrait), traitsOf(file).at(0)) << portrait;
        sf::Image image;
        EXPECT_TRUE(image.loadFromFile((portraitFolder / portrait).string())) << portrait << " is not in the kit";
    }
}

TEST_F(CharacterFiles, OnlyTheTwoLateJoinersAreSecretAndEnoughAreOpenForEveryDifficulty)
{
    std::set<std::string> secret;
    std::size_t open = 0;
    for (const ContentFile& file : crew().objects) {
        if (file.root.get("secret", false).asBool()) {
            secret.insert(file.root["name"].asString());
        } else {
            ++open;
        }
    }
    EXPECT_EQ(secret, lateJoiners);
    EXPECT_GE(open, 8u) << "the easy difficulty seats eight";
}

// Scripts test for careers and traits by name; the crew must be able to answer every one of them.
TEST_F(CharacterFiles, EverySpeciesCareerAndTraitOccurs)
{
    std::set<std::string> present;
    for (const ContentFile& file : crew().objects) {
        for (const std::string& t : traitsOf(file)) {
            present.insert(t);
        }
    }
    std::vector<std::string> wanted = {"Human", "Cygen", "Cephalopod", "Avian"};
    for (const auto* list : {&careers, &positives, &negatives}) {
        wanted.insert(wanted.end(), list->begin(), list->end());
    }
    for (const std::string& t : wanted) {
        EXPECT_EQ(present.count(t), 1u) << "nobody is " << t;
    }
}

} // namespace
