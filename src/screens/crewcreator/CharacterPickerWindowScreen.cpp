/*
 * Runs the character picker popup. The constructor builds its sprites, command buttons and two
 * text lines once; after that, draw and handleInput drive it each frame. A left press goes first
 * to pressCommand, which may hand the selected card to the crew creator or delete its file, and
 * otherwise to pressCard, which moves the selection. Arrow presses turn the page through paging.
 * The selected index, paging and roster are shared state: after the roster's contents change,
 * rebuild, setCardCount, layoutFrom, calculatePageButtons and setOriginBadges run in that order so
 * the cards, page text and badges agree.
 */
#include "screens/crewcreator/CharacterPickerWindowScreen.h"

#include "core/Colours.h"
#include "core/QorText.h"
#include "core/StateManager.h"
#include "crew/OwnCharacterFolder.h"
#include "platform/LoggerManager.h"
#include "presentation/resources/AudioManager.h"
#include "presentation/resources/TexturePlacement.h"
#include "presentation/text/TextManager.h"
#include "presentation/widgets/PressImage.h"
#include "screens/crewcreator/CrewCreatorScreen.h"

#include <SFML/Graphics/RenderWindow.hpp>

namespace {

// Below the command panel, to the screen's right edge.
constexpr int kProblemX = 418;
constexpr int kProblemY = 286;
// showDeleteProblem wraps its message to this width.
constexpr int kProblemWidth = 212;

// Tints applied by setAvailable: full colour for an enabled button, half grey for a disabled one,
// fully opaque in both cases.
const sf::Color kPickable(255, 255, 255, 255);
const sf::Color kUnpickable(128, 128, 128, 255);

// Sets only the up image and the place; each callback later swaps in the _DOWN image of the same
// sheet.
void placeButtonImage(Button& button, const std::string& key, float x, float y)
{
    button.setTexture(texture(key));
    button.setPosition(x, y);
}

} // namespace

// The roster is rebuilt first because paging needs its card count, and calculatePageButtons and
// setOriginBadges need both. Edit, Copy and Delete start disabled because no card is selected yet.
CharacterPickerWindowScreen::CharacterPickerWindowScreen(PickerRoster& characters, CrewCreatorScreen& creator,
                                                         std::string mods)
    : roster(characters), editor(creator), modFolder(std::move(mods))
{
    roster.rebuild();
    paging.setCardCount(roster.size());

    blackout.setTexture(texture("crewselection_screen/crew_bg.png"), true);
    blackout.setPosition(0, 0);
    listBackground.setTexture(texture("crew_creator/char_list_bg.png"), true);
    listBackground.setPosition(173, 34);
    commandBackground.setTexture(texture("crew_creator/new_edit_copy_bg.png"), true);
    commandBackground.setPosition(415, 139);

    placeButtonImage(newButton, "crew_creator/button_new.png_UP", 435, 152);
    newButton.callback = [this] {
        newButton.setTexture(texture("crew_creator/button_new.png_DOWN"));
        AudioManager::getInstance()->playSound("deploy_leave_2.wav");
    };
    // Edit and Copy share their setup and differ only in sheet and height: Edit sits at y 183 and
    // Copy at 214, each 31 below the button above it.
    const std::pair<Button*, const char*> picks[] = {
        {&editButton, "crew_creator/button_edit.png"}, {&copyButton, "crew_creator/button_copy.png"}};
    for (const auto& [button, sheet] : picks) {
        placeButtonImage(*button, std::string(sheet) + "_UP", 435, button == &editButton ? 183 : 214);
        setAvailable(*button, false);
        // The lambda captures the button pointer and the down key by value, because the loop's
        // structured bindings end with each pass.
        Button* self = button;
        const std::string down = std::string(sheet) + "_DOWN";
        button->callback = [self, down] {
            self->setTexture(texture(down));
            AudioManager::getInstance()->playSound("deploy_leave_2.wav");
        };
    }
    placeButtonImage(deleteButton, "crew_creator/button_delete.png_UP", 435, 245);
    setAvailable(deleteButton, false);
    deleteButton.callback = [this] {
        // A timer of this popup: it is cancelled if the popup closes first.
        PressImage::show(deleteButton, "crew_creator/button_delete.png", sf::milliseconds(500), timerOwner());
        AudioManager::getInstance()->playSound("deploy_leave_1.wav");
    };
    // The arrows get only their highlight image here; their up or down image and their
    // availability come from calculatePageButtons once the page text exists.
    prevPageButton.setHighlightTexture(texture("crewselection_screen/button_arrow_left.png_HI"));
    prevPageButton.setPosition(187, 53);
    nextPageButton.setHighlightTexture(texture("crewselection_screen/button_arrow_right.png_HI"));
    nextPageButton.setPosition(373, 53);

    TextManager* texts = TextManager::getInstance();
    // Added at x 0 and then centred by calculatePageButtons, which needs this id, so the text must
    // be created before that call.
    pageText = texts->addText("PAGE 1/1", 0, 54, 15.0f);
    texts->getText(pageText).setFillColor(sf::Color::Green);
    calculatePageButtons();
    setOriginBadges();
    // Starts empty and is filled only through showDeleteProblem.
    deleteProblemText = texts->addText("", kProblemX, kProblemY, -1);
    texts->getText(deleteProblemText).setFillColor(Qor::AMBER);

    leavePanel.setTexture(texture("general/small_panel.png"), true);
    leavePanel.setPosition(15, 304);
    placeButtonImage(leaveButton, "general/button_leave.png_Up", 24, 312);
    leaveButton.callback = [this] {
        AudioManager::getInstance()->playSound("deploy_leave_1.wav");
        leaveButton.setTexture(texture("general/button_leave.png_Down"));
        // pressCommand sets closed before it calls this.
        StateManager::getInstance()->setGameState(Qor::MAIN_MENU, true, true);
    };
}

