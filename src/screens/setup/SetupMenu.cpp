/*
 * Runs the new-game crew selection screen: the paged roster list, the shuttle's seats, difficulty,
 * random fill, and the deploy and leave buttons. The constructor loads textures and makes the
 * buttons and counter texts once. enter resets the screen for each visit and lays the seats out
 * for the current seat count. Each fixed step, update refreshes the deploy, difficulty and page
 * buttons and the counts from SetupSeating, then the drag-and-drop board updates. handleInput acts
 * on button presses and then hands every event to the board. Deploying is only flagged in
 * deployRequested.
 */
#include "screens/setup/SetupMenu.h"

#include "core/TimerManager.h"
#include "crew/CharacterManager.h"
#include "crew/CrewCardDrawing.h"
#include "crew/CrewDetailsLayout.h"
#include "crew/CrewLayout.h"
#include "crewcreator/PickerPaging.h"
#include "presentation/resources/AudioManager.h"
#include "presentation/resources/FontManager.h"
#include "presentation/resources/TextureManager.h"
#include "presentation/resources/TexturePlacement.h"
#include "presentation/text/TextManager.h"
#include "presentation/widgets/PressImage.h"
#include "screens/CounterPlate.h"

#include <algorithm>
#include <string>

namespace {

// White shows a button in its own colours, and grey marks it as unavailable.
const sf::Color kWhite(255, 255, 255, 255);
const sf::Color kGrey(128, 128, 128, 255);
// draw hands these same colours to CounterPlate, so each plate matches its counter's text.
const sf::Color kRemainingColour(13, 198, 55, 255);
const sf::Color kCountColour(198, 157, 13, 255);
// The details panel's name; the panel stands around it, the portrait above it on the platform.
const sf::Vector2f kSetupDetails(301, 143);

// The up, down and highlight cuts of a button sheet, under the sheet's name plus the suffixes.
void registerSheet(const std::string& sheet, const std::string& up, const std::string& down, sf::IntRect upCut,
                   sf::IntRect downCut, sf::IntRect highlightCut)
{
    TextureManager& textures = *TextureManager::getInstance();
    // Each cut is registered under its own name, so later lookups need only that name, such as the
    // sheet name plus _UP.
    textures.getTexture(sheet + up, sheet, upCut);
    textures.getTexture(sheet + down, sheet, downCut);
    textures.getTexture(sheet + "_HI", sheet, highlightCut);
}

void dress(Button& button, const std::string& sheet, const std::string& up, float x, float y)
{
    // Only the image named by the sheet plus `up`, and the highlight, are set. Both names must
    // already be registered.
    button.setTexture(texture(sheet + up));
    button.setHighlightTexture(texture(sheet + "_HI"));
    button.setPosition(x, y);
}

void playSound(const char* name)
{
    AudioManager::getInstance()->playSound(name);
}

// The text's width in design units.
float widthOf(int textId)
{
    TextManager& texts = *TextManager::getInstance();
    // The text is rasterised at the window's scale, so its local width is divided by that scale to
    // give design units.
    return texts.getText(textId).getLocalBounds().width / texts.scale.load();
}

void centreText(int textId, float centreX, int y)
{
    // The left edge is truncated to a whole unit. For example, a text 51 units wide centred on 138
    // starts at 112.
    TextManager::getInstance()->setTextPosition(textId, static_cast<int>(centreX - widthOf(textId) / 2.0f), y);
}

} // namespace

SetupMenu::SetupMenu(CharacterManager& crew, std::uint32_t seed)
    : crew(crew), board(crew, CardDragAndDrop::Screen::Setup), seating(crew, board), randomFill(crew, board, seating),
      rng(seed)
{
    // These are built once. Later visits reuse them, and enter only resets their state.
    buildSprites();
    buildButtons();
    buildTexts();
    board.playSound = [](const std::string& name) { AudioManager::getInstance()->playSound(name); };
    // A picked card fills the details panel from kSetupDetails, the same point buildSprites places
    // the info panel from.
    board.cardPicked = [this](Character& card) { this->crew.fillCharacterDetails(&card, kSetupDetails.x, kSetupDetails.y, false); };
}

