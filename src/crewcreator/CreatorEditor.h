#pragma once

#include "crewcreator/AppearanceCatalogue.h"
#include "crewcreator/CreatorEditorState.h"
#include "crewcreator/NameGenerator.h"
#include "crewcreator/TemplateCharacter.h"

#include <cstdint>
#include <random>
#include <string>
#include <vector>

// The crew creator's editing rules without the screen: the random name, appearance, attributes
// and traits, the species that follows the picture, entering the editor, and starting from a new
// character or from a template. Everything random comes from one generator, so a seed gives the
// same characters every time.
//
// `existingNames` is always the names of every character read from disk ("first last"), which
// random list names must not repeat.
class CreatorEditor {
public:
    CreatorEditor(NameLists names, AppearanceCatalogue catalogue, std::uint32_t seed);

    CreatorEditorState& state() { return editor; }
    const CreatorEditorState& state() const { return editor; }
    AppearanceCatalogue& catalogue() { return pictures; }
    const AppearanceCatalogue& catalogue() const { return pictures; }
    std::mt19937& rng() { return random; }

    // Entering the screen: slots 1, 2 and 4 back on the career, positive and negative lists and
    // the first pronoun set, then a random name, picture and attributes, the species of the
    // picture, and random traits.
    void enter(const std::vector<std::string>& existingNames);

    // A random pronoun set and name.
    void randomizeName(const std::vector<std::string>& existingNames);
    // A random catalogue picture; false (nothing changes) for an empty catalogue.
    bool randomizeAppearance();
    bool previousAppearance();
    bool nextAppearance();
    void randomizeAttributes();
    void randomizeTraits();
    // Derives the species from the current picture's file name when the picture position changed
    // since the last time; answers whether it did. Without a current entry nothing changes,
    // except that an editor that never had a species takes "Human".
    bool applySpeciesRule();

    // A new character: everything random and an empty biography.
    void loadNew(const std::vector<std::string>& existingNames);
    // A copy (a new random name and pronouns) or an edit (the template's own) of a character.
    void loadTemplate(const TemplateCharacter& character, bool editMode, const std::vector<std::string>& existingNames);

private:
    void pictureMovedInCatalogue();

    CreatorEditorState editor;
    AppearanceCatalogue pictures;
    NameGenerator names;
    std::mt19937 random;
};
