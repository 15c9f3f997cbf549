/*
 * Checks a single Character record: the rule behind ==, role bonuses folded into attributes, trait
 * and detail lookup, the level mementos, mementos given from asset files, and the card's click
 * box. The make helper fills only the fields the identity rule reads, so each table row changes
 * one of them. The memento test needs a CrewWorld serving the JSON assets, with
 * RecordingCrewReports and LogCapture catching what giveMemento reports and logs.
 */
#include "crew/Character.h"
#include "crew/CrewReports.h"
#include "support/CrewFixtures.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace {

// An empty path, id 0 and a false mod flag are the values the identity rows treat as absent.
Character make(const std::string& name, const std::string& path = "", std::uint32_t id = 0, bool mod = false)
{
    Character character;
    character.setDetails("name", name);
    character.filePath = path;
    character.workshopId = id;
    character.isMod = mod;
    return character;
}


} // namespace

// The rows pin an order of checks: when both records have a path, the path alone decides, even
// across different names; otherwise, when both have a nonzero id, the id decides; otherwise name
// and mod flag must both match, and two nameless records never match.
TEST(CharacterRecord, Identity)
{
    const struct {
        const char* label;
        Character a;
        Character b;
        bool equal;
    } cases[] = {
        {"same path", make("A", "/p/a.json"), make("B", "/p/a.json"), true},
        {"different paths, same name and id", make("A", "/p/a.json", 5), make("A", "/p/b.json", 5), false},
        {"no paths, same id", make("A", "", 5), make("B", "", 5), true},
        {"no paths, different ids", make("A", "", 5), make("A", "", 6), false},
        {"no paths or ids, same name and mod flag", make("A"), make("A"), true},
        {"no paths or ids, different mod flag", make("A", "", 0, true), make("A"), false},
        {"one path only falls through to the id", make("A", "/p/a.json", 7), make("B", "", 7), true},
        {"one path only falls through to the name", make("A", "/p/a.json"), make("A"), true},
        {"one id only falls through to the name", make("A", "", 3), make("A"), true},
        {"nameless characters are never equal", Character(), Character(), false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.label);
        // Both orders are checked so the rule stays symmetric when only one side has a path or id.
        EXPECT_EQ(row.a == row.b, row.equal);
        EXPECT_EQ(row.b == row.a, row.equal);
    }
}

// Expected is the base plus one role bonus times the multiplier, cut to a whole number: physical
// adds the medic bonus (5 + 3 × 0.5 = 6.5 gives 6, 0 + 2 × 0.25 = 0.5 gives 0), mental the
// engineer bonus (1 + 1 = 2 though leader and medic are 4), social the leader bonus (1 + 3 = 4),
// luck none.
TEST(CharacterRecord, AttributeWithRoleBonus)
{
    const struct {
        const char* attribute;
        int base;
        std::uint32_t leader, medic, engineer;
        float multiplier;
        int expected;
    } cases[] = {
        {"physical", 5, 0, 3, 0, 0.5f, 6},   {"physical", 5, 0, 3, 0, 0.25f, 5}, {"physical", 0, 0, 2, 0, 1.0f, 2},
        {"physical", 0, 0, 2, 0, 0.5f, 1},   {"physical", 0, 0, 2, 0, 0.25f, 0}, {"mental", 1, 4, 4, 1, 1.0f, 2},
        {"social", 1, 3, 0, 0, 1.0f, 4},     {"luck", 1, 3, 3, 3, 1.0f, 1},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(std::string(row.attribute) + " " + std::to_string(row.multiplier));
        Character character;
        // A zero base skips modifyAttribute, yet the map must still hold the key with 0 after
        // getAttribute, and the stored value never includes the bonus.
        if (row.base != 0) {
            character.modifyAttribute(row.attribute, row.base);
        }
        character.bonusLeader = row.leader;
        character.bonusMedic = row.medic;
        character.bonusEngineer = row.engineer;
        character.bonusMultiplier = row.multiplier;
        EXPECT_EQ(character.getAttribute(row.attribute), row.expected);
        EXPECT_EQ(character.attributes.count(row.attribute), 1u);
        EXPECT_EQ(character.attributes.at(row.attribute), row.base);
    }
}

// hasTrait matches part of a trait name case-sensitively, so an empty query is false on an empty
// list and true once any trait exists; details start with pronouns but no name, so reading the
// name throws until one is added.
TEST(CharacterRecord, TraitsAndDetails)
{
    Character character;
    EXPECT_FALSE(character.hasTrait(""));
    character.traits = {"Cygen", "Brave"};
    EXPECT_TRUE(character.hasTrait(""));
    EXPECT_TRUE(character.hasTrait("Cyg"));
    EXPECT_FALSE(character.hasTrait("cyg"));
    EXPECT_EQ(character.getDetails("pronouns"), "They/Them/Theirs");
    EXPECT_THROW(character.getDetails("name"), std::out_of_range);
    character.addDetails("name", "Ilse");
    character.setDetails("name", "Ilse Varn");
    EXPECT_EQ(character.getDetails("name"), "Ilse Varn");
}

