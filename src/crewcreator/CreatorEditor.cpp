/*
 * Holds the editor state, the picture catalogue, the name generator and one Mersenne Twister, and
 * runs every random or loading command through them. Commands that move the catalogue drop any
 * template picture. The species is re-derived from the picture only in applySpeciesRule, which
 * enter calls but the appearance commands and loadNew do not. loadTemplate sets the state straight
 * from a character and records the current picture position as already derived.
 */
#include "crewcreator/CreatorEditor.h"

#include "crewcreator/AsciiCase.h"
#include "crewcreator/RandomAttributes.h"
#include "crewcreator/TraitTables.h"

#include <algorithm>
#include <utility>

CreatorEditor::CreatorEditor(NameLists nameLists, AppearanceCatalogue catalogue, std::uint32_t seed)
    : pictures(std::move(catalogue)), names(std::move(nameLists)), random(seed)
{
    editor.slots.fill(1, careerChoices());
    editor.slots.fill(2, positiveTraits());
    editor.slots.fill(4, negativeTraits());
}

void CreatorEditor::enter(const std::vector<std::string>& existingNames)
{
    editor.slots.setList(1, careerChoices());
    editor.slots.setList(2, positiveTraits());
    editor.slots.setList(4, negativeTraits());
    editor.pronounIndex = 0;
    editor.showUpdateImage = false;
    // The name is drawn first, so its pronoun draw comes before the picture, attribute and trait
    // draws; reordering these calls changes what a given seed produces.
    randomizeName(existingNames);
    randomizeAppearance();
    randomizeAttributes();
    // The species is set from the new picture before randomizeTraits runs, so the traits are drawn
    // on slots that applySpecies has already adjusted.
    applySpeciesRule();
    randomizeTraits();
}

void CreatorEditor::randomizeName(const std::vector<std::string>& existingNames)
{
    const RandomName name = names.next(random, static_cast<int>(pronounChoices().size()), existingNames);
    editor.pronounIndex = name.pronounIndex;
    editor.name = name.fieldText();
}

void CreatorEditor::pictureMovedInCatalogue()
{
    // Called only after a catalogue move succeeded; a failed move leaves any template picture in
    // place.
    editor.pictureFromTemplate = false;
    editor.templatePictureName.clear();
    editor.templatePicturePng.clear();
}

bool CreatorEditor::randomizeAppearance()
{
    if (!pictures.randomize(random)) {
        return false;
    }
    pictureMovedInCatalogue();
    return true;
}

bool CreatorEditor::previousAppearance()
{
    if (!pictures.previous()) {
        return false;
    }
    pictureMovedInCatalogue();
    return true;
}

bool CreatorEditor::nextAppearance()
{
    if (!pictures.next()) {
        return false;
    }
    pictureMovedInCatalogue();
    return true;
}

void CreatorEditor::randomizeAttributes()
{
    const AttributeValues values = randomAttributes(random);
    editor.social = std::to_string(values.social);
    editor.physical = std::to_string(values.physical);
    editor.mental = std::to_string(values.mental);
    editor.total = std::to_string(values.total());
}

void CreatorEditor::randomizeTraits()
{
    editor.slots.randomize(random);
}

bool CreatorEditor::applySpeciesRule()
{
    const auto file = pictures.currentFile();
    if (!file && editor.species.empty()) {
        // No picture to read a species from: the slots still need their lists.
        editor.species = Species::Human;
        editor.slots.applySpecies(editor.species);
        return true;
    }
    // The same position as the last derivation, or no file while a species is already set: the
    // species is kept, including one loaded from a template.
    if (!file || pictures.index() == editor.speciesSpriteIndex) {
        return false;
    }
    editor.species = speciesForFileName(*file);
    editor.slots.applySpecies(editor.species);
    // Recording the position makes further calls return false until the picture moves.
    editor.speciesSpriteIndex = pictures.index();
    return true;
}

// Unlike enter, this keeps the current slot lists and species and derives no species from the new
// picture; with an empty catalogue any template picture also stays.
void CreatorEditor::loadNew(const std::vector<std::string>& existingNames)
{
    randomizeName(existingNames);
    randomizeAppearance();
    randomizeAttributes();
    randomizeTraits();
    editor.biography.clear();
    editor.saveWorkshopId = 0;
}

void CreatorEditor::loadTemplate(const TemplateCharacter& character, bool editMode,
                                 const std::vector<std::string>& existingNames)
{
    const AttributeValues& attributes = character.attributes;
    editor.social = std::to_string(attributes.social);
    editor.physical = std::to_string(attributes.physical);
    editor.mental = std::to_string(attributes.mental);
    editor.total = std::to_string(attributes.total());

    // A template with no traits keeps an empty label; the slots then take the Human lists.
    editor.species = character.traits.empty() ? std::string() : character.traits[0];
    editor.slots.applySpecies(editor.species);
    // Slot n takes traits[n], because traits[0] is the species: a template with three traits fills
    // only slots 1 and 2. The selections run after applySpecies has set the slots for that
    // species.
    for (int slot = 1; slot <= TraitSlots::slotCount; ++slot) {
        if (static_cast<std::size_t>(slot) < character.traits.size()) {
            editor.slots.selectText(slot, character.traits[static_cast<std::size_t>(slot)]);
        }
    }

    const auto& pronouns = pronounChoices();
    // The pronoun text is matched ignoring ASCII case; an unknown text keeps the current index.
    const auto pronoun = std::find_if(pronouns.begin(), pronouns.end(), [&](const std::string& choice) {
        return equalIgnoringAsciiCase(choice, character.pronouns);
    });
    if (pronoun != pronouns.end()) {
        editor.pronounIndex = static_cast<int>(pronoun - pronouns.begin());
    }

    // The template's own picture is what the editor shows and a save embeds, in the catalogue or
    // not; a template without one keeps the picture shown.
    if (!character.pictureName.empty()) {
        pictures.showFile(character.pictureName);
        editor.pictureFromTemplate = true;
        editor.templatePictureName = character.pictureName;
        editor.templatePicturePng = character.embeddedPicture;
    }
    // Marking the shown position as derived stops applySpeciesRule from overwriting the template's
    // species until the picture moves.
    editor.speciesSpriteIndex = pictures.index();

    // A copy, or an edit of a character without a name, gets a random name, which also redraws the
    // pronoun index set just above.
    if (editMode && character.hasName) {
        editor.name = character.name;
    } else {
        randomizeName(existingNames);
    }
    editor.biography = character.history;
    // Only an edit carries the workshop id forward; a copy saves with 0, so its file is named from
    // its name.
    editor.saveWorkshopId = editMode ? character.workshopId : 0;
    editor.showUpdateImage = editMode && character.workshopId != 0;
}
