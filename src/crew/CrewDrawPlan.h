#pragma once

#include <vector>

class Character;
class CharacterManager;

// One element the crew drawing puts on the screen, in drawing order. Plain data, so what each
// screen draws is decided (and tested) without a display; the card renderer carries the steps
// out.
struct CrewDrawStep {
    enum class Element {
        NameTag,         // the card's name plate below its home cell
        NameText,        // the card's name on its plate
        Platform,        // the platform under the home cell
        FocusMarker,     // the selection marker on the platform of a focus-highlighted card
        RankBadge,       // the rank badge beside the card
        Layers,          // the picture layers where the card stands
        HeldMarker,      // the selection marker on the platform of the card being dragged
        InfoPanel,       // the mission screen's background of the details panel
        DetailsTexts,    // the details' name and history
        Traits,          // the details' traits
        ExperiencePanel, // the mission screen's background of the role rows
        RoleRows,        // the role titles and their experience pips
    };

    Element element;
    // The card, or for the details elements the character shown; none for the backgrounds.
    Character* card = nullptr;
    // Layers only: each layer drawn a second time with additive blending (the unseen-memento
    // flash), and the dead card's grey.
    bool flash = false;
    bool grey = false;

    bool operator==(const CrewDrawStep& other) const = default;
};

// What each crew drawing operation draws, read from the crew manager's lists and state.
namespace CrewDrawPlan {

// A page of at most 16 roster cards from startIndex (truncated), each with its plate, name
// (unless seated: its seat shows it), platform, focus marker, badge and picture (unless held, with
// the flash); then the picture of every seated card, whatever its page; then the held card with
// its marker, over everything else.
std::vector<CrewDrawStep> page(CharacterManager& crew, float startIndex);
// The details panel's texts (and role rows when shown), then the page.
std::vector<CrewDrawStep> setup(CharacterManager& crew, float startIndex);
// Every card of the roster followed by the dead, the dead greyed; no seated or held card.
std::vector<CrewDrawStep> crewScreen(CharacterManager& crew);
// The first eight landing-party cards, then their names, then the hovered card's details panel
// with its backgrounds.
std::vector<CrewDrawStep> mission(CharacterManager& crew);

} // namespace CrewDrawPlan
