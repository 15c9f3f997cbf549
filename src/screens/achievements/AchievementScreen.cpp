/*
 * Lays out the achievements screen at fixed design positions and keeps it in step with an
 * AchievementBoard. resetButtons refreshes the board from the backend and profile, then copies its
 * arrow flags, entry positions, count and slot indices onto the widgets. Arrow and slot callbacks
 * move the board's page and reset again. draw renders every sprite first and all texts in one last
 * pass.
 */
#include "screens/achievements/AchievementScreen.h"

#include "achievements/AchievementManager.h"
#include "achievements/ProfileStats.h"
#include "core/StateManager.h"
#include "core/TimerManager.h"
#include "presentation/resources/AudioManager.h"
#include "presentation/resources/FontManager.h"
#include "presentation/resources/TexturePlacement.h"
#include "presentation/text/TextManager.h"
#include "presentation/views/SharedViews.h"
#include "presentation/widgets/PressImage.h"
#include "screens/achievements/AchievementsLeave.h"
#include "settings/SettingsStore.h"

#include <SFML/Window/Mouse.hpp>

namespace {

// White marks an arrow that can turn and colours the texts; the half grey tints an arrow that
// cannot.
const sf::Color kAvailable(255, 255, 255, 255);
const sf::Color kUnavailable(128, 128, 128, 255);

const std::string kLeftArrow = "crewselection_screen/button_arrow_left.png";
const std::string kRightArrow = "crewselection_screen/button_arrow_right.png";
const std::string kEmptySlot = "achievements_screen/empty_achievement.png";

// Label centres in design units; kLabelBaseline minus the font size gives a label's top.
constexpr float kMostRecentCentre = 246.0f;
constexpr float kUpcomingCentre = 314.0f;
constexpr float kLabelBaseline = 285.0f;

// Adds a white text at the default font size and returns its TextManager id for later moves and
// string changes.
int addWhiteText(const std::string& text, int x, int y)
{
    TextManager* texts = TextManager::getInstance();
    const int id = texts->addText(text, x, y, FontManager::getInstance()->defaultFontSize);
    texts->getText(id).setFillColor(kAvailable);
    return id;
}

} // namespace

AchievementScreen::AchievementScreen(sf::RenderTarget& pixelSpace) : pixelSpace(pixelSpace)
{
    place(background, "title_screen/farwatch_title_screen2.png", 0.0f, 0.0f);
    place(challengesPanel, "achievements_screen/achievements_panel_challenges.png", 19.0f, 11.0f);
    place(recentPanel, "achievements_screen/recent_panel.png", 200.0f, 268.0f);
    place(unlockedPanel, "achievements_screen/unlocked_panel.png", 543.0f, 337.0f);
    place(pagerPanel, "crew_screen/memento_panel_botton.png", 456.0f, 249.0f);

    nextButton.setTexture(texture(kRightArrow + "_UP"));
    nextButton.setHighlightTexture(texture(kRightArrow + "_HI"));
    nextButton.setPosition(566.0f, 252.0f);
    prevButton.setTexture(texture(kLeftArrow + "_DOWN"));
    prevButton.setHighlightTexture(texture(kLeftArrow + "_HI"));
    prevButton.setPosition(466.0f, 252.0f);
    // The left arrow starts disabled and greyed to match a fresh board on its first page;
    // resetButtons keeps the two in step after that.
    prevButton.enabled = false;
    prevButton.setSpriteColor(kUnavailable);

    unlockedTextId = addWhiteText("Unlocked: 0/0", 558, 346);
    mostRecentTextId = addWhiteText("Most recent", 220, 227);
    upcomingTextId = addWhiteText("Upcoming", 294, 227);

    mostRecentButton.setTexture(texture(kEmptySlot));
    mostRecentButton.setPosition(214.0f, 290.0f);
    // Both slots start empty and disabled; showSlot enables one only once the board names an entry
    // for it.
    mostRecentButton.enabled = false;
    upcomingButton.setTexture(texture(kEmptySlot));
    upcomingButton.setPosition(282.0f, 290.0f);
    upcomingButton.enabled = false;

    place(leavePanel, "general/small_panel.png", 15.0f, 304.0f);
    leaveButton.setTexture(texture("general/button_leave.png_Up"));
    leaveButton.setHighlightTexture(texture("general/button_leave.png_HI"));
    leaveButton.setPosition(24.0f, 312.0f);

    // The callbacks capture this, and pressArrow schedules restores with this as their owner,
    // which is why the destructor clears this screen's timers.
    nextButton.callback = [this]() {
        pressArrow(nextButton, kRightArrow, &AchievementScreen::showNextAchievementPage);
    };
    prevButton.callback = [this]() {
        pressArrow(prevButton, kLeftArrow, &AchievementScreen::showPrevAchievementPage);
    };
    mostRecentButton.callback = [this]() {
        AudioManager::getInstance()->playSound("button_click.wav");
        seekAchievementPage(board.mostRecentIndex);
    };
    upcomingButton.callback = [this]() {
        AudioManager::getInstance()->playSound("button_click.wav");
        seekAchievementPage(board.upcomingIndex);
    };
}