// Both text ids live in the TextManager and are removed here so they do not outlast the popup.
CharacterPickerWindowScreen::~CharacterPickerWindowScreen()
{
    TextManager::removeTextIfAlive(pageText);
    TextManager::removeTextIfAlive(deleteProblemText);
}

// Keeps the enabled flag and the tint in step, so a greyed button is also a disabled one.
void CharacterPickerWindowScreen::setAvailable(Button& button, bool available)
{
    button.enabled = available;
    button.setSpriteColor(available ? kPickable : kUnpickable);
}

// A non-zero workshop id takes precedence: such a card gets the workshop badge even if it is also
// a mod. A mod without a workshop id gets the edited badge, and any other card gets no badge from
// this method.
void CharacterPickerWindowScreen::setOriginBadges()
{
    for (int card = 0; card < roster.size(); ++card) {
        if (roster.workshopId(card) != 0) {
            roster.setOriginBadge(card, "general/character_related/character_origin/source_steamworkshop.png");
        } else if (roster.isMod(card)) {
            roster.setOriginBadge(card, "general/character_related/character_origin/source_edited.png");
        }
    }
}

// Centres the page text on x 300 and sets each arrow's image and availability from paging. The
// drawn width is divided by the text scale to return to screen units; for example, a text 120 wide
// at scale 2 counts as 60 and is placed at 300 - 30 = 270.
void CharacterPickerWindowScreen::calculatePageButtons()
{
    TextManager* texts = TextManager::getInstance();
    sf::Text& text = texts->getText(pageText);
    text.setString(paging.text());
    const float width = text.getLocalBounds().width / texts->scale.load();
    texts->setTextPosition(pageText, static_cast<int>(300 - width / 2), 54);
    const bool on = paging.canGoOn();
    nextPageButton.setTexture(texture(on ? "crewselection_screen/button_arrow_right.png_UP"
                                         : "crewselection_screen/button_arrow_right.png_DOWN"));
    setAvailable(nextPageButton, on);
    const bool back = paging.canGoBack();
    prevPageButton.setTexture(texture(back ? "crewselection_screen/button_arrow_left.png_UP"
                                           : "crewselection_screen/button_arrow_left.png_DOWN"));
    setAvailable(prevPageButton, back);
}

// Copy is not touched here because draw sets it from selected each frame.
void CharacterPickerWindowScreen::clearSelection()
{
    if (selected >= 0) {
        roster.setHighlight(selected, false);
    }
    selected = -1;
    setAvailable(editButton, false);
    setAvailable(deleteButton, false);
}

// Drawn back to front: backgrounds, page text, buttons, then the cards, the problem line and the
// leave panel. Each button's highlight is reset before it draws, and Copy's availability is
// recomputed here every frame from selected.
void CharacterPickerWindowScreen::draw(sf::RenderTarget& target)
{
    target.draw(blackout);
    target.draw(commandBackground);
    target.draw(listBackground);
    TextManager::getInstance()->drawText(pageText, target, nullptr, nullptr);
    for (Button* button : {&nextPageButton, &prevPageButton, &newButton, &copyButton, &editButton, &deleteButton}) {
        button->setHighlight(false);
        button->draw(target, nullptr);
    }
    setAvailable(copyButton, selected >= 0);
    roster.draw(target, paging.firstCard());
    TextManager::getInstance()->drawText(deleteProblemText, target, nullptr, nullptr);
    target.draw(leavePanel);
    leaveButton.draw(target, nullptr);
}

// Leave does not return, so the same press still falls through to the checks below. New, Copy and
// Edit close the popup and return true, and Copy and Edit need a selection. The loop tries Copy
// with edit false and then Edit with edit true; the editor keeps the source file as replaceable
// only for an edit.
bool CharacterPickerWindowScreen::pressCommand(float x, float y)
{
    if (leaveButton.isClicked(x, y)) {
        closed = true;
        leaveButton.callback();
    }
    if (newButton.isClicked(x, y)) {
        newButton.callback();
        closed = true;
        editor.startNewCharacter();
        return true;
    }
    for (const auto& [button, edit] : {std::pair{&copyButton, false}, std::pair{&editButton, true}}) {
        if (selected >= 0 && button->isClicked(x, y)) {
            button->callback();
            closed = true;
            editor.startFromTemplate(roster.templateOf(selected), edit, roster.fileOf(selected));
            return true;
        }
    }
    // Delete is offered only for the player's own characters: a built-in one is never deleted.
    if (selected >= 0 && roster.isMod(selected) && deleteButton.isClicked(x, y)) {
        deleteSelected();
        return true;
    }
    return false;
}