// Mementos sit behind pointers that copies share, so renaming through the copy changes the
// source's memento.
TEST(CharacterRecord, CopiesShareMementos)
{
    Character source = make("A");
    source.addDynamicMementos();
    Character copy = source;
    copy.mementos[0]->updateName("Rank 1");
    EXPECT_EQ(source.mementos[0]->name, "Rank 1");
    EXPECT_EQ(source.mementos[0].get(), copy.mementos[0].get());
}

// The four level mementos come in the order rank, leader, medic, engineer, each with origin equal
// to its name and no loaded file.
TEST(CharacterRecord, ExperienceMementos)
{
    Character character = make("Ilse");
    character.addDynamicMementos();
    ASSERT_EQ(character.mementos.size(), 4u);
    const char* names[] = {"Rank 0", "Level 0 Leader", "Level 0 Medic", "Level 0 Engineer"};
    const char* pictures[] = {"rank0.png", "leader0.png", "medic0.png", "engineer0.png"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(character.mementos[i]->name, names[i]);
        EXPECT_EQ(character.mementos[i]->origin, names[i]);
        EXPECT_EQ(character.mementos[i]->mementoSpriteFile, pictures[i]);
        EXPECT_EQ(character.mementos[i]->insetSpriteFile, "rank_inset.png");
        EXPECT_EQ(character.mementos[i]->loadedFilename, "");
    }
    EXPECT_EQ(character.mementos[2]->description,
              "Experienced Medics perform better in situations requiring physcial awareness and control.\n\n"
              "Medic Missions:");
    // hasMemento does not find a level memento by its display name, and a second
    // addDynamicMementos call appends four more.
    EXPECT_FALSE(character.hasMemento("Rank 0"));
    character.addDynamicMementos();
    EXPECT_EQ(character.mementos.size(), 8u);
}

// giveMemento loads mementos/<id>.json, puts the member's name for <charName>, builds the origin
// as name, jump and place, sets unseenMementos and logs; an id with no file there, or one pointing
// outside the folder, adds nothing, leaves the flag alone and logs a failure.
TEST(CharacterRecord, GivingMementos)
{
    CrewWorld world;
    RecordingCrewReports reports;
    LogCapture log;
    world.asset("mementos/compass.json", R"({"Name":"Compass","Description":"For <charName>"})");
    world.asset("mementos/death.json", R"({"Name":"Death","Description":"Gone"})");
    world.asset("secret.json", R"({"Name":"Outside"})");

    Character character = make("Ilse");
    character.giveMemento("compass", 4, "Ice Moon");
    ASSERT_EQ(character.mementos.size(), 1u);
    EXPECT_TRUE(character.unseenMementos);
    EXPECT_EQ(character.mementos[0]->description, "For Ilse");
    EXPECT_EQ(character.mementos[0]->origin, "Compass - Jump 4, Ice Moon");
    EXPECT_TRUE(character.hasMemento("compass"));
    EXPECT_EQ(log.count("Giving memento compass to: Ilse"), 1);

    character.unseenMementos = false;
    character.giveMemento("nothing", 1, "");
    character.giveMemento("../secret", 1, "");
    EXPECT_EQ(character.mementos.size(), 1u);
    EXPECT_FALSE(character.unseenMementos);
    EXPECT_EQ(log.count("Unable to load memento nothing!"), 1);
    EXPECT_EQ(log.count("Unable to load memento ../secret!"), 1);

    character.giveMemento("death", 2, "");
    EXPECT_TRUE(character.hasMemento("death"));
    // Every id passed is reported, the failed ones included, but not death.
    EXPECT_EQ(reports.mementos, (std::vector<std::string>{"compass", "nothing", "../secret"}));
}

// The box runs from position to position plus pictureSize with all edges inside: x 100 to 140 and
// y 60 to 108 here.
TEST(CharacterRecord, HitBoxIsThePictureEdgesIncluded)
{
    Character card;
    EXPECT_FALSE(card.isClicked(0, 0)); // no picture yet: nothing to hit
    card.position = {100, 60};
    card.pictureSize = {40, 48};
    EXPECT_TRUE(card.isClicked(100, 60));
    EXPECT_TRUE(card.isClicked(140, 108));
    EXPECT_FALSE(card.isClicked(140.5f, 60));
    EXPECT_FALSE(card.isClicked(99.9f, 70));
}
