/*
 * Builds and draws the crew screen. The constructor places the fixed sprites and three buttons,
 * cards and details are drawn through a card drawing chosen by the text scale, and the memento
 * pages are driven by CrewScreenSelection. press sends a left press to the page arrows (only while
 * a member is selected), then to a card, and otherwise clears the selection unless the press is on
 * the memento panels. Every press ends in refreshArrows, so each arrow's texture and enabled flag
 * follow the selection. turnPage shows an arrow pressed through a TimerManager timer owned by this
 * screen, and the destructor clears that timer.
 */
#include "screens/crew/CrewScreen.h"

#include "core/TimerManager.h"
#include "crew/CharacterManager.h"
#include "crew/CrewCardDrawing.h"
#include "crew/CrewDetailsLayout.h"
#include "crew/CrewLayout.h"
#include "presentation/resources/AudioManager.h"
#include "presentation/resources/TexturePlacement.h"
#include "presentation/text/TextManager.h"
#include "screens/deploy/DeployScreenLook.h"


namespace {

const char kMementoLeftArrow[] = "crewselection_screen/button_arrow_left.png";
const char kMementoRightArrow[] = "crewselection_screen/button_arrow_right.png";

// The enabled flag, the texture suffix and the tint all follow the one bool, so an arrow's state
// and its look cannot disagree.
void showArrow(Button& arrow, const std::string& sheet, bool usable)
{
    arrow.enabled = usable;
    arrow.setTexture(texture(sheet + (usable ? "_UP" : "_DOWN")));
    arrow.setSpriteColor(usable ? DeployScreenLook::kAvailable : DeployScreenLook::kUnavailable);
}

// The box's origin comes from getPosition and its size from the global bounds, and every edge
// counts as inside.
bool within(const sf::Sprite& sprite, sf::Vector2f point)
{
    const sf::FloatRect box = sprite.getGlobalBounds();
    const sf::Vector2f at = sprite.getPosition();
    return point.x >= at.x && point.x <= at.x + box.width && point.y >= at.y && point.y <= at.y + box.height;
}

} // namespace

// The header declares crew before selection and cardDrawing, so the reference they are given is
// already bound when they are constructed.
CrewScreen::CrewScreen(CharacterManager& crew) : crew(crew), selection(crew), cardDrawing(crew)
{
    place(crewScreenBackground, "crew_screen/crew_screen_bg.png", 0, 0);
    place(mementoBackground, "crew_screen/empty.png", 450, 50);
    place(crewPanel, "general/crewteam_panel.png", 12, 25);
    const sf::Vector2f panel =
        CrewDetailsLayout::panelPlace({CrewScreenSelection::kDetailsX, CrewScreenSelection::kDetailsY});
    place(infoPanel, "general/character_infoscreen.png", panel.x, panel.y);
    place(detailsPlatform, "general/character_related/character_baseplatform_normal_offline.png", 337, 62);
    place(mementoPanel, "crew_screen/memento_panel_botton.png", 462, 294);
    place(leaveButtonPanel, "general/small_panel_2.png", 45, 281);

    prevMementoButton.setHighlightTexture(texture(std::string(kMementoLeftArrow) + "_HI"));
    prevMementoButton.setPosition(472, 297);
    prevMementoButton.callback = [this] { turnPage(false); };
    nextMementoButton.setHighlightTexture(texture(std::string(kMementoRightArrow) + "_HI"));
    nextMementoButton.setPosition(572, 297);
    nextMementoButton.callback = [this] { turnPage(true); };
    leaveButton.setHighlightTexture(texture("general/button_leave.png_HI"));
    leaveButton.setPosition(65, 292);
    // The callback only shows the button pressed; the owning state decides where leaving goes.
    leaveButton.callback = [this] { leaveButton.setTexture(texture("general/button_leave.png_Down")); };
    // No member is selected yet, so both arrows start shut.
    refreshArrows();
}

CrewScreen::~CrewScreen()
{
    // An arrow's restore timer never reaches a screen that has gone.
    TimerManager::getInstance()->clearTimersOf(this);
}

void CrewScreen::enter()
{
    // The leave button is reset on each entry because pressLeave leaves it showing Down.
    leaveButton.setTexture(texture("general/button_leave.png_Up"));
    leaveButton.setSpriteColor(DeployScreenLook::kAvailable);
    leaveButton.enabled = true;
    crew.anyUnseenMementos = true; // cards with mementos not looked at yet flash here
    CrewLayout::setPositionInCrew(crew, 40, 57, 4, 0, true);
    // clear also removes every card highlight and empties the details panel.
    selection.clear();
    crew.currentMissionName.clear();
    refreshArrows();
}

