/*
 * Tests how a character is read from JSON, written back, and loaded from disk. A table gives one
 * row per key and value type, recording the failure key that fromJson throws for it, or an empty
 * string when it reads through, plus checks on the resulting character. Further tests cover
 * partial reads after a failure, attributes adding to existing values, and loadFromFile logging
 * instead of throwing. The last tests cover the plain and save forms of toJson, including an
 * embedded picture that round-trips as base64.
 */
#include "crew/Character.h"
#include "crew/CrewJson.h"
#include "support/CrewWorld.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// A parse failure is recorded as a test failure, but the value is still returned to the caller.
Json::Value parseCharacter(const std::string& text)
{
    Json::Value value;
    std::string errors;
    EXPECT_TRUE(Crew::parseJson(text, value, errors)) << text;
    return value;
}

// Reads `json` into a fresh character and answers the failure key ("" when it read through).
std::string readInto(Character& character, const std::string& json)
{
    try {
        character.fromJson(parseCharacter(json));
    } catch (const std::runtime_error& failure) {
        // The exception message is the key of the step that rejected the input, such as "sprites"
        // or "generation".
        return failure.what();
    }
    return "";
}

struct FileRow {
    std::string label;
    std::string json;
    std::string failureKey; // "" when the object reads through
    std::function<void(Character&)> check;
};

// Base64 text of a known payload, so tests can compare the decoded imageData with the original
// bytes.
const std::string kPicture = Crew::toBase64("picture bytes");

