/*
 * Turns draw plans into drawing calls. Each public draw builds the step list for its screen from
 * the crew manager through CrewDrawPlan and hands it to drawSteps. drawSteps dispatches every step
 * to the CrewCardRenderer that was built with the given scale. Only the mission screen passes a
 * platform choice; the other screens pass an empty one, so their cards stand on the ordinary
 * platforms.
 */
#include "crew/CrewCardDrawing.h"

#include "crew/CharacterManager.h"

CrewCardDrawing::CrewCardDrawing(CharacterManager& crew, float pixelsPerUnit) : crew(crew), cards(pixelsPerUnit) {}

void CrewCardDrawing::draw(sf::RenderTarget& target, float startIndex)
{
    drawSteps(target, CrewDrawPlan::page(crew, startIndex), {});
}

void CrewCardDrawing::drawInSetup(sf::RenderTarget& target, float startIndex)
{
    drawSteps(target, CrewDrawPlan::setup(crew, startIndex), {});
}

void CrewCardDrawing::drawInCrewScreen(sf::RenderTarget& target)
{
    drawSteps(target, CrewDrawPlan::crewScreen(crew), {});
}

void CrewCardDrawing::drawInMission(sf::RenderTarget& target, const PlatformChoice& platformOf)
{
    drawSteps(target, CrewDrawPlan::mission(crew), platformOf);
}

void CrewCardDrawing::drawPortrait(sf::RenderTarget& target)
{
    // details.character is null when no character is selected, and then nothing is drawn.
    if (crew.details.character != nullptr) {
        cards.drawPortrait(target, *crew.details.character, crew.details.position.x, crew.details.position.y);
    }
}

void CrewCardDrawing::drawSteps(sf::RenderTarget& target, const std::vector<CrewDrawStep>& steps,
                                const PlatformChoice& platformOf)
{
    using Element = CrewDrawStep::Element;
    // Read once, before the loop, so that every panel element of one plan lines up at the same
    // corner.
    const sf::Vector2f panel = crew.details.position;
    for (const CrewDrawStep& step : steps) {
        // Each step's card is dereferenced, panel steps included, so the plan must give every step
        // a card.
        Character& card = *step.card;
        switch (step.element) {
        case Element::NameTag:
            cards.drawNameTag(target, card.homePosition);
            break;
        case Element::NameText:
            cards.drawName(target, card, card.homePosition);
            break;
        case Element::Platform:
            // With no choice, or an empty answer, the renderer picks the free or the taken
            // platform.
            cards.drawPlatform(target, card, platformOf ? platformOf(card) : std::string());
            break;
        case Element::FocusMarker:
        // Both marker kinds draw the same sprite. The plan decides which cards get one.
        case Element::HeldMarker:
            cards.drawSelectionMarker(target, card);
            break;
        case Element::RankBadge:
            cards.drawRankBadge(target, card);
            break;
        case Element::Layers:
            // grey and flash are applied per step, exactly as the plan set them.
            cards.drawLayers(target, card, step.grey, step.flash);
            break;
        case Element::InfoPanel:
            cards.drawInfoPanel(target, panel.x, panel.y);
            break;
        case Element::DetailsTexts:
            cards.drawDetailsTexts(target, card, panel.x, panel.y);
            break;
        case Element::Traits:
            cards.drawTraits(target, card, panel.x, panel.y);
            break;
        case Element::ExperiencePanel:
            cards.drawExperiencePanel(target, panel.x, panel.y);
            break;
        case Element::RoleRows:
            cards.drawRoleRows(target, card, panel.x, panel.y);
            break;
        }
    }
}