// The file is checked against the mod folder before anything is removed; a refusal is logged and
// shown, and nothing else changes. After a delete the selection is dropped, because card indices
// change once the roster is rebuilt. The card count, layout, page text and badges are then
// refreshed in that order.
void CharacterPickerWindowScreen::deleteSelected()
{
    const std::string file = roster.fileOf(selected);
    const OwnCharacterFolder own = findOwnCharacterFolder(modFolder, file);
    if (!own.allowed()) {
        getStarlog() << "Tried to delete character outside its own mod folder. Path: " << file << std::endl;
        showDeleteProblem(own.refusal);
        return;
    }
    // The press image and sound play only after the folder check has passed.
    deleteButton.callback();
    const CharacterDeletion outcome = roster.deleteCharacter(selected);
    roster.rebuild();
    selected = -1;
    setAvailable(editButton, false);
    setAvailable(deleteButton, false);
    paging.setCardCount(roster.size());
    roster.layoutFrom(paging.firstCard());
    calculatePageButtons();
    setOriginBadges();
    // A successful delete passes an empty reason, which clears the line.
    showDeleteProblem(outcome.deleted ? std::string() : outcome.reason);
}

// An empty reason gives an empty line. Any other reason gets a prefix and is wrapped to
// kProblemWidth, then converted from UTF-8 so that non-ASCII characters in it display intact.
void CharacterPickerWindowScreen::showDeleteProblem(const std::string& reason)
{
    const std::string message =
        reason.empty() ? std::string() : Qor::getWrappedText("Could not delete the character: " + reason, kProblemWidth, -1, false);
    TextManager::getInstance()->getText(deleteProblemText).setString(sf::String::fromUtf8(message.begin(), message.end()));
}

// Only a card of the shown page under the point is selected; pressing the already selected card
// unhighlights it. Every other card loses its highlight, and if nothing was newly selected the
// selection is cleared. For example, with firstCard 16 only cards 16 to 31 can be hit.
void CharacterPickerWindowScreen::pressCard(float x, float y)
{
    bool newlySelected = false;
    // Only the cards of the page shown can be hit: the others keep pictures where an earlier page
    // or the rows below the page put them, and must not be picked unseen.
    const int first = paging.firstCard();
    const int end = first + PickerPaging::perPage;
    for (int card = 0; card < roster.size(); ++card) {
        if (card < first || card >= end || !roster.isCardAt(card, x, y)) {
            roster.setHighlight(card, false);
            continue;
        }
        // A second press on the selected card toggles it off; clearSelection below finishes that.
        if (card == selected) {
            roster.setHighlight(card, false);
            continue;
        }
        selected = card;
        newlySelected = true;
        roster.setHighlight(card, true);
        AudioManager::getInstance()->playSound("character_interact_3.wav");
        setAvailable(editButton, true);
        // Delete is offered only for a mod card, matching the check in pressCommand.
        setAvailable(deleteButton, roster.isMod(card));
    }
    if (!newlySelected) {
        clearSelection();
    }
}

// Does nothing when paging cannot move. The selection is kept across the page turn; only the
// layout and the arrows change.
void CharacterPickerWindowScreen::turnPage(bool forward)
{
    if (!(forward ? paging.next() : paging.previous())) {
        return;
    }
    Button& arrow = forward ? nextPageButton : prevPageButton;
    arrow.setTexture(texture(forward ? "crewselection_screen/button_arrow_right.png_DOWN"
                                     : "crewselection_screen/button_arrow_left.png_DOWN"));
    AudioManager::getInstance()->playSound("button_click.wav");
    roster.layoutFrom(paging.firstCard());
    // The pressed arrow shows for a moment, then the arrows show the new page's state.
    createTimer([this] { calculatePageButtons(); }, sf::milliseconds(250));
}

// Ignored unless the popup is closable and the event is a mouse press. The pixel is mapped through
// the view so hit tests use the drawing coordinates. The arrows are checked for any mouse button,
// but after a left press only when no command used it up.
void CharacterPickerWindowScreen::handleInput(sf::Event event, sf::RenderWindow& window, sf::View& view)
{
    if (!closable || event.type != sf::Event::MouseButtonPressed) {
        return;
    }
    const sf::Vector2f point = window.mapPixelToCoords({event.mouseButton.x, event.mouseButton.y}, view);
    if (event.mouseButton.button == sf::Mouse::Left) {
        // A problem shown stays until the player's next press.
        showDeleteProblem("");
        if (pressCommand(point.x, point.y)) {
            return;
        }
        pressCard(point.x, point.y);
    }
    if (prevPageButton.isClicked(point.x, point.y)) {
        turnPage(false);
    } else if (nextPageButton.isClicked(point.x, point.y)) {
        turnPage(true);
    }
}