std::vector<FileRow> fileRows()
{
    // A null value generally acts like an absent key, while scalars are often turned into text.
    // Arrays and objects under name, pronouns, color, LoadedFilename or any unrecognised key fail
    // with the key "generation".
    return {
        // name
        {"name absent", R"({"sprites":["a.png"]})", "", [](Character& c) { EXPECT_FALSE(c.hasName()); }},
        {"name null", R"({"name":null})", "", [](Character& c) { EXPECT_EQ(c.getDetails("name"), ""); }},
        {"name number", R"({"name":12})", "", [](Character& c) { EXPECT_EQ(c.getDetails("name"), "12"); }},
        {"name array", R"({"name":["a"]})", "generation", nullptr},
        // pronouns
        {"pronouns absent", "{}", "", [](Character& c) { EXPECT_EQ(c.getDetails("pronouns"), "They/Them/Theirs"); }},
        {"pronouns null", R"({"pronouns":null})", "", [](Character& c) { EXPECT_EQ(c.getDetails("pronouns"), ""); }},
        {"pronouns object", R"({"pronouns":{}})", "generation", nullptr},
        // attributes
        {"attributes absent", "{}", "", [](Character& c) { EXPECT_TRUE(c.attributes.empty()); }},
        {"attributes null", R"({"attributes":null})", "", [](Character& c) { EXPECT_TRUE(c.attributes.empty()); }},
        {"attributes truncate reals", R"({"attributes":{"physical":5.9,"mental":-2}})", "",
         [](Character& c) {
             // A real is truncated toward zero, so 5.9 becomes 5, and a negative integer is kept.
             EXPECT_EQ(c.attributes.at("physical"), 5);
             EXPECT_EQ(c.attributes.at("mental"), -2);
         }},
        {"attributes text", R"({"attributes":"strong"})", "attributes", nullptr},
        {"attributes array", R"({"attributes":[1]})", "attributes", nullptr},
        {"attribute value text", R"({"attributes":{"physical":"x"}})", "attributes", nullptr},
        // traits
        {"traits absent", "{}", "", [](Character& c) { EXPECT_TRUE(c.traits.empty()); }},
        {"traits null", R"({"traits":null})", "", [](Character& c) { EXPECT_TRUE(c.traits.empty()); }},
        {"traits scalar", R"({"traits":"Human"})", "", [](Character& c) { EXPECT_TRUE(c.traits.empty()); }},
        {"traits in order", R"({"traits":["Human",3,true]})", "",
         [](Character& c) { EXPECT_EQ(c.traits, (std::vector<std::string>{"Human", "3", "true"})); }},
        {"traits object", R"({"traits":{"a":1}})", "traits", nullptr},
        {"trait item array", R"({"traits":[["a"]]})", "traits", nullptr},
        // history
        {"history absent", "{}", "", [](Character& c) { EXPECT_EQ(c.history, ""); }},
        {"history null", R"({"history":null})", "", [](Character& c) { EXPECT_EQ(c.history, ""); }},
        {"history array joined", R"({"history":["A","B"]})", "", [](Character& c) { EXPECT_EQ(c.history, "AB"); }},
        {"history number", R"({"history":42})", "", [](Character& c) { EXPECT_EQ(c.history, "42"); }},
        {"history object", R"({"history":{"a":"b"}})", "history", nullptr},
        {"history item object", R"({"history":["a",{}]})", "history", nullptr},
        // color
        {"color read", R"({"name":"A","color":"0A05c8"})", "",
         [](Character& c) {
             // Hex pairs are read without regard to case: 0A is 10, 05 is 5 and c8 is 200. The
             // detail keeps the text exactly as written.
             EXPECT_EQ(c.color, sf::Color(10, 5, 200));
             EXPECT_EQ(c.getDetails("color"), "0A05c8");
         }},
        {"color too short is red", R"({"color":"ab"})", "", [](Character& c) { EXPECT_EQ(c.color, sf::Color::Red); }},
        {"color array falls back", R"({"name":"A","color":[1]})", "generation", nullptr},
        // secret
        {"secret absent", "{}", "", [](Character& c) { EXPECT_FALSE(c.secret); }},
        {"secret null", R"({"secret":null})", "", [](Character& c) { EXPECT_FALSE(c.secret); }},
        {"secret true is also a detail", R"({"secret":true})", "",
         [](Character& c) {
             // Apart from setting the flag, the value is also stored as the detail text "true".
             EXPECT_TRUE(c.secret);
             EXPECT_EQ(c.getDetails("secret"), "true");
         }},
        {"secret text", R"({"secret":"yes"})", "secret", nullptr},
        {"root array", "[1]", "secret", nullptr},
        {"root text", "\"hello\"", "secret", nullptr},
        // sprites
        {"sprites absent", "{}", "", [](Character& c) { EXPECT_TRUE(c.layers.empty()); }},
        {"sprites null", R"({"sprites":null})", "", [](Character& c) { EXPECT_TRUE(c.layers.empty()); }},
        {"sprites scalar", R"({"sprites":"a.png"})", "", [](Character& c) { EXPECT_TRUE(c.layers.empty()); }},
        {"sprites in order", R"({"sprites":["a.png","b.png"]})", "",
         [](Character& c) {
             EXPECT_EQ(c.layers, (std::vector<std::string>{"a.png", "b.png"}));
             EXPECT_EQ(c.spriteNames, c.layers);
         }},
        {"sprites object", R"({"sprites":{"a":1}})", "sprites", nullptr},
        {"sprite item object", R"({"sprites":[{}]})", "sprites", nullptr},
        // imageBinary
        {"imageBinary only", R"({"name":"A","imageBinary":")" + kPicture + R"("})", "",
         [](Character& c) {
             // The decoded picture gets a single layer whose key starts with "imageBinary:" and
             // the character's name. spriteNames then lists that key instead of a file.
             ASSERT_EQ(c.layers.size(), 1u);
             EXPECT_EQ(c.imageData(), "picture bytes");
             EXPECT_EQ(c.spriteNames, std::vector<std::string>{c.layers[0]});
             EXPECT_EQ(c.layers[0].rfind("imageBinary:A:", 0), 0u);
         }},
        {"imageBinary with two sprites", R"({"name":"A","sprites":["a.png","b.png"],"imageBinary":")" + kPicture + R"("})",
         "",
         [](Character& c) {
             // The embedded picture takes the first layer's place, the second sprite stays, and an
             // empty third layer follows.
             ASSERT_EQ(c.layers.size(), 3u);
             EXPECT_TRUE(c.hasEmbeddedPicture());
             EXPECT_EQ(c.layers[0], c.embeddedPictureKey());
             EXPECT_EQ(c.layers[1], "b.png");
             EXPECT_EQ(c.layers[2], "");
         }},
        {"imageBinary null", R"({"sprites":["a.png"],"imageBinary":null})", "",
         [](Character& c) { EXPECT_EQ(c.layers, std::vector<std::string>{"a.png"}); }},
        {"imageBinary empty keeps sprites", R"({"sprites":["a.png"],"imageBinary":""})", "",
         [](Character& c) {
             // An empty string counts as no picture, so the sprites stay as listed.
             EXPECT_EQ(c.layers, std::vector<std::string>{"a.png"});
             EXPECT_FALSE(c.hasEmbeddedPicture());
         }},
        {"imageBinary array ignored", R"({"sprites":["a.png"],"imageBinary":[1]})", "",
         [](Character& c) { EXPECT_EQ(c.layers, std::vector<std::string>{"a.png"}); }},
        // counters, bonuses, multiplier, unseen flag, workshop id
        {"counters read", R"({"TimesDeployed":3,"TimesLeader":1,"TimesMedic":2,"TimesEngineer":4,"BonusLeader":1,
           "BonusMedic":2,"BonusEngineer":3,"BonusMultiplier":0.5,"UnseenMementos":true,"steamCharacterID":77})",
         "",
         [](Character& c) {
             EXPECT_EQ(c.timesDeployed, 3u);
             EXPECT_EQ(c.timesLeader, 1u);
             EXPECT_EQ(c.timesMedic, 2u);
             EXPECT_EQ(c.timesEngineer, 4u);
             EXPECT_EQ(c.bonusLeader, 1u);
             EXPECT_EQ(c.bonusMedic, 2u);
             EXPECT_EQ(c.bonusEngineer, 3u);
             EXPECT_FLOAT_EQ(c.bonusMultiplier, 0.5f);
             EXPECT_TRUE(c.unseenMementos);
             EXPECT_EQ(c.workshopId, 77u);
             // Counters go into their own fields and are not also stored as details.
             EXPECT_EQ(c.details.count("TimesDeployed"), 0u);
         }},
        {"counters null are absent", R"({"TimesDeployed":null,"BonusMultiplier":null,"UnseenMementos":null})", "",
         [](Character& c) {
             // Null counters leave every field at zero.
             EXPECT_EQ(c.timesDeployed, 0u);
             EXPECT_FLOAT_EQ(c.bonusMultiplier, 0.0f);
             EXPECT_FALSE(c.unseenMementos);
         }},
        {"counters of the wrong type are ignored",
         R"({"TimesDeployed":"x","TimesMedic":-3,"BonusLeader":[1],"BonusMultiplier":"half","UnseenMementos":1,
           "steamCharacterID":{}})",
         "",
         [](Character& c) {
             // Values of the wrong type are skipped, not thrown. This includes -3 for an unsigned
             // counter and 1 where a bool is expected.
             EXPECT_EQ(c.timesDeployed, 0u);
             EXPECT_EQ(c.timesMedic, 0u);
             EXPECT_EQ(c.bonusLeader, 0u);
             EXPECT_FLOAT_EQ(c.bonusMultiplier, 0.0f);
             EXPECT_FALSE(c.unseenMementos);
             EXPECT_EQ(c.workshopId, 0u);
         }},
        // mementos and LoadedFilename
        {"mementos are not read here", R"({"mementos":[{"Name":"x"}]})", "",
         [](Character& c) { EXPECT_TRUE(c.mementos.empty()); }},
        {"LoadedFilename is a detail", R"({"LoadedFilename":"char/a.json"})", "",
         [](Character& c) { EXPECT_EQ(c.getDetails("LoadedFilename"), "char/a.json"); }},
        {"LoadedFilename array", R"({"LoadedFilename":[1]})", "generation", nullptr},
        // other keys
        {"extra number is a detail", R"({"age":30,"nick":null,"brave":false})", "",
         [](Character& c) {
             // Extra scalar keys become text details: null becomes an empty string and false
             // becomes "false".
             EXPECT_EQ(c.getDetails("age"), "30");
             EXPECT_EQ(c.getDetails("nick"), "");
             EXPECT_EQ(c.getDetails("brave"), "false");
         }},
        {"extra array", R"({"friends":["a"]})", "generation", nullptr},
        {"extra object", R"({"stats":{"a":1}})", "generation", nullptr},
    };
}

} // namespace