void CrewScreen::refreshArrows()
{
    showArrow(prevMementoButton, kMementoLeftArrow, selection.canShowPrevPage());
    showArrow(nextMementoButton, kMementoRightArrow, selection.canShowNextPage());
}

// The click plays on every call. The arrow's state is read only after refreshArrows, so it
// reflects the page just opened.
void CrewScreen::turnPage(bool next)
{
    AudioManager::getInstance()->playSound("button_click.wav");
    Button& arrow = next ? nextMementoButton : prevMementoButton;
    const std::string sheet = next ? kMementoRightArrow : kMementoLeftArrow;
    if (next) {
        selection.showNextPage();
    } else {
        selection.showPrevPage();
    }
    refreshArrows();
    // For example, turning onto the last page leaves the next arrow disabled, and showArrow has
    // already given it its _DOWN look.
    if (!arrow.enabled) {
        return; // at its end: it stays down
    }
    // Seen pressed for a moment, then up again unless it has been shut meanwhile.
    arrow.setTexture(texture(sheet + "_DOWN"));
    // The lambda holds the arrow by reference; it stays valid because the destructor clears every
    // timer owned by this screen.
    TimerManager::getInstance()->createTimer(
        [&arrow, sheet] {
            // If a later press or entry shut the arrow within the 500 ms, the timer must not bring
            // the _UP look back.
            if (arrow.enabled) {
                arrow.setTexture(texture(sheet + "_UP"));
            }
        },
        sf::milliseconds(kArrowPressMilliseconds), this);
}

bool CrewScreen::pressLeave(sf::Vector2f point)
{
    if (!leaveButton.isClicked(point.x, point.y)) {
        return false;
    }
    AudioManager::getInstance()->playSound("deploy_leave_1.wav");
    leaveButton.callback();
    return true;
}

bool CrewScreen::inMementoArea(sf::Vector2f point) const
{
    return within(mementoPanel, point) || within(mementoBackground, point);
}

void CrewScreen::press(sf::Vector2f point)
{
    // This is computed before any selection change, so a press on the memento panels keeps the
    // current member.
    const bool onPanels = inMementoArea(point);
    if (selection.selected() != nullptr) {
        if (prevMementoButton.isClicked(point.x, point.y)) {
            prevMementoButton.callback();
            return;
        }
        if (nextMementoButton.isClicked(point.x, point.y)) {
            nextMementoButton.callback();
            return;
        }
    }
    // A card press switches the selection directly, with no need to clear it first.
    if (Character* card = selection.cardAt(point)) {
        selection.select(*card);
    } else if (!onPanels) {
        selection.clear();
    }
    refreshArrows();
}

void CrewScreen::pointerMoved(sf::Vector2f point)
{
    selection.pointerMoved(point);
}

CrewCardDrawing& CrewScreen::cards()
{
    // Each text scale gets its own card drawing, so the cards match the current text scaling.
    return cardDrawing.at(TextManager::getInstance()->scale.load());
}

void CrewScreen::draw(sf::RenderTarget& target)
{
    // Later draws cover earlier ones: backgrounds first, then cards, details and the memento page,
    // with the memento panel over the page and the buttons on top.
    for (const sf::Sprite* sprite : {&crewScreenBackground, &mementoBackground, &crewPanel, &infoPanel, &detailsPlatform}) {
        target.draw(*sprite);
    }
    cards().drawPortrait(target);
    cards().drawInCrewScreen(target);
    // Details texts and traits appear only while the details panel holds a character.
    if (Character* shown = crew.details.character) {
        CrewCardRenderer& renderer = cards().renderer();
        renderer.drawDetailsTexts(target, *shown, crew.details.position.x, crew.details.position.y);
        renderer.drawTraits(target, *shown, crew.details.position.x, crew.details.position.y);
    }
    cards().renderer().drawMementoPage(target, selection.mementoPages());
    target.draw(mementoPanel);
    prevMementoButton.draw(target, nullptr);
    nextMementoButton.draw(target, nullptr);
    target.draw(leaveButtonPanel);
    leaveButton.draw(target, nullptr);
    // Like every run screen, the crew screen names itself in the tab at the top.
    titleTab.drawBorder(target);
    titleTab.drawTitle(target);
}
