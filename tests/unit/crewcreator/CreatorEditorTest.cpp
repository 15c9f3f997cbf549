#include "crewcreator/CharacterFileWriter.h"
#include "crewcreator/CreatorEditor.h"
#include "crewcreator/TraitTables.h"

#include "core/Base64.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <json/json.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using Items = std::array<std::string, 4>;
using Names = std::vector<std::string>;

const Names kitPictures = {"crew_a.png", "crew_b.png", "deep_ceph.png", "lark_tux.png", "unit_cy.png"};

struct EditorFixture : ::testing::Test {
    TempFolder root;
    std::string kit = (root.path() / "characters").string() + "/";
    std::string own = (root.path() / "charImages").string() + "/";

    CreatorEditor makeEditor(std::uint32_t seed = 5489)
    {
        for (const std::string& name : kitPictures) {
            root.write("characters/" + name, "png");
        }
        std::filesystem::create_directories(own);
        AppearanceCatalogue catalogue(kit, own);
        catalogue.rescan();
        return CreatorEditor(NameLists{{"Bo", "Ivo"}, {"Ada", "Lin"}, {"Orr", "Vey"}}, std::move(catalogue), seed);
    }
};

Json::Value characterFile(const std::string& text)
{
    Json::Value root;
    Json::Reader reader;
    EXPECT_TRUE(reader.parse(text, root)) << text;
    return root;
}

Json::Value creatorMadeFile(std::uint32_t workshopId = 0)
{
    Json::Value file = characterFile(R"({"attributes":{"mental":4,"physical":9,"social":6},"color":"0a05c8",
        "history":"Keeps the lamps lit.","name":"Mae Tamm","pronouns":"xe/xem/xyrs",
        "traits":["Cygen","Surgeon","Lucky","Violent","Loner"]})");
    std::string encoded;
    Base64::Encode("PNGBYTES", &encoded);
    file["imageBinary"] = encoded;
    if (workshopId != 0) {
        file["steamCharacterID"] = workshopId;
    }
    return file;
}

TEST(TemplateCharacter, ReadsTheKeysTheEditorTakes)
{
    const TemplateCharacter character = TemplateCharacter::fromJson(creatorMadeFile(77));
    EXPECT_TRUE(character.hasName);
    EXPECT_EQ(character.name, "Mae Tamm");
    EXPECT_EQ(character.pronouns, "xe/xem/xyrs");
    EXPECT_EQ(character.attributes.social, 6);
    EXPECT_EQ(character.attributes.physical, 9);
    EXPECT_EQ(character.attributes.mental, 4);
    EXPECT_EQ(character.traits, (Names{"Cygen", "Surgeon", "Lucky", "Violent", "Loner"}));
    EXPECT_EQ(character.history, "Keeps the lamps lit.");
    EXPECT_EQ(character.pictureName, "imageBinary:Mae Tamm");
    EXPECT_EQ(character.embeddedPicture, "PNGBYTES");
    EXPECT_EQ(character.workshopId, 77u);
}