AchievementScreen::~AchievementScreen()
{
    TimerManager::getInstance()->clearTimersOf(this);
}

void AchievementScreen::setAchievementManager(AchievementManager* manager)
{
    achievementManager = manager;
}

std::string AchievementScreen::convertInt(int value)
{
    return std::to_string(value);
}

std::size_t AchievementScreen::entryCount() const
{
    // With no backend the count is 0, so page turns and seeks answer false and nothing resets.
    return achievementManager == nullptr ? 0 : achievementManager->achievements.size();
}

void AchievementScreen::pressArrow(Button& arrow, const std::string& sheet, void (AchievementScreen::*turn)())
{
    AudioManager::getInstance()->playSound("button_click.wav");
    // The down image goes on before the turn, so the turn's resetButtons can still replace it with
    // the greyed image when the arrow becomes unavailable.
    PressImage::show(arrow, sheet, sf::milliseconds(500), this, {PressImage::Restore::WhileEnabled, nullptr});
    (this->*turn)();
}

void AchievementScreen::setArrowAvailable(Button& arrow, bool available, const std::string& sheet)
{
    if (!available) {
        arrow.enabled = false;
        arrow.setTexture(texture(sheet + "_DOWN"));
        arrow.setSpriteColor(kUnavailable);
    } else if (!arrow.enabled) {
        arrow.enabled = true;
        arrow.setTexture(texture(sheet + "_UP"));
        arrow.setSpriteColor(kAvailable);
    }
}

void AchievementScreen::showSlot(Button& slot, int index, bool activeImage)
{
    if (index < 0) {
        slot.setTexture(texture(kEmptySlot));
        slot.enabled = false;
        return;
    }
    // A non-negative index comes only from a board refreshed over this manager's entries, so the
    // manager is set here.
    const std::string& id = achievementManager->achievements[static_cast<std::size_t>(index)].id;
    slot.setTexture(texture(achievementIconKey(id, activeImage)));
    slot.enabled = true;
}

void AchievementScreen::placeLabel(int textId, float centreX)
{
    TextManager* texts = TextManager::getInstance();
    const float width = texts->getText(textId).getGlobalBounds().width;
    // Global width is in pixels: a 40 px label at scale 2 is 20 units wide, so centred on 246 it
    // starts at x 236.
    const float x = centreX - width / texts->scale.load() / 2.0f;
    const float y = kLabelBaseline - FontManager::getInstance()->defaultFontSize;
    texts->setTextPosition(textId, static_cast<int>(x), static_cast<int>(y));
}

