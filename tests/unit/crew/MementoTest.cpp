/*
 * Tests Memento: reading its JSON file, the messages logged when that fails, filling the character
 * name and origin into its text, and the save round trip through toJson and fromJson. A save with
 * true embeds both pictures as base64 text, so a restored memento keeps them after its image files
 * are gone. updateMementoTexture drops the embedded picture, so the next save reads the new file
 * instead. The load table shows that a failed load keeps whatever was read before the failure.
 */
#include "crew/Character.h"
#include "crew/CrewJson.h"
#include "crew/Memento.h"
#include "support/CrewWorld.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Builds a character with only a name, which is enough for processDescription to fill <charName>.
Character named(const std::string& name)
{
    Character character;
    character.setDetails("name", name);
    return character;
}

struct MementoFileCase {
    const char* label;
    const char* json;
    bool loads;
    const char* name;        // expected name after the load (what was read before a failure stays)
    const char* description; // expected description
};

// Null and scalar values read as text, and unknown keys are skipped. An array or object under a
// read key, an array root or unparsable text fails the load. In the array row, Description is kept
// while Name stays empty.
const MementoFileCase kMementoFileCases[] = {
    {"complete", R"({"Name":"Compass","Description":"Old <charName>","Origin":"o","InsetSprite":"i.png",
      "MementoSprite":"m.png"})", true, "Compass", "Old <charName>"},
    {"all absent", "{}", true, "", ""},
    {"null values read as empty text", R"({"Name":null,"Description":null})", true, "", ""},
    {"number and boolean read as text", R"({"Name":5,"Description":true})", true, "5", "true"},
    {"extra keys ignored", R"({"Name":"A","Colour":[1,2],"Weight":{"x":1}})", true, "A", ""},
    {"array value fails after earlier keys", R"({"Description":"kept","Name":[1]})", false, "", "kept"},
    {"object value fails", R"({"Origin":{"a":1}})", false, "", ""},
    {"embedded picture of the wrong type fails", R"({"Name":"A","insetImageBinary":[1]})", false, "A", ""},
    {"root that is an array fails", "[1,2]", false, "", ""},
    {"text that does not parse", "{\"Name\": ", false, "", ""},
};

} // namespace

TEST(MementoFile, EveryRowOfTheFormat)
{
    CrewWorld world;
    for (const MementoFileCase& row : kMementoFileCases) {
        SCOPED_TRACE(row.label);
        // Every row rewrites the same asset file and uses a fresh Memento, so nothing carries over
        // from the row before.
        const std::string path = world.asset("mementos/case.json", row.json);
        Memento memento;
        EXPECT_EQ(memento.loadFromFile(path, "case.json"), row.loads);
        EXPECT_EQ(memento.name, row.name);
        EXPECT_EQ(memento.description, row.description);
    }
}

TEST(MementoFile, FailuresAreLoggedWithTheirExactLines)
{
    CrewWorld world;
    LogCapture log;
    const std::string bad = world.asset("mementos/bad.json", R"({"Name":[1]})");
    Memento memento;
    EXPECT_FALSE(memento.loadFromFile(bad, "bad.json"));
    // A bad value logs two lines: one names the file as given, the other names the full path and
    // the step it failed at. Unparsable text logs its own line.
    EXPECT_EQ(log.count("Ruh roh bad.json"), 1);
    EXPECT_EQ(log.count("Failed to load memento file: " + bad + " at: generation"), 1);

    const std::string broken = world.asset("mementos/broken.json", "{");
    EXPECT_FALSE(memento.loadFromFile(broken, "broken.json"));
    EXPECT_TRUE(log.contains("Could not parse memento file " + broken + " it will not be loaded!"));
}

TEST(MementoFile, LoadedFilenameKeyReplacesTheGivenName)
{
    CrewWorld world;
    Memento withKey;
    // A LoadedFilename key in the file wins over the name passed in. Without that key, the given
    // name is kept and is saved under the key.
    ASSERT_TRUE(withKey.loadFromFile(world.asset("mementos/a.json", R"({"LoadedFilename":"x.json"})"), "a.json"));
    EXPECT_EQ(withKey.loadedFilename, "x.json");
    Memento without;
    ASSERT_TRUE(without.loadFromFile(world.asset("mementos/b.json", R"({"Name":"B"})"), "b.json"));
    EXPECT_EQ(without.loadedFilename, "b.json");
    EXPECT_EQ(without.toJson(true)["LoadedFilename"].asString(), "b.json");
}