TEST(CharacterFile, EveryRowOfTheFormat)
{
    CrewWorld world;
    for (const FileRow& row : fileRows()) {
        SCOPED_TRACE(row.label);
        Character character;
        // A fresh character per row keeps one row's partial read from leaking into the next.
        EXPECT_EQ(readInto(character, row.json), row.failureKey);
        if (row.check) {
            row.check(character);
        }
    }
}

TEST(CharacterFile, AFailureKeepsWhatWasReadBefore)
{
    Character character;
    EXPECT_EQ(readInto(character, R"({"attributes":{"physical":4},"traits":["Human"],"sprites":{"x":1},
                                     "name":"Kept?","history":"never"})"),
              "sprites");
    // Keys are read in a fixed order of steps, not in the file's order. Attributes and traits come
    // before sprites and survive its failure, while name and history come later and are never
    // read.
    EXPECT_EQ(character.attributes.at("physical"), 4);
    EXPECT_EQ(character.traits, std::vector<std::string>{"Human"});
    EXPECT_FALSE(character.hasName()); // details come after the failing step
    EXPECT_EQ(character.history, "");
}

TEST(CharacterFile, AttributesAddToWhatIsThere)
{
    Character character;
    character.modifyAttribute("physical", 2);
    EXPECT_EQ(readInto(character, R"({"attributes":{"physical":5}})"), "");
    // fromJson adds the file's value to the existing one, so 2 plus 5 gives 7.
    EXPECT_EQ(character.attributes.at("physical"), 7);
}