TEST(TemplateCharacter, OddOrShortFilesReadAsFarAsTheyGo)
{
    struct Case {
        const char* label;
        const char* json;
        bool hasName;
        const char* pronouns;
        Names traits;
        const char* history;
        const char* picture;
    };
    const std::vector<Case> cases = {
        {"not an object", R"([1,2])", false, "They/Them/Theirs", {}, "", ""},
        {"empty object", R"({})", false, "They/Them/Theirs", {}, "", ""},
        {"history array", R"({"name":"A","history":["Ke","eps"]})", true, "They/Them/Theirs", {}, "Keeps", ""},
        {"history number", R"({"name":"A","history":42})", true, "They/Them/Theirs", {}, "42", ""},
        {"null pronouns", R"({"name":"A","pronouns":null})", true, "", {}, "", ""},
        {"traits not an array", R"({"traits":"Human"})", false, "They/Them/Theirs", {}, "", ""},
        {"one trait", R"({"traits":["Human"]})", false, "They/Them/Theirs", {"Human"}, "", ""},
        {"built-in picture", R"({"name":"A","sprites":["crew_b.png","x.png"]})", true, "They/Them/Theirs", {}, "",
         "crew_b.png"},
        {"embedded beats sprites", R"({"name":"A","sprites":["crew_b.png"],"imageBinary":"UE5H"})", true,
         "They/Them/Theirs", {}, "", "imageBinary:A"},
        {"empty embedded text keeps sprites", R"({"name":"A","sprites":["crew_b.png"],"imageBinary":""})", true,
         "They/Them/Theirs", {}, "", "crew_b.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const TemplateCharacter character = TemplateCharacter::fromJson(characterFile(c.json));
        EXPECT_EQ(character.hasName, c.hasName);
        EXPECT_EQ(character.pronouns, c.pronouns);
        EXPECT_EQ(character.traits, c.traits);
        EXPECT_EQ(character.history, c.history);
        EXPECT_EQ(character.pictureName, c.picture);
    }
}

// Attributes come from the base values: role bonuses in a file do not inflate them on each edit,
// and a base value above 10 is shown as it is.
TEST(TemplateCharacter, TakesTheBaseAttributesOnly)
{
    const TemplateCharacter character = TemplateCharacter::fromJson(characterFile(
        R"({"name":"A","attributes":{"social":14,"physical":3.9},"BonusMedic":3,"BonusMultiplier":1.0})"));
    EXPECT_EQ(character.attributes.social, 14);
    EXPECT_EQ(character.attributes.physical, 3);
    EXPECT_EQ(character.attributes.mental, 0);
}

TEST_F(EditorFixture, EnteringMakesARandomCharacterWithTheSpeciesOfItsPicture)
{
    CreatorEditor editor = makeEditor();
    editor.enter({});
    const CreatorEditorState& state = editor.state();
    ASSERT_TRUE(editor.catalogue().hasCurrent());
    EXPECT_EQ(state.speciesSpriteIndex, editor.catalogue().index());
    EXPECT_EQ(state.species, speciesForFileName(*editor.catalogue().currentFile()));
    EXPECT_EQ(editor.state().slots.options(3), *slotListsForSpecies(state.species).slot3);
    EXPECT_EQ(state.total, std::to_string(std::stoi(state.social) + std::stoi(state.physical) + std::stoi(state.mental)));
    // The first random name after start is built from letters.
    EXPECT_EQ(state.name.find('\n') != std::string::npos, true);
    for (const std::string& item : state.slots.selectedItems()) {
        EXPECT_NE(item, TraitSlots::noSelection);
    }
}

TEST_F(EditorFixture, ANewCharacterIsRandomWithAnEmptyBiography)
{
    CreatorEditor editor = makeEditor();
    editor.enter({});
    editor.state().biography = "left over";
    const int speciesIndex = editor.state().speciesSpriteIndex;
    const std::string firstName = editor.state().name;
    editor.loadNew({});
    const CreatorEditorState& state = editor.state();
    EXPECT_EQ(state.biography, "");
    EXPECT_NE(state.name, firstName);
    EXPECT_EQ(state.speciesSpriteIndex, speciesIndex); // the next step derives the species
    EXPECT_FALSE(state.pictureFromTemplate);
    EXPECT_EQ(state.saveWorkshopId, 0u);
    for (const std::string* value : {&state.social, &state.physical, &state.mental}) {
        EXPECT_GE(std::stoi(*value), 3);
        EXPECT_LE(std::stoi(*value), 9);
    }
}

TEST_F(EditorFixture, ACopyKeepsEverythingButNameAndPronouns)
{
    CreatorEditor editor = makeEditor();
    editor.enter({});
    editor.loadTemplate(TemplateCharacter::fromJson(creatorMadeFile(77)), false, {"Mae Tamm"});
    const CreatorEditorState& state = editor.state();
    EXPECT_EQ(state.social, "6");
    EXPECT_EQ(state.physical, "9");
    EXPECT_EQ(state.mental, "4");
    EXPECT_EQ(state.total, "19");
    EXPECT_EQ(state.species, "Cygen");
    EXPECT_EQ(state.slots.selectedItems(), (Items{"Surgeon", "Lucky", "Violent", "Loner"}));
    EXPECT_EQ(state.biography, "Keeps the lamps lit.");
    EXPECT_TRUE(state.pictureFromTemplate);
    EXPECT_EQ(state.templatePicturePng, "PNGBYTES");
    EXPECT_EQ(editor.catalogue().counterText(), "?? / 5");
    EXPECT_EQ(state.speciesSpriteIndex, editor.catalogue().index());
    EXPECT_FALSE(editor.applySpeciesRule()); // the loaded species stays
    EXPECT_NE(CharacterFileWriter::storedText(state.name), "Mae Tamm");
    EXPECT_EQ(state.saveWorkshopId, 0u);
    EXPECT_FALSE(state.showUpdateImage);
    // Saved, the copy is named after its new name, never after the template's workshop id.
    const CharacterDraft draft = state.toDraft(sf::Color::White, state.templatePicturePng);
    EXPECT_EQ(draft.workshopId, 0u);
    EXPECT_EQ(draft.name, state.name);
}

TEST_F(EditorFixture, ACopyDrawsNewPronounsWithItsName)
{
    int changed = 0;
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        CreatorEditor editor = makeEditor(seed);
        editor.enter({});
        editor.loadTemplate(TemplateCharacter::fromJson(creatorMadeFile()), false, {});
        changed += editor.state().pronounIndex != 3 ? 1 : 0;
    }
    // Three times in four the drawn pronouns differ from the template's "xe/xem/xyrs".
    EXPECT_GT(changed, 15);
    EXPECT_LT(changed, 40);
}