SetupMenu::~SetupMenu()
{
    // Timers owned by this object are cleared first, so none runs after the menu is gone.
    TimerManager::getInstance()->clearTimersOf(this);
    for (int id : {remainingCountText, chosenCountText, shuttleCountText, pageText}) {
        TextManager::removeTextIfAlive(id);
    }
}

void SetupMenu::buildSprites()
{
    place(background, "crewselection_screen/crew_bg.png", 0, 0);
    place(libraryPanel, "crewselection_screen/libary_screen.png", 12, 25);
    place(stripes, "crewselection_screen/yellowstripes.png", 270, 50);
    place(chosenCrewPanel, "crewselection_screen/choosen_crew_screen.png", 442, 32);
    // The panel is placed from the same point the details are filled at, so panel and details stay
    // together.
    const sf::Vector2f panel = CrewDetailsLayout::panelPlace(kSetupDetails);
    place(infoPanel, "general/character_infoscreen.png", panel.x, panel.y);
    place(difficultyPanel, "crewselection_screen/difficulty_screen.png", 575, 38);
    place(leavePanel, "general/small_panel.png", 42, 291);
    place(deployPanel, "general/small_panel_2.png", 465, 291);
    place(portraitPlatform, "general/character_related/character_baseplatform_normal_offline.png", 331, 100);
    place(randomizePanel, "general/small_panel.png", 575, 150);
    // Loaded before the first seat layout draws them.
    texture("general/character_related/character_baseplatform_normal_online.png");
    texture("general/character_related/character_nametag.png");
    // Seats 4 and 5 get medium locks and seats 6 and 7 get easy locks. Medium (6 seats) opens the
    // first pair, and easy (8 seats) opens both pairs.
    for (int i = 0; i < 2; ++i) {
        mediumLocks.emplace_back(texture("crewselection_screen/lock_medium.png"));
        mediumLocks.back().setPosition(SetupSeating::lockPosition(4 + i));
        easyLocks.emplace_back(texture("crewselection_screen/lock_easy.png"));
        easyLocks.back().setPosition(SetupSeating::lockPosition(6 + i));
    }
    mediumTag.setTexture(texture("crewselection_screen/nametag_medium.png"), true);
    easyTag.setTexture(texture("crewselection_screen/nametag_easy.png"), true);
}

