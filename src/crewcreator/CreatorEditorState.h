#pragma once

#include "crewcreator/CharacterDraft.h"
#include "crewcreator/TraitSlots.h"

#include <cstdint>
#include <string>

// The crew creator's editor without its looks: the field texts, the selections and where the
// picture comes from. The screen shows it and fills it from its widgets; loading a template and
// the random commands work on it directly.
struct CreatorEditorState {
    std::string name = "Default\nName";
    std::string biography;
    std::string social = "5";
    std::string physical = "5";
    std::string mental = "5";
    std::string total = "15";
    int pronounIndex = 0; // position in pronounChoices()
    std::string species;  // the species label as shown
    TraitSlots slots;
    // The catalogue position for which the species was last derived (-1: never).
    int speciesSpriteIndex = -1;
    // The picture came from a loaded character rather than from the catalogue position: its key
    // and, for an embedded picture, its PNG bytes.
    bool pictureFromTemplate = false;
    std::string templatePictureName;
    std::string templatePicturePng;
    // The workshop id a save passes on (only an edit of a character that has one).
    std::uint32_t saveWorkshopId = 0;
    // The upload button shows its "update" image (an edit of a character with a workshop id).
    bool showUpdateImage = false;

    // The writer's view of this state, with the name colour and picture bytes the screen owns.
    CharacterDraft toDraft(sf::Color nameColor, std::string picturePng) const;
};