TEST_F(EditorFixture, AnEditKeepsNameAndPronouns)
{
    for (const std::uint32_t id : {0u, 77u}) {
        SCOPED_TRACE(id);
        CreatorEditor editor = makeEditor();
        editor.enter({});
        editor.loadTemplate(TemplateCharacter::fromJson(creatorMadeFile(id)), true, {"Mae Tamm"});
        const CreatorEditorState& state = editor.state();
        EXPECT_EQ(state.name, "Mae Tamm");
        EXPECT_EQ(state.pronounIndex, 3); // "xe/xem/xyrs" matches "Xe/Xem/Xyrs" without regard to case
        EXPECT_EQ(state.saveWorkshopId, id);
        EXPECT_EQ(state.showUpdateImage, id != 0);
        const CharacterDraft draft = state.toDraft(sf::Color::White, "png");
        EXPECT_EQ(draft.pronouns, "Xe/Xem/Xyrs");
        EXPECT_EQ(draft.workshopId, id);
    }
}

struct LoadCase {
    const char* label;
    Items shownBefore;            // slots 1 to 4 before the load, on the lists of `speciesBefore`
    const char* speciesBefore;
    Names traits;                 // the template's traits
    Items after;
    const char* speciesAfter;
};

class TemplateTraits : public EditorFixture, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(TemplateTraits, EndAsTheSlotRuleMovesThem)
{
    const LoadCase& c = GetParam();
    CreatorEditor editor = makeEditor();
    TraitSlots& slots = editor.state().slots;
    const SpeciesSlotLists lists = slotListsForSpecies(c.speciesBefore);
    const std::array<const std::vector<std::string>*, 4> slotLists = {lists.slot1, &positiveTraits(), lists.slot3,
                                                                      &negativeTraits()};
    for (int slot = 1; slot <= 4; ++slot) {
        const auto& list = *slotLists[slot - 1];
        const auto found = std::find(list.begin(), list.end(), c.shownBefore[slot - 1]);
        ASSERT_NE(found, list.end()) << c.shownBefore[slot - 1];
        slots.fill(slot, list, static_cast<int>(found - list.begin()));
    }
    Json::Value file = characterFile(R"({"name":"Mae Tamm"})");
    for (const std::string& trait : c.traits) {
        file["traits"].append(trait);
    }
    editor.loadTemplate(TemplateCharacter::fromJson(file), true, {});
    EXPECT_EQ(editor.state().species, c.speciesAfter);
    EXPECT_EQ(slots.selectedItems(), c.after);
    // Saving writes the label first, then the four slots.
    const CharacterDraft draft = editor.state().toDraft(sf::Color::White, "png");
    EXPECT_EQ(draft.species, c.speciesAfter);
    EXPECT_EQ(draft.traits, c.after);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, TemplateTraits,
    ::testing::Values(
        LoadCase{"cephalopod_moves", {"Stealthy", "Empathic", "Cautious", "Gluttonous"}, "Cephalopod",
                 {"Cephalopod", "Lucky", "Observant", "Genial", "Violent"},
                 {"Empathic", "Observant", "Genial", "Violent"}, "Cephalopod"},
        LoadCase{"human_with_a_negative_third_trait", {"Farmer", "Polite", "Tough", "Stubborn"}, "Human",
                 {"Human", "Farmer", "Lucky", "Violent", "Stubborn"}, {"Farmer", "Lucky", "Observant", "Stubborn"},
                 "Human"},
        LoadCase{"no_species_label_keeps_it_with_human_lists", {"Farmer", "Polite", "Tough", "Stubborn"}, "Human",
                 {"Robot", "Athlete", "Polite", "Tough", "Loner"}, {"Athlete", "Polite", "Tough", "Loner"}, "Robot"},
        LoadCase{"avian_lists", {"Farmer", "Polite", "Tough", "Stubborn"}, "Human",
                 {"Avian", "Strong", "Polite", "Genial", "Addicted"}, {"Strong", "Polite", "Genial", "Addicted"},
                 "Avian"},
        LoadCase{"trait_case_does_not_matter", {"Farmer", "Polite", "Tough", "Stubborn"}, "Human",
                 {"Cygen", "mechanic", "LUCKY", "violent", "Loner"}, {"Mechanic", "Lucky", "Violent", "Loner"},
                 "Cygen"},
        LoadCase{"short_template", {"Farmer", "Polite", "Tough", "Stubborn"}, "Human", {"Human", "Soldier"},
                 {"Soldier", "Polite", "Observant", "Stubborn"}, "Human"},
        LoadCase{"no_traits_at_all", {"Farmer", "Polite", "Tough", "Stubborn"}, "Human", {},
                 {"Mechanic", "Polite", "Observant", "Stubborn"}, ""}),
    [](const ::testing::TestParamInfo<LoadCase>& info) { return std::string(info.param.label); });

