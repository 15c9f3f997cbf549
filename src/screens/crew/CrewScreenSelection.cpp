/*
 * Keeps the crew screen's selection consistent across the characters' highlight flags, the crew
 * manager's details panel and held index, and the MementoPages, which record the selected member
 * and the open page. Living and dead members are treated the same throughout.
 */
#include "screens/crew/CrewScreenSelection.h"

#include "crew/Character.h"
#include "crew/CharacterManager.h"

#include <algorithm>
#include <vector>

CrewScreenSelection::CrewScreenSelection(CharacterManager& crew) : crew(crew) {}

void CrewScreenSelection::clear()
{
    for (Character& member : crew.crewRoster) {
        member.setHighlight(false);
    }
    for (Character& member : crew.deadCrew) {
        member.setHighlight(false);
    }
    // With no member in the pages, selected() returns nullptr, which shuts both page arrows.
    pages.select(nullptr);
    crew.clearCharacterDetails();
    crew.heldIndex = -1;
}

void CrewScreenSelection::select(Character& member)
{
    // Only the previous card's highlight needs clearing, since at most one card carries a
    // highlight.
    if (Character* previous = selected()) {
        previous->setHighlight(false);
    }
    member.setHighlight(true);
    crew.fillCharacterDetails(&member, kDetailsX, kDetailsY, false);
    crew.heldIndex = -1;
    pages.select(&member);
}

Character* CrewScreenSelection::cardAt(sf::Vector2f point)
{
    std::vector<Character*> cards;
    for (Character& member : crew.crewRoster) {
        cards.push_back(&member);
    }
    for (Character& member : crew.deadCrew) {
        cards.push_back(&member);
    }
    // Cards are tested top row first. y is compared as an int, so 57.2 and 57.9 count as the same
    // row, and the stable sort keeps the living before the dead within that row.
    std::stable_sort(cards.begin(), cards.end(), [](const Character* a, const Character* b) {
        return static_cast<int>(a->position.y) < static_cast<int>(b->position.y);
    });
    for (Character* card : cards) {
        if (card->isClicked(point.x, point.y)) {
            return card;
        }
    }
    return nullptr;
}

bool CrewScreenSelection::showPrevPage()
{
    // Refusing the turn here keeps the pages unchanged when no member is selected.
    if (!canShowPrevPage()) {
        return false;
    }
    pages.prevPage();
    return true;
}

bool CrewScreenSelection::showNextPage()
{
    if (!canShowNextPage()) {
        return false;
    }
    pages.nextPage();
    return true;
}

void CrewScreenSelection::pointerMoved(sf::Vector2f point)
{
    // Hovering tests each memento as a 32 x 32 square.
    pages.pointerMoved(point, {kMementoSize, kMementoSize});
}