TEST(CharacterFile, LoadFromFileLogsAndNeverThrows)
{
    CrewWorld world;
    LogCapture log;
    const struct {
        const char* file;
        const char* content;
        bool reads;
        const char* line; // expected log line ("" for none)
    } cases[] = {
        {"good.json", R"({"name":"Ilse","sprites":["a.png"]})", true, ""},
        {"broken.json", "{\"name\":", false, ""},
        {"array.json", "[]", false, "at: secret"},
        {"traits.json", R"({"traits":{}})", false, "at: traits"},
        {"counter.json", R"({"name":"Odd","TimesDeployed":"many","BonusMultiplier":[1]})", true,
         "Ignoring unreadable TimesDeployed of character Odd"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.file);
        // world.asset writes the content as a file and returns its path, which is under the world
        // root's assets folder.
        const std::string path = world.asset(std::string("char/") + row.file, row.content);
        Character character;
        // The path and loaded filename are recorded even when reading fails. The third argument
        // only sets isMod.
        EXPECT_EQ(character.loadFromFile(path, std::string("char/") + row.file, false), row.reads);
        EXPECT_EQ(character.filePath, path);
        EXPECT_EQ(character.loadedFilename, std::string("char/") + row.file);
        // A row whose line starts with "at: " expects the fromJson failure message, which is
        // prefixed with the file path. An empty line means no log line is checked.
        if (std::string(row.line).rfind("at: ", 0) == 0) {
            EXPECT_EQ(log.count("Failed to load character file: " + path + " " + row.line), 1);
        } else if (*row.line != '\0') {
            EXPECT_EQ(log.count(row.line), 1);
        }
    }
    EXPECT_TRUE(log.contains("Could not parse character file " + (world.root() / "assets/char/broken.json").string() +
                             " it will not be loaded!"));
    Character missing;
    // A file that does not exist still sets isMod from the argument.
    EXPECT_FALSE(missing.loadFromFile((world.root() / "nowhere.json").string(), "nowhere.json", true));
    EXPECT_TRUE(missing.isMod);
}