void SetupMenu::buildButtons()
{
    // The up, down and highlight cuts are shared by all three difficulty sheets. The highlight cut
    // is 2 units wider and taller.
    const sf::IntRect difficultyCuts[] = {{2, 0, 45, 22}, {2, 22, 45, 22}, {0, 44, 47, 24}};
    const std::pair<Button*, const char*> difficulties[] = {{&easyButton, "crewselection_screen/button_easy.png"},
                                                            {&mediumButton, "crewselection_screen/button_medium.png"},
                                                            {&hardButton, "crewselection_screen/button_hard.png"}};
    // The buttons are stacked 25 apart: easy at 50, medium at 75, hard at 100.
    float y = 50;
    for (const auto& [button, sheet] : difficulties) {
        registerSheet(sheet, "_UP", "_DOWN", difficultyCuts[0], difficultyCuts[1], difficultyCuts[2]);
        dress(*button, sheet, "_UP", 585, y);
        y += 25;
    }

    registerSheet("deploymanager/button_deploy.png", "_UP", "_DOWN", {2, 0, 63, 24}, {2, 24, 63, 24}, {0, 48, 65, 26});
    // Deploy starts on its down image, and update swaps it to up once every open seat is filled.
    dress(deployButton, "deploymanager/button_deploy.png", "_DOWN", 480, 303);
    // This sheet uses the suffixes _Up and _Down, so its PressImage call below passes them
    // explicitly.
    registerSheet("crewselection_screen/randomize_button.png", "_Up", "_Down", {2, 0, 54, 24}, {2, 24, 54, 24},
                  {0, 48, 56, 26});
    dress(randomizeButton, "crewselection_screen/randomize_button.png", "_Up", 584, 158);
    dress(leaveButton, "general/button_leave.png", "_Up", 51, 299);
    dress(prevPageButton, "crewselection_screen/button_arrow_left.png", "_UP", 26, 44);
    dress(nextPageButton, "crewselection_screen/button_arrow_right.png", "_UP", 212, 44);
    prevPageButton.setSpriteColor(kGrey);
    nextPageButton.setSpriteColor(kGrey);

    // Each press callback only shows the button pressed; whoever handles the press does the rest.
    // Start and leave stay pressed through the switch to the next screen; the arrows and
    // randomize, which stay on this screen, come back up a moment later.
    deployButton.callback = [this] { deployButton.setTexture(texture("deploymanager/button_deploy.png_DOWN")); };
    leaveButton.callback = [this] { leaveButton.setTexture(texture("general/button_leave.png_Down")); };
    const sf::Time moment = sf::seconds(kPressSeconds);
    // Both arrows report to the same arrowPress, so either one's pressed image holds off
    // calculatePageButtons in update.
    prevPageButton.callback = [this, moment] {
        PressImage::show(prevPageButton, "crewselection_screen/button_arrow_left.png", moment, this,
                         {PressImage::Restore::Always, &arrowPress});
    };
    nextPageButton.callback = [this, moment] {
        PressImage::show(nextPageButton, "crewselection_screen/button_arrow_right.png", moment, this,
                         {PressImage::Restore::Always, &arrowPress});
    };
    randomizeButton.callback = [this, moment] {
        PressImage::show(randomizeButton, "crewselection_screen/randomize_button.png", moment, this,
                         {PressImage::Restore::Always, &randomizePress, "_Down", "_Up"});
    };
}

void SetupMenu::buildTexts()
{
    TextManager& texts = *TextManager::getInstance();
    // These positions are provisional: draw stands each counter on its panel every frame, and
    // update fills in the strings.
    remainingCountText = texts.addText("", 150, 22, -1);
    texts.getText(remainingCountText).setFillColor(kRemainingColour);
    chosenCountText = texts.addText("", 507, 29, -1);
    texts.getText(chosenCountText).setFillColor(kCountColour);
    shuttleCountText = texts.addText("", 468, 269, -1);
    texts.getText(shuttleCountText).setFillColor(kCountColour);
    // The page text is twice the default font size, and update re-centres it on 138 each time it
    // runs.
    pageText = texts.addText("PAGE 1/1", 100, 45, 2 * FontManager::getInstance()->defaultFontSize);
    texts.getText(pageText).setFillColor(sf::Color::Green);
}

CrewCardDrawing& SetupMenu::cardDrawing()
{
    // The cards' texts are rasterised for the window's scale: a new drawing when it changed.
    const float scale = TextManager::getInstance()->scale.load();
    // An exact comparison is enough, since any change of scale, however small, should make a new
    // drawing.
    if (!drawing || scale != drawingScale) {
        drawing = std::make_unique<CrewCardDrawing>(crew, scale);
        drawingScale = scale;
    }
    return *drawing;
}

int SetupMenu::listedCount() const
{
    // Secret characters are in the pool but not listed. For example, a pool of 30 with 2 secret
    // gives 28 listed.
    return static_cast<int>(crew.characterPool.size()) - crew.secretCount;
}

int SetupMenu::pageCount() const
{
    return PickerPaging::pageCount(listedCount());
}

