/*
 * Checks the crew section of a save. CharacterManager::toJson writes the living roster under
 * "Alive" and the dead under "Dead", and fromJson reads them back. The fixture writes a portrait
 * and memento files into the world so a save can embed their bytes. Several tests then delete
 * those files, showing that a restored crew lives on the embedded data alone. The tests cover a
 * full save and continue, pictures that cannot be read, empty or partial sections, and failures
 * where fromJson answers false and leaves the lists as they were.
 */
#include "crew/CharacterManager.h"
#include "crew/CrewJson.h"
#include "support/CrewFixtures.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

class CrewSaveSection : public ::testing::Test {
protected:
    CrewSaveSection()
    {
        // The restored members' imageData comes back as these bytes.
        world.asset("general/character_related/characters/portrait.png", "portrait bytes");
        world.asset("mementos/death.json", R"({"Name":"Death","Description":"<charName> is gone",
                                               "InsetSprite":"inset.png","MementoSprite":"skull.png"})");
        world.asset("mementos/compass.json", R"({"Name":"Compass","Description":"For <charName>",
                                                 "InsetSprite":"inset.png","MementoSprite":"compass.png"})");
        world.asset("mementos/images/inset.png", "inset bytes");
        world.asset("mementos/images/skull.png", "skull bytes");
        world.asset("mementos/images/compass.png", "compass bytes");
        world.asset("mementos/images/rank_inset.png", "rank inset bytes");
        // rank0.png supplies the picture the first dynamic memento holds after a restore.
        world.asset("mementos/images/rank0.png", "rank bytes");
    }

    // Reads a save text into a fresh manager.
    bool readBack(CharacterManager& target, const Json::Value& section)
    {
        Json::Value parsed;
        std::string errors;
        // The section goes through one-line text and Crew::parseJson, so reading sees what a saved
        // file would give rather than the in-memory value.
        EXPECT_TRUE(Crew::parseJson(Json::FastWriter().write(section), parsed, errors));
        return target.fromJson(parsed);
    }

    CrewWorld world;
    RecordingCrewReports reports;
    CharacterManager manager;
};

} // namespace

TEST_F(CrewSaveSection, APlayedCrewSurvivesSaveAndContinue)
{
    deployAll(manager, {crewMember("Ada"), crewMember("Bo"), crewMember("Cy")});
    for (Character& member : manager.crewRoster) {
        member.addDynamicMementos();
    }
    manager.deadCrew.add(crewMember("Old"));
    manager.deadCrew[0].dead = true;
    manager.crewRoster[0].timesDeployed = 3;
    manager.crewRoster[0].timesMedic = 2;
    manager.crewRoster[0].bonusMedic = 2;
    manager.crewRoster[0].bonusMultiplier = 0.5f;
    // The compass is given after the dynamic mementos, so it lands at index 4.
    manager.giveMemento(0, "compass");
    // Killing Bo moves Bo to the dead list, where the save puts Bo ahead of Old.
    manager.killCrew(1, "", false);

    const Json::Value section = manager.toJson();
    ASSERT_EQ(section["Alive"].size(), 2u);
    ASSERT_EQ(section["Dead"].size(), 2u);
    EXPECT_EQ(section["Dead"][0]["name"].asString(), "Bo");
    EXPECT_EQ(section["Dead"][1]["name"].asString(), "Old");

    // With these assets gone, the reload and the second save can rely only on what the save
    // embeds.
    std::filesystem::remove_all(world.root() / "assets/mementos");
    std::filesystem::remove_all(world.root() / "assets/general");

    CharacterManager restored;
    // This stale member shows that reading replaces the roster instead of adding to it.
    restored.crewRoster.add(crewMember("Stale"));
    ASSERT_TRUE(readBack(restored, section));
    ASSERT_EQ(restored.crewRoster.size(), 2u);
    ASSERT_EQ(restored.deadCrew.size(), 2u);
    const Character& ada = restored.crewRoster[0];
    EXPECT_EQ(ada.name(), "Ada");
    EXPECT_EQ(ada.timesDeployed, 3u);
    EXPECT_EQ(ada.timesMedic, 2u);
    EXPECT_EQ(ada.imageData(), "portrait bytes");
    // Four dynamic mementos come first, the first carrying the rank picture. The compass follows
    // with "<charName>" filled in.
    ASSERT_EQ(ada.mementos.size(), 5u);
    EXPECT_EQ(ada.mementos[0]->mementoImageData, "rank bytes");
    EXPECT_EQ(ada.mementos[4]->description, "For Ada");
    EXPECT_EQ(ada.mementos[4]->mementoImageData, "compass bytes");
    EXPECT_TRUE(ada.hasMemento("compass"));
    // Restored mementos count as unseen.
    EXPECT_TRUE(restored.anyUnseenMementos);
    EXPECT_TRUE(restored.deadCrew[0].dead);
    // Bo, killed in play, carries the death memento with its inset picture.
    EXPECT_TRUE(restored.deadCrew[0].hasMemento("death"));
    EXPECT_EQ(restored.deadCrew[0].mementos.back()->insetImageData, "inset bytes");
    EXPECT_TRUE(restored.deadCrew[1].dead);
    // Saving again keeps every picture although every file is gone, and from then on the save
    // is stable.
    const Json::Value again = restored.toJson();
    EXPECT_EQ(again["Alive"][0]["imageBinary"], section["Alive"][0]["imageBinary"]);
    EXPECT_EQ(again["Alive"][0]["mementos"], section["Alive"][0]["mementos"]);
    EXPECT_EQ(again["Dead"][0]["mementos"], section["Dead"][0]["mementos"]);
    CharacterManager third;
    ASSERT_TRUE(readBack(third, again));
    // A third manager reading the second save writes it back unchanged.
    EXPECT_EQ(third.toJson(), again);
}

