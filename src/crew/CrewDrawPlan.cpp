/*
 * Turns the crew manager's state into an ordered list of draw steps for each screen: the roster
 * page, the setup screen (details before the page), the crew screen and the mission screen. Every
 * step holds a raw pointer into the manager's lists, so a list must not be resized while its steps
 * are still in use.
 */
#include "crew/CrewDrawPlan.h"

#include "crew/CharacterManager.h"

#include <algorithm>

namespace {

using Element = CrewDrawStep::Element;

void add(std::vector<CrewDrawStep>& steps, Element element, Character* card)
{
    steps.push_back({element, card});
}

// Only Layers steps set flash and grey; the arguments come in the struct's field order, flash
// before grey.
void addLayers(std::vector<CrewDrawStep>& steps, Character& card, bool flash, bool grey)
{
    steps.push_back({Element::Layers, &card, flash, grey});
}

// The details panel's texts and role rows; with `backgrounds`, each on its own background.
void addDetails(std::vector<CrewDrawStep>& steps, const CharacterDetails& details, bool backgrounds)
{
    // With no character shown, nothing is added, not even the backgrounds.
    if (details.character == nullptr) {
        return;
    }
    if (backgrounds) {
        add(steps, Element::InfoPanel, details.character);
    }
    add(steps, Element::DetailsTexts, details.character);
    add(steps, Element::Traits, details.character);
    if (details.showRoles) {
        if (backgrounds) {
            add(steps, Element::ExperiencePanel, details.character);
        }
        add(steps, Element::RoleRows, details.character);
    }
}

} // namespace

namespace CrewDrawPlan {

std::vector<CrewDrawStep> page(CharacterManager& crew, float startIndex)
{
    std::vector<CrewDrawStep> steps;
    const int size = static_cast<int>(crew.crewRoster.size());
    // The start index is truncated and a negative one starts at 0; for example, 3.7 starts at card
    // 3, and the end stops at the roster's size.
    const int first = std::max(static_cast<int>(startIndex), 0);
    const int end = std::min(size, first + CharacterManager::kPageCards);
    for (int i = first; i < end; ++i) {
        Character& card = crew.crewRoster[static_cast<std::size_t>(i)];
        add(steps, Element::NameTag, &card);
        if (!card.seated) {
            add(steps, Element::NameText, &card);
        }
        add(steps, Element::Platform, &card);
        if (card.highlighted()) {
            add(steps, Element::FocusMarker, &card);
        }
        add(steps, Element::RankBadge, &card);
        // The held card's picture is left out here so that it is added last, over everything else.
        if (i != crew.heldIndex) {
            addLayers(steps, card, crew.flashes(card), false);
        }
    }
    // This covers seated cards on any page, whether or not the page loop reached them.
    for (Character& card : crew.crewRoster) {
        if (card.seated) {
            addLayers(steps, card, false, false);
        }
    }
    // heldIndex is -1 when nothing is held, so it is range-checked before indexing.
    if (crew.heldIndex >= 0 && crew.heldIndex < size) {
        Character& held = crew.crewRoster[static_cast<std::size_t>(crew.heldIndex)];
        add(steps, Element::HeldMarker, &held);
        addLayers(steps, held, false, false);
    }
    return steps;
}

std::vector<CrewDrawStep> setup(CharacterManager& crew, float startIndex)
{
    std::vector<CrewDrawStep> steps;
    addDetails(steps, crew.details, false);
    const std::vector<CrewDrawStep> cards = page(crew, startIndex);
    steps.insert(steps.end(), cards.begin(), cards.end());
    return steps;
}

std::vector<CrewDrawStep> crewScreen(CharacterManager& crew)
{
    std::vector<CrewDrawStep> steps;
    const auto addCard = [&](Character& card, bool inDeadList) {
        add(steps, Element::NameTag, &card);
        add(steps, Element::NameText, &card);
        add(steps, Element::Platform, &card);
        if (card.highlighted()) {
            add(steps, Element::FocusMarker, &card);
        }
        add(steps, Element::RankBadge, &card);
        // A card is greyed when it comes from the dead list or has its own dead flag set.
        addLayers(steps, card, crew.flashes(card), inDeadList || card.dead);
    };
    for (Character& card : crew.crewRoster) {
        addCard(card, false);
    }
    for (Character& card : crew.deadCrew) {
        addCard(card, true);
    }
    return steps;
}

std::vector<CrewDrawStep> mission(CharacterManager& crew)
{
    std::vector<CrewDrawStep> steps;
    std::vector<Character*> names;
    // A null entry is skipped but still uses up one of the kMissionCards slots.
    const std::size_t shown = std::min<std::size_t>(crew.deployChars.size(), CharacterManager::kMissionCards);
    for (std::size_t i = 0; i < shown; ++i) {
        Character* member = crew.deployChars[i];
        if (member == nullptr) {
            continue;
        }
        names.push_back(member);
        add(steps, Element::NameTag, member);
        add(steps, Element::Platform, member);
        add(steps, Element::RankBadge, member);
        addLayers(steps, *member, false, false);
    }
    // All names are added after all pictures, so no picture covers a name.
    for (Character* member : names) {
        add(steps, Element::NameText, member);
    }
    // hoverInMission sets heldIndex to -1 when no drawn card is hovered, which leaves out the
    // panel.
    if (crew.heldIndex != -1) {
        addDetails(steps, crew.details, true);
    }
    return steps;
}

} // namespace CrewDrawPlan
