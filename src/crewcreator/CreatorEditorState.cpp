#include "crewcreator/CreatorEditorState.h"

#include "crewcreator/TraitTables.h"

#include <utility>

// Copies the editor's field texts and selections into a CharacterDraft, adding the name colour and
// the picture bytes that the screen supplies.
CharacterDraft CreatorEditorState::toDraft(sf::Color nameColor, std::string picturePng) const
{
    CharacterDraft draft;
    draft.name = name;
    draft.biography = biography;
    draft.social = social;
    draft.physical = physical;
    draft.mental = mental;
    const auto& pronouns = pronounChoices();
    // An out-of-range index falls back to the third pronoun choice, so pronounChoices() must hold
    // at least three entries.
    draft.pronouns = pronounIndex >= 0 && pronounIndex < static_cast<int>(pronouns.size()) ? pronouns[pronounIndex]
                                                                                          : pronouns[2];
    draft.species = species;
    draft.traits = slots.selectedItems();
    draft.nameColor = nameColor;
    draft.picturePng = std::move(picturePng);
    draft.workshopId = saveWorkshopId;
    return draft;
}