TEST_F(CrewSaveSection, AMemberWhosePictureCannotBeReadKeepsItsPictureThroughSaveAndContinue)
{
    Character unreadable = crewMember("Ada");
    unreadable.layers = {"gone.png"};
    unreadable.spriteNames = {"gone.png"};
    manager.crewRoster.add(unreadable);
    const Json::Value section = manager.toJson();
    const Json::Value& saved = section["Alive"][0];
    // When the picture file cannot be read, the save has no imageBinary key but still keeps the
    // sprite names.
    EXPECT_FALSE(saved.isMember("imageBinary")) << "no empty picture is written";
    EXPECT_EQ(saved["sprites"][0].asString(), "gone.png");

    // Saves written before read "imageBinary": "" as no embedded picture: the sprites stay.
    struct Case {
        const char* name;
        Json::Value imageBinary;
    };
    // The first row leaves the key out, as toJson does; the second stores an empty string.
    const Case cases[] = {{"as saved now", Json::Value()}, {"an empty text stored", Json::Value("")}};
    for (const Case& c : cases) {
        // Each row works on its own copy of the section.
        Json::Value stored = section;
        if (!c.imageBinary.isNull()) {
            stored["Alive"][0]["imageBinary"] = c.imageBinary;
        }
        CharacterManager restored;
        ASSERT_TRUE(readBack(restored, stored)) << c.name;
        ASSERT_EQ(restored.crewRoster.size(), 1u) << c.name;
        const Character& ada = restored.crewRoster[0];
        EXPECT_FALSE(ada.hasEmbeddedPicture()) << c.name;
        EXPECT_EQ(ada.layers, std::vector<std::string>{"gone.png"}) << c.name;
        // Saving either case again writes no imageBinary key.
        EXPECT_FALSE(restored.toJson()["Alive"][0].isMember("imageBinary")) << c.name;
    }
}

TEST_F(CrewSaveSection, EverySaveAfterContinueKeepsTheSpritesAndThePicture)
{
    world.asset("general/character_related/characters/scarf.png", "scarf bytes");
    const struct {
        const char* label;
        std::vector<std::string> sprites;
        bool pictureReadable; // the first sprite's file can be embedded
    } cases[] = {
        {"one sprite, picture embedded", {"portrait.png"}, true},
        {"two sprites, picture embedded", {"portrait.png", "scarf.png"}, true},
        {"picture file unreadable, saved without imageBinary", {"gone.png", "scarf.png"}, false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.label);
        Character member = crewMember("Ada");
        member.layers = row.sprites;
        member.spriteNames = row.sprites;
        manager.crewRoster.clear();
        manager.crewRoster.add(member);
        const Json::Value first = manager.toJson();
        // The first save embeds the picture only when the first sprite's file can be read.
        ASSERT_EQ(first["Alive"][0].isMember("imageBinary"), row.pictureReadable);

        // Save, Continue, save, Continue, save: every save carries the same picture keys.
        Json::Value saved = first;
        for (int round = 1; round <= 2; ++round) {
            SCOPED_TRACE(round);
            CharacterManager restored;
            ASSERT_TRUE(readBack(restored, saved));
            const Character& ada = restored.crewRoster[0];
            // A member with an embedded picture holds one more layer than its saved sprites;
            // without one, the counts match.
            ASSERT_EQ(ada.layers.size(), row.sprites.size() + (row.pictureReadable ? 1u : 0u));
            EXPECT_EQ(ada.hasEmbeddedPicture(), row.pictureReadable);
            if (row.pictureReadable) {
                EXPECT_EQ(ada.imageData(), "portrait bytes");
            }
            // Every layer behind the first still names its own sprite.
            for (std::size_t layer = 1; layer < row.sprites.size(); ++layer) {
                EXPECT_EQ(ada.layers[layer], row.sprites[layer]);
            }
            // Each round's save is read in the next round, so round 2 checks a save written after
            // Continue.
            saved = restored.toJson();
            const Json::Value& again = saved["Alive"][0];
            ASSERT_TRUE(again["sprites"].isArray());
            std::vector<std::string> names;
            for (const Json::Value& name : again["sprites"]) {
                names.push_back(name.asString());
            }
            // The sprite names come back exactly as first saved, without the extra layer.
            EXPECT_EQ(names, row.sprites);
            // get with a null default compares a missing key as null, so the unreadable row
            // expects no key in every save.
            EXPECT_EQ(again.get("imageBinary", Json::Value()), first["Alive"][0].get("imageBinary", Json::Value()));
        }
    }
}