void SetupMenu::enter()
{
    // Pending timers from a previous visit are dropped before the press counters are reset to 0.
    TimerManager::getInstance()->clearTimersOf(this);
    arrowPress = 0;
    randomizePress = 0;
    // -1 means no card is in the player's hand, which isFree compares against.
    crew.heldIndex = -1;
    crew.generate();
    CrewLayout::setPosition(crew, kListX, kListY, 4, 0, true);

    leaveButton.setTexture(texture("general/button_leave.png_Up"));
    deployPanel.setTexture(texture("general/small_panel_2.png"), true);
    randomizeButton.setTexture(texture("crewselection_screen/randomize_button.png_Up"));
    deployRequested = false;
    allSeatsFilled = false;
    page = 0;
    pageStart = 0;
    board.pageStart = 0;
    calculatePageButtons();
    crew.clearCharacterDetails();
    for (Character& card : crew.crewRoster) {
        card.setHighlight(false);
    }
    // enter leaves seatCount as it was, so the shuttle keeps the difficulty chosen last.
    setShuttleSeats();
}

void SetupMenu::setShuttleSeats()
{
    seating.layOut(seatCount);
    update();
}

void SetupMenu::calculatePageButtons()
{
    // With 3 pages, page 0 shows next up in white and previous down in grey, and page 2 shows the
    // reverse. With no pages, last is -1 and both arrows are grey.
    const int last = pageCount() - 1;
    const bool onward = page < last;
    nextPageButton.setTexture(texture(onward ? "crewselection_screen/button_arrow_right.png_UP"
                                             : "crewselection_screen/button_arrow_right.png_DOWN"));
    nextPageButton.setSpriteColor(onward ? kWhite : kGrey);
    const bool back = page >= 1;
    prevPageButton.setTexture(texture(back ? "crewselection_screen/button_arrow_left.png_UP"
                                           : "crewselection_screen/button_arrow_left.png_DOWN"));
    prevPageButton.setSpriteColor(back ? kWhite : kGrey);
}

void SetupMenu::update()
{
    // Deploy is white and up only when every open seat holds a card. handleInput reads
    // allSeatsFilled before setting deployRequested.
    allSeatsFilled = seating.allSeatsFilled(seatCount);
    deployButton.setTexture(texture(allSeatsFilled ? "deploymanager/button_deploy.png_UP"
                                                   : "deploymanager/button_deploy.png_DOWN"));
    deployButton.setSpriteColor(allSeatsFilled ? kWhite : kGrey);

    const std::pair<Button*, int> difficulties[] = {{&easyButton, 8}, {&mediumButton, 6}, {&hardButton, 4}};
    const char* const sheets[] = {"crewselection_screen/button_easy.png", "crewselection_screen/button_medium.png",
                                  "crewselection_screen/button_hard.png"};
    // Any other seat count leaves the difficulty buttons as they are. For example, seatCount 6
    // shows medium down and easy and hard up.
    if (seatCount == 8 || seatCount == 6 || seatCount == 4) {
        for (std::size_t i = 0; i < 3; ++i) {
            const bool chosen = difficulties[i].second == seatCount;
            difficulties[i].first->setTexture(texture(std::string(sheets[i]) + (chosen ? "_DOWN" : "_UP")));
        }
    }
    // While an arrow shows its pressed image the arrows wait; the step after its return sets
    // them for the page shown.
    if (arrowPress == 0) {
        calculatePageButtons();
    }

    TextManager& texts = *TextManager::getInstance();
    // The same count shows on both the crew panel and the deploy panel, for example 3/6.
    const std::string count = std::to_string(seating.chosenCount()) + "/" + std::to_string(seatCount);
    texts.getText(chosenCountText).setString(count);
    texts.getText(shuttleCountText).setString(count);
    texts.getText(remainingCountText).setString(std::to_string(seating.remainingCount()));
    // page is 0-based but shown 1-based, so page 0 of 2 reads PAGE 1/2.
    texts.getText(pageText).setString("PAGE " + std::to_string(page + 1) + "/" + std::to_string(pageCount()));
    centreText(pageText, 138, 45);
}