TEST(MementoText, CharNameIsReplacedLiterally)
{
    // The holder's name goes in verbatim. Dollar sequences that a pattern-based replace would
    // expand stay as they are, and a name that is itself the placeholder is not replaced again.
    const struct {
        const char* description;
        const char* holder;
        const char* expected;
    } cases[] = {
        {"A gift for <charName>.", "Ilse", "A gift for Ilse."},
        {"<charName> and <charName>", "Ilse", "Ilse and Ilse"},
        {"No placeholder", "Ilse", "No placeholder"},
        {"Owned by <charName>", "Cash $& $1 $` $'", "Owned by Cash $& $1 $` $'"},
        {"<charName>", "<charName>", "<charName>"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.description);
        Memento memento;
        memento.description = row.description;
        memento.processDescription(named(row.holder), -1, "");
        EXPECT_EQ(memento.description, row.expected);
    }
}

// The origin is the name, then " - Jump N" when the jump is 0 or more, then ", extra" when extra
// is neither empty nor "null". A given extra forces the jump part, so -1 with Ice Moon gives
// "Compass - Jump -1, Ice Moon".
TEST(MementoText, OriginLines)
{
    const struct {
        int jump;
        const char* extra;
        const char* expected;
    } cases[] = {
        {-1, "", "Compass"},
        {0, "", "Compass - Jump 0"},
        {7, "null", "Compass - Jump 7"},
        {-1, "null", "Compass"},
        {-1, "Ice Moon", "Compass - Jump -1, Ice Moon"},
        {12, "Ice Moon", "Compass - Jump 12, Ice Moon"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.expected);
        Memento memento;
        memento.name = "Compass";
        memento.processDescription(named("Ilse"), row.jump, row.extra);
        EXPECT_EQ(memento.origin, row.expected);
    }
}

TEST(MementoText, UpdatesKeepTheirRules)
{
    Memento memento;
    memento.description = "before";
    // An empty update leaves the description alone, while updateName takes any text.
    memento.updateDescription("");
    EXPECT_EQ(memento.description, "before");
    memento.updateDescription("after");
    EXPECT_EQ(memento.description, "after");
    memento.updateName("Rank 2");
    EXPECT_EQ(memento.name, "Rank 2");
    // toJson(false) returns a null value, unlike the saves with true used in the other tests.
    EXPECT_TRUE(memento.toJson(false).isNull());
}

TEST(MementoSave, PicturesSurviveTheirFilesBeingDeleted)
{
    CrewWorld world;
    // The byte count is given so that the zero byte and what follows it stay in the string. These
    // bytes stand for picture contents and are never decoded.
    const std::string insetBytes("\x89PNG inset\x00\x01", 13);
    const std::string pictureBytes("\x89PNG picture\xff", 13);
    world.asset("mementos/images/frame.png", insetBytes);
    world.asset("mementos/images/compass.png", pictureBytes);
    Memento original;
    ASSERT_TRUE(original.loadFromFile(world.asset("mementos/compass.json",
                                                  R"({"Name":"Compass","Description":"For <charName>",
                                                      "InsetSprite":"frame.png","MementoSprite":"compass.png"})"),
                                      "compass.json"));
    original.processDescription(named("Ilse"), 3, "Ice Moon");
    const Json::Value saved = original.toJson(true);
    // Deleting the asset folder after saving shows that the restore reads the pictures only from
    // the saved JSON.
    std::filesystem::remove_all(world.root() / "assets/mementos");

    Memento restored;
    restored.fromJson(saved);
    EXPECT_EQ(restored.name, "Compass");
    EXPECT_EQ(restored.description, "For Ilse");
    EXPECT_EQ(restored.origin, "Compass - Jump 3, Ice Moon");
    EXPECT_EQ(restored.loadedFilename, "compass.json");
    EXPECT_EQ(restored.insetSpriteFile, "frame.png");
    EXPECT_EQ(restored.mementoSpriteFile, "compass.png");
    EXPECT_EQ(restored.insetImageData, insetBytes);
    EXPECT_EQ(restored.mementoImageData, pictureBytes);
    // Saved again, the kept pictures are written although the files are gone.
    EXPECT_EQ(restored.toJson(true), saved);
}

TEST(MementoSave, ANewPictureFileReplacesTheEmbeddedOne)
{
    CrewWorld world;
    world.asset("mementos/images/rank1.png", "rank one");
    Memento memento;
    // Loading an empty object first and then one with an embedded picture leaves mementoImageData
    // holding the decoded base64 bytes.
    memento.fromJson(Json::Value(Json::objectValue));
    Json::Value embedded;
    embedded["MementoSprite"] = "rank0.png";
    embedded["mementoImageBinary"] = Crew::toBase64("rank zero");
    memento.fromJson(embedded);
    ASSERT_EQ(memento.mementoImageData, "rank zero");
    // Naming a new sprite file clears the embedded bytes, so the next save reads rank1.png from
    // disk instead of keeping rank zero.
    memento.updateMementoTexture("rank1.png");
    EXPECT_EQ(memento.mementoImageData, "");
    EXPECT_EQ(Crew::fromBase64(memento.toJson(true)["mementoImageBinary"].asString()), "rank one");
    // A picture whose file cannot be read is written as an empty text.
    EXPECT_EQ(memento.toJson(true)["insetImageBinary"].asString(), "");
}