TEST_F(CrewSaveSection, EmptyAndPartialSections)
{
    // An empty manager saves as null. Reading null counts as success and empties both lists.
    EXPECT_TRUE(manager.toJson().isNull());
    manager.crewRoster.add(crewMember("Stale"));
    manager.deadCrew.add(crewMember("Stale"));
    EXPECT_TRUE(manager.fromJson(Json::Value()));
    EXPECT_TRUE(manager.crewRoster.empty());
    EXPECT_TRUE(manager.deadCrew.empty());

    Json::Value onlyAlive;
    onlyAlive["Alive"].append(crewMember("Ada").toJson(true));
    // A member saved without a mementos key still loads.
    onlyAlive["Alive"][0].removeMember("mementos");
    ASSERT_TRUE(readBack(manager, onlyAlive));
    EXPECT_EQ(manager.crewRoster.size(), 1u);
    EXPECT_TRUE(manager.deadCrew.empty());

    Json::Value emptyMementos = onlyAlive;
    emptyMementos["Alive"][0]["mementos"] = Json::Value(Json::arrayValue);
    ASSERT_TRUE(readBack(manager, emptyMementos));
    // An empty mementos array gives a member with no mementos.
    EXPECT_TRUE(manager.crewRoster[0].mementos.empty());
}

TEST_F(CrewSaveSection, AnyFailureAnswersFalseAndKeepsTheLists)
{
    // A valid member is placed before the bad one, so a failure part way through must not leave it
    // in the roster.
    Json::Value good = crewMember("Good").toJson(true);
    const struct {
        const char* label;
        std::function<Json::Value()> section;
        const char* line;
    } cases[] = {
        {"member key that cannot be read",
         [&] {
             Json::Value s;
             s["Alive"].append(good);
             Json::Value bad = crewMember("Bad").toJson(true);
             bad["traits"] = Json::Value(Json::objectValue);
             s["Alive"].append(bad);
             return s;
         },
         "Failed to load character file: Bad at: traits"},
        {"memento that cannot be read",
         [&] {
             Json::Value s;
             Json::Value bad = crewMember("Keeper").toJson(true);
             bad["mementos"].append(Json::Value(Json::objectValue));
             bad["mementos"][0]["Name"] = Json::Value(Json::arrayValue);
             s["Dead"].append(bad);
             return s;
         },
         "Failed to load character file: Keeper at: mementos"},
        {"counter of the wrong type",
         [&] {
             Json::Value s;
             Json::Value bad = crewMember("Counter").toJson(true);
             bad["TimesDeployed"] = "many";
             s["Alive"].append(bad);
             return s;
         },
         "Failed to load character file: Counter at: TimesDeployed"},
        {"section that is an array", [] { return Json::Value(Json::arrayValue); }, " at: Characters"},
        {"Alive that is an object",
         [] {
             Json::Value s;
             s["Alive"] = Json::Value(Json::objectValue);
             return s;
         },
         " at: Alive"},
        {"member that is a number",
         [] {
             Json::Value s;
             s["Dead"].append(5);
             return s;
         },
         "Failed to load character file:  at: generation"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.label);
        LogCapture log;
        manager.crewRoster.clear();
        manager.deadCrew.clear();
        manager.crewRoster.add(crewMember("Kept"));
        manager.deadCrew.add(crewMember("Also kept"));
        // Each section fails and leaves the "Kept" and "Also kept" members in place.
        EXPECT_FALSE(manager.fromJson(row.section()));
        ASSERT_EQ(manager.crewRoster.size(), 1u);
        EXPECT_EQ(manager.crewRoster[0].name(), "Kept");
        EXPECT_EQ(manager.deadCrew.size(), 1u);
        // The logged line names the member and the key where reading stopped. A section that is
        // not an object reports "Characters", and a member that is not an object has no name and
        // reports "generation".
        EXPECT_TRUE(log.contains(row.line));
    }
}