TEST(CharacterFile, WritesTheFileForm)
{
    Character character;
    ASSERT_EQ(readInto(character, R"({"name":"Ilse","pronouns":"she/her/hers","color":"0a05c8","history":["A","B"],
                                     "secret":true,"sprites":["ilse.png"],"age":30,"steamCharacterID":9})"),
              "");
    // The plain form writes details back as text, including age as "30". It keeps color as
    // written, joins history into one string, and keeps secret as a bool. Counters, mementos and
    // any picture are left out.
    const Json::Value out = character.toJson(false);
    EXPECT_EQ(out["name"].asString(), "Ilse");
    EXPECT_EQ(out["pronouns"].asString(), "she/her/hers");
    EXPECT_EQ(out["color"].asString(), "0a05c8");
    EXPECT_EQ(out["history"].asString(), "AB");
    EXPECT_TRUE(out["secret"].isBool());
    EXPECT_TRUE(out["secret"].asBool());
    EXPECT_EQ(out["age"].asString(), "30");
    EXPECT_EQ(out["steamCharacterID"].asUInt(), 9u);
    EXPECT_EQ(out["sprites"][0].asString(), "ilse.png");
    // Empty attribute and trait collections are written as null.
    EXPECT_TRUE(out["attributes"].isNull());
    EXPECT_TRUE(out["traits"].isNull());
    EXPECT_FALSE(out.isMember("mementos"));
    EXPECT_FALSE(out.isMember("TimesDeployed"));
    EXPECT_FALSE(out.isMember("imageBinary"));

    Character plain;
    // A character without a workshop id omits steamCharacterID altogether.
    EXPECT_FALSE(plain.toJson(false).isMember("steamCharacterID"));
}

TEST(CharacterFile, SaveFormEmbedsTheRegisteredPictureAndReadsBack)
{
    CrewWorld world;
    // The save form finds a sprite's picture under this folder and embeds its bytes as base64.
    world.asset("general/character_related/characters/ilse.png", "ilse picture");
    Character original;
    ASSERT_EQ(readInto(original, R"({"name":"Ilse","sprites":["ilse.png"],"attributes":{"mental":3}})"), "");
    original.timesDeployed = 3;
    original.bonusMedic = 2;
    original.bonusMultiplier = 0.5f;
    original.loadedFilename = "char/ilse.json";
    // The save form also writes the counters and LoadedFilename that the plain form omits.
    const Json::Value saved = original.toJson(true);
    EXPECT_EQ(saved["TimesDeployed"].asUInt(), 3u);
    EXPECT_EQ(saved["LoadedFilename"].asString(), "char/ilse.json");
    EXPECT_EQ(Crew::fromBase64(saved["imageBinary"].asString()), "ilse picture");
    EXPECT_EQ(saved["sprites"][0].asString(), "ilse.png");
    EXPECT_EQ(saved["attributes"]["mental"].asInt(), 3);

    Character restored;
    ASSERT_EQ(readInto(restored, saved.toStyledString()), "");
    EXPECT_EQ(restored.imageData(), "ilse picture");
    EXPECT_TRUE(restored.hasEmbeddedPicture());
    EXPECT_EQ(restored.timesDeployed, 3u);
    // physical never appeared in the file, yet getAttribute reports 1 for it.
    EXPECT_EQ(restored.getAttribute("physical"), 1);
    const Json::Value again = restored.toJson(true);
    EXPECT_EQ(again["imageBinary"], saved["imageBinary"]);
    // Although the restored character's first layer is the embedded key, saving again writes the
    // original sprite names and the same picture.
    EXPECT_EQ(again["sprites"], saved["sprites"]) << "a second save keeps the file's sprites";
}

TEST(CharacterFile, SaveFormWithoutReadablePictureKeepsTheSprites)
{
    CrewWorld world;
    Character original;
    ASSERT_EQ(readInto(original, R"({"name":"Ilse","sprites":["missing.png"]})"), "");
    const Json::Value saved = original.toJson(true);
    // With no picture file to read, imageBinary is omitted and only the sprite names carry over.
    EXPECT_FALSE(saved.isMember("imageBinary"));
    Character restored;
    ASSERT_EQ(readInto(restored, saved.toStyledString()), "");
    EXPECT_EQ(restored.layers, std::vector<std::string>{"missing.png"});
}

TEST(CharacterFile, SameNamesWithDifferentPicturesKeepTheirOwn)
{
    Character first;
    Character second;
    ASSERT_EQ(readInto(first, R"({"name":"Twin","imageBinary":")" + Crew::toBase64("one") + R"("})"), "");
    ASSERT_EQ(readInto(second, R"({"name":"Twin","imageBinary":")" + Crew::toBase64("two") + R"("})"), "");
    // Two characters with the same name but different pictures get different layer keys, so the
    // pictures stay apart.
    EXPECT_NE(first.layers[0], second.layers[0]);
}