void SetupMenu::standCountersOnTheirPanels()
{
    // Each counter on the top edge of its panel: the characters left over the list, the seats
    // taken over the landing party and again over the deploy button.
    const auto topCentre = [](const sf::Sprite& panel) {
        // Global bounds include the panel's position and scale, so the counter lands on the
        // panel's edge as drawn.
        const sf::FloatRect box = panel.getGlobalBounds();
        return sf::Vector2f(box.left + box.width / 2.0f, box.top);
    };
    for (const auto& [counter, panel] : {std::pair<int, const sf::Sprite*>{remainingCountText, &libraryPanel},
                                         {chosenCountText, &chosenCrewPanel},
                                         {shuttleCountText, &deployPanel}}) {
        const sf::Vector2f edge = topCentre(*panel);
        CounterPlate::standOn(counter, edge.x, edge.y);
    }
}

void SetupMenu::fixedStep()
{
    update();
    board.update();
}

void SetupMenu::turnPage(int direction)
{
    // With nothing listed there is no page but the first.
    const int next = std::clamp(page + direction, 0, std::max(pageCount() - 1, 0));
    if (next == page) {
        return;
    }
    page = next;
    // pageStart is the roster index of the first card shown, and the board's copy is kept equal to
    // it.
    pageStart = page * kPerPage;
    board.pageStart = pageStart;
    (direction < 0 ? prevPageButton : nextPageButton).callback();
    playSound("button_click.wav");
    // The list is laid out again from the new first index.
    CrewLayout::setPosition(crew, kListX, kListY, 4, static_cast<float>(pageStart), false);
    update();
}

void SetupMenu::randomize()
{
    randomizeButton.callback();
    playSound("button_click.wav");
    // The number of seats filled is not used. update recomputes the counters and the deploy state
    // from the seats.
    randomFill.fill(rng, seatCount);
    crew.clearCharacterDetails();
    update();
}

void SetupMenu::chooseDifficulty(int seats)
{
    playSound("button_click.wav");
    // A new difficulty lays the seats out afresh for the new count.
    seatCount = seats;
    setShuttleSeats();
}

void SetupMenu::handleInput(const sf::Event& event, sf::Vector2f cursor)
{
    if (event.type == sf::Event::MouseButtonPressed) {
        const float x = cursor.x;
        const float y = cursor.y;
        // These are separate ifs, so every button whose box holds the point acts on the same
        // press.
        if (deployButton.isClicked(x, y)) {
            playSound("deploy_leave_2.wav");
            // The sound plays on any press of deploy. The request is only made when all seats are
            // filled, and once made it stays set until enter clears it.
            deployRequested = deployRequested || allSeatsFilled;
        }
        if (prevPageButton.isClicked(x, y)) {
            turnPage(-1);
        }
        if (nextPageButton.isClicked(x, y)) {
            turnPage(1);
        }
        if (randomizeButton.isClicked(x, y)) {
            randomize();
        }
        const std::pair<Button*, int> difficulties[] = {{&easyButton, 8}, {&mediumButton, 6}, {&hardButton, 4}};
        for (const auto& [button, seats] : difficulties) {
            if (button->isClicked(x, y)) {
                chooseDifficulty(seats);
            }
        }
    }
    // Every event, including presses a button already used, also goes to the board, which handles
    // the card dragging.
    board.handleEvent(event, cursor);
}

void SetupMenu::drawSeats(sf::RenderTarget& target)
{
    CrewCardRenderer& cards = cardDrawing().renderer();
    for (std::size_t i = 0; i < board.seats.size(); ++i) {
        const positionObject& seat = board.seats[i];
        if (seat.locked) {
            // A locked seat shows the difficulty that would open it: seats 6 and up need easy, and
            // the rest need medium.
            sf::Sprite& tag = i >= 6 ? easyTag : mediumTag;
            tag.setPosition(SetupSeating::lockTagPosition(static_cast<int>(i)));
            target.draw(tag);
            continue;
        }
        // occupant is range-checked before indexing. A negative or out-of-range occupant is drawn
        // as an empty seat.
        const bool taken = seat.occupied && seat.occupant >= 0 &&
                           static_cast<std::size_t>(seat.occupant) < crew.crewRoster.size();
        if (!taken) {
            // An empty seat gets a bare name tag, and drawSeat is given no character.
            cards.drawNameTag(target, seat.position);
        }
        cards.drawSeat(target, seat, taken ? &crew.crewRoster[static_cast<std::size_t>(seat.occupant)] : nullptr);
    }
}