TEST_F(EditorFixture, ABuiltInPictureShowsItsPlaceInTheCatalogue)
{
    CreatorEditor editor = makeEditor();
    editor.enter({});
    editor.loadTemplate(TemplateCharacter::fromJson(characterFile(R"({"name":"A","sprites":["deep_ceph.png"]})")),
                        false, {});
    EXPECT_EQ(editor.catalogue().counterText(), "3 / 5");
    EXPECT_EQ(editor.state().speciesSpriteIndex, 2);
    ASSERT_TRUE(editor.nextAppearance());
    EXPECT_EQ(editor.catalogue().counterText(), "4 / 5");
    EXPECT_FALSE(editor.state().pictureFromTemplate);
    EXPECT_TRUE(editor.applySpeciesRule());
    EXPECT_EQ(editor.state().species, "Avian");
}

TEST_F(EditorFixture, ATemplateWithoutPictureOrNameNeverBreaksTheEditor)
{
    CreatorEditor editor = makeEditor();
    editor.enter({});
    const std::string counter = editor.catalogue().counterText();
    const int index = editor.catalogue().index();
    // A nameless template cannot lend its name to an edit: the editor draws one.
    for (const char* json : {R"({})", R"([])", R"({"traits":[]})", R"({"sprites":[]})", R"("text")"}) {
        SCOPED_TRACE(json);
        editor.loadTemplate(TemplateCharacter::fromJson(characterFile(json)), true, {});
        EXPECT_EQ(editor.catalogue().counterText(), counter);
        EXPECT_EQ(editor.catalogue().index(), index);
        EXPECT_FALSE(CharacterFileWriter::storedText(editor.state().name).empty());
        EXPECT_FALSE(editor.state().pictureFromTemplate);
    }
    editor.loadTemplate(TemplateCharacter::fromJson(characterFile(R"({"name":"Mae Tamm","sprites":[]})")), true, {});
    EXPECT_EQ(editor.state().name, "Mae Tamm");
    EXPECT_EQ(editor.state().pronounIndex, 2); // "They/Them/Theirs" when the file names none
    EXPECT_EQ(editor.catalogue().counterText(), counter);
}

TEST_F(EditorFixture, AnEmptyCatalogueKeepsEveryCommandSafe)
{
    std::filesystem::create_directories(own);
    CreatorEditor editor(NameLists{}, AppearanceCatalogue(kit, own), 1);
    editor.catalogue().rescan();
    editor.enter({});
    EXPECT_EQ(editor.state().species, "Human");
    EXPECT_EQ(editor.state().slots.options(3), positiveTraits());
    EXPECT_NE(editor.state().slots.selectedItem(3), TraitSlots::noSelection);
    EXPECT_FALSE(editor.randomizeAppearance());
    EXPECT_FALSE(editor.nextAppearance());
    EXPECT_FALSE(editor.previousAppearance());
    EXPECT_FALSE(editor.applySpeciesRule());
    EXPECT_EQ(editor.catalogue().counterText(), "0 / 0");
    editor.loadNew({});
    editor.loadTemplate(TemplateCharacter::fromJson(creatorMadeFile()), false, {});
    EXPECT_EQ(editor.catalogue().counterText(), "?? / 0");
    EXPECT_EQ(editor.state().templatePicturePng, "PNGBYTES");
}

} // namespace