void AchievementScreen::resetButtons()
{
    // The empty list lets refresh run without a backend; the board then has no placements, so the
    // loop below never reads achievementManager.
    static const std::vector<Achievement> noEntries;
    const std::vector<Achievement>& entries =
        achievementManager == nullptr ? noEntries : achievementManager->achievements;
    ProfileStats* profile = achievementManager == nullptr ? nullptr : achievementManager->getProfile();
    board.refresh(entries, profile == nullptr ? nullptr : &profile->unlockedAchievements());

    // leave() shows the Down image and the screen is kept between visits, so each entry puts the
    // Up image back.
    leaveButton.setTexture(texture("general/button_leave.png_Up"));
    setArrowAvailable(prevButton, board.previousAvailable, kLeftArrow);
    setArrowAvailable(nextButton, board.nextAvailable, kRightArrow);
    // Only this page's entries are moved; draw shows no others.
    for (const AchievementBoard::Placement& place : board.placements()) {
        achievementManager->achievements[place.index].setPosition(place.x, place.y);
    }
    placeLabel(mostRecentTextId, kMostRecentCentre);
    placeLabel(upcomingTextId, kUpcomingCentre);
    TextManager::getInstance()->getText(unlockedTextId).setString(board.countText());
    // The upcoming slot asks for the inactive icon, the most recent slot for the active one.
    showSlot(upcomingButton, board.upcomingIndex, false);
    showSlot(mostRecentButton, board.mostRecentIndex, true);
}

void AchievementScreen::showNextAchievementPage()
{
    if (board.turnToNextPage(entryCount())) {
        resetButtons();
    }
}

void AchievementScreen::showPrevAchievementPage()
{
    board.turnToPreviousPage();
    resetButtons();
}

void AchievementScreen::seekAchievementPage(int index)
{
    if (board.seekPageOf(index, entryCount())) {
        resetButtons();
    }
}

void AchievementScreen::draw(sf::RenderTarget& target)
{
    target.draw(background);
    target.draw(pagerPanel);
    nextButton.draw(target, nullptr);
    prevButton.draw(target, nullptr);
    target.draw(challengesPanel);
    target.draw(recentPanel);
    target.draw(unlockedPanel);
    target.draw(leavePanel);
    mostRecentButton.draw(target, nullptr);
    upcomingButton.draw(target, nullptr);
    leaveButton.draw(target, nullptr);

    // Texts are gathered and drawn in one call after every sprite, so labels, count and entry
    // texts sit on top.
    std::vector<int> textIds = {unlockedTextId, mostRecentTextId, upcomingTextId};
    for (const AchievementBoard::Placement& place : board.placements()) {
        if (achievementManager == nullptr || place.index >= achievementManager->achievements.size()) {
            continue;
        }
        const Achievement& entry = achievementManager->achievements[place.index];
        target.draw(entry.icon);
        // Bars appear only for entries with a target, and the fill is left out at zero progress.
        if (entry.target > 0) {
            target.draw(entry.barBack);
            if (entry.current > 0) {
                target.draw(entry.barFill);
            }
        }
        textIds.push_back(entry.titleTextId);
        textIds.push_back(entry.descriptionTextId);
    }
    TextManager::getInstance()->drawTexts(textIds, target, nullptr, nullptr);
}

bool AchievementScreen::handlePress(sf::Vector2f point)
{
    // The right arrow is tried first and the first hit wins, so one press fires at most one
    // button.
    Button* const order[] = {&nextButton, &prevButton, &upcomingButton, &mostRecentButton};
    for (Button* button : order) {
        if (button->isClicked(point.x, point.y)) {
            if (button->callback) {
                button->callback();
            }
            return true;
        }
    }
    return false;
}

StateScreen::EventOutcome AchievementScreen::handleEvent(const sf::Event& event, sf::Vector2f)
{
    if (event.type != sf::Event::MouseButtonPressed || event.mouseButton.button != sf::Mouse::Left) {
        return EventOutcome::Continue;
    }
    // The press's own position: a quick click need not follow a motion event.
    const sf::Vector2f point = pixelSpace.mapPixelToCoords(sf::Vector2i(event.mouseButton.x, event.mouseButton.y),
                                                           SharedViews::getInstance().mainView);
    // Leave is tested before the other buttons.
    if (leaveButton.isClicked(point.x, point.y)) {
        leave();
    } else {
        handlePress(point);
    }
    return EventOutcome::Continue;
}

void AchievementScreen::leave()
{
    AudioManager::getInstance()->playSound("deploy_leave_1.wav");
    leaveButton.setTexture(texture("general/button_leave.png_Down"));
    const AchievementsLeave where =
        achievementsLeaveFor(SettingsStore::activeReturnState());
    StateManager::getInstance()->setGameState(where.state, where.setup, where.hold);
}