void SetupMenu::draw(sf::RenderTarget& target)
{
    // The drawing order is the layering: later draws cover earlier ones, so the seats, locks,
    // deploy panel, cards and badges end up on top.
    for (const sf::Sprite* sprite : {&background, &libraryPanel, &stripes, &chosenCrewPanel, &infoPanel,
                                     &difficultyPanel, &portraitPlatform}) {
        target.draw(*sprite);
    }
    cardDrawing().drawPortrait(target);
    target.draw(leavePanel);
    for (Button* button : {&leaveButton, &easyButton, &mediumButton, &hardButton}) {
        button->draw(target, nullptr);
    }
    titleTab.drawBorder(target);
    // Placed again at each frame: the counts and the font may have changed since the last one.
    standCountersOnTheirPanels();
    CounterPlate::drawPlate(target, remainingCountText, kRemainingColour);
    CounterPlate::drawPlate(target, chosenCountText, kCountColour);
    CounterPlate::drawPlate(target, shuttleCountText, kCountColour);
    // The title tab's text is placed before drawTexts draws it.
    titleTab.place();
    TextManager::getInstance()->drawTexts(
        {remainingCountText, chosenCountText, shuttleCountText, titleTab.textId(), pageText}, target, nullptr, nullptr);
    prevPageButton.draw(target, nullptr);
    nextPageButton.draw(target, nullptr);
    drawSeats(target);
    // Locks cover the seats the difficulty keeps closed: below 6 seats the medium pair, below 8
    // the easy pair. Hard (4 seats) therefore shows all four locks.
    if (seatCount < 6) {
        for (const sf::Sprite& lock : mediumLocks) {
            target.draw(lock);
        }
    }
    if (seatCount < 8) {
        for (const sf::Sprite& lock : easyLocks) {
            target.draw(lock);
        }
    }
    target.draw(randomizePanel);
    randomizeButton.draw(target, nullptr);
    target.draw(deployPanel);
    deployButton.draw(target, nullptr);
    // The listed cards are drawn from pageStart, after the seats and panels.
    cardDrawing().drawInSetup(target, static_cast<float>(pageStart));
    drawOriginBadges(target);
}

void SetupMenu::drawOriginBadges(sf::RenderTarget& target)
{
    // A character from the workshop or one the player made shows where it came from, beside the
    // card where the rank badge of a deployed member would stand.
    for (std::size_t i = 0; i < crew.crewRoster.size(); ++i) {
        const Character& card = crew.crewRoster[i];
        const bool listed = static_cast<int>(i) >= pageStart && static_cast<int>(i) < pageStart + kPerPage;
        // No badge is drawn for the card in hand, for any card deployed before, or for cards that
        // are neither on this page nor seated.
        if (static_cast<int>(i) == crew.heldIndex || card.timesDeployed != 0 || !(listed || card.seated)) {
            continue;
        }
        // A workshop id takes precedence over the edited flag.
        const char* badge = card.workshopId != 0 ? "general/character_related/character_origin/source_steamworkshop.png"
                            : card.isMod       ? "general/character_related/character_origin/source_edited.png"
                                               : nullptr;
        if (badge != nullptr) {
            sf::Sprite sprite(texture(badge));
            // The badge sits 14 units right of the card's position, level with it.
            sprite.setPosition(card.position.x + 14, card.position.y);
            target.draw(sprite);
        }
    }
}
