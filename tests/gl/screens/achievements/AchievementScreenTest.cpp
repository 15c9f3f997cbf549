// The achievements screen as the player meets it: opened from the title menu or from the pause
// menu over the map, paged with the arrows and the two slots, left back to where it was opened
// from, and reopened on the page it was left on. Also keeps a frame of a page with unlocked
// entries and entries under way.
#include "support/AchievementFakes.h"
#include "support/MenuScreenFixture.h"

#include "achievements/VoidAchievementManager.h"
#include "app/GameStateHooks.h"
#include "core/TimerManager.h"
#include "presentation/resources/FontManager.h"
#include "presentation/resources/TextureManager.h"
#include "presentation/text/TextManager.h"
#include "screens/achievements/AchievementScreen.h"
#include "screens/pause/PauseSaveRule.h"
#include "screens/settings/OptionsMenu.h"

#include <SFML/Window/Event.hpp>
#include <SFML/Window/Mouse.hpp>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using menus_test::MenuScreenTest;
using menus_test::Rgb;
using menus_test::rgbAt;

// This is the tint a disabled arrow wears; an enabled arrow goes back to White.
const sf::Color kGrey(128, 128, 128, 255);

// Texture keys carry a state suffix such as _Up or _DOWN. Each key maps to its own texture in the
// manager.
sf::Texture* texture(const std::string& key)
{
    return TextureManager::getInstance()->getTexture(key);
}

// Compares texture pointers, so a button shows a key only if its sprite holds the very texture the
// manager returns for that key.
bool shows(const Button& button, const std::string& key)
{
    return button.getSprite().getTexture() == texture(key);
}

class AchievementScreenTest : public MenuScreenTest {
protected:
    void SetUp() override
    {
        // The timer singleton is dropped so that restore timers from an earlier test cannot fire
        // here. The backend gets its achievements and profile before the screen is built and
        // handed the backend.
        MenuScreenTest::SetUp();
        TimerManager::deleteInstance();
        backend.setupAchievements();
        backend.setProfile(&profile);
        screen = std::make_unique<AchievementScreen>(target);
        screen->setAchievementManager(&backend);
        // The hooks are a member of this fixture, so they are installed last and cleared first in
        // TearDown. That keeps the StateManager from holding a pointer to a destroyed object.
        StateManager::getInstance()->setHooks(&hooks);
    }

    void TearDown() override
    {
        StateManager::getInstance()->setHooks(nullptr);
        // The screen goes before the base fixture tears down the target it was built with.
        screen.reset();
        MenuScreenTest::TearDown();
    }

    // Makes `state` current, then opens the screen as the title's (setup, hold) or the pause
    // menu's (setup, no hold) deeds button does.
    void openFrom(Qor::GameState state, bool hold)
    {
        StateManager* states = StateManager::getInstance();
        // Makes the state current with no switch pending, so the next request is the only one that
        // takeRequestedState sees.
        states->setGameState(state, false, false);
        states->endSwitchingStates();
        // The second flag asks for setup and the third is the hold. The assertions check that the
        // request was recorded and flagged for setup before enter runs, and endSetup clears that
        // flag.
        states->setGameState(Qor::ACHIEVEMENTS, true, hold);
        ASSERT_EQ(takeRequestedState(), Qor::ACHIEVEMENTS);
        ASSERT_TRUE(states->shouldSetup());
        screen->enter();
        states->endSetup();
    }

    // A left press (or another button) at a logical point, as the window reports it in pixels.
    void press(sf::Vector2f point, sf::Mouse::Button button = sf::Mouse::Left)
    {
        sf::Event event;
        event.type = sf::Event::MouseButtonPressed;
        event.mouseButton.button = button;
        // The event carries window pixels, mapped through the main view, while handleEvent also
        // receives the logical point. A press must never end the screen's event handling, so
        // Continue is expected every time.
        const sf::Vector2i pixel = target.mapCoordsToPixel(point, SharedViews::getInstance().mainView);
        event.mouseButton.x = pixel.x;
        event.mouseButton.y = pixel.y;
        EXPECT_EQ(screen->handleEvent(event, point), StateScreen::EventOutcome::Continue);
    }

    static sf::Vector2f centreOf(const Button& button)
    {
        // Per the comment, the width and height fields hold right and bottom, so each half-sum is
        // the midpoint. For example, left 10 and right 60 give 35.
        const sf::FloatRect box = button.getbBox(); // left, top, right, bottom
        return {(box.left + box.width) / 2.0f, (box.top + box.height) / 2.0f};
    }

    void afterMilliseconds(int ms)
    {
        // The fake clock moves first, so the timers that fall due within that span fire during
        // updateTimers.
        clock.advanceMilliseconds(ms);
        TimerManager::getInstance()->updateTimers();
    }

    // Whether the pause menu opened now over the screen would let Save write, with a voyage loaded.
    static bool pauseSaveOffered()
    {
        // Mirrors what the pause menu would check with a voyage loaded: the current state comes
        // from the StateManager and the way back comes from the OptionsMenu.
        PauseSaveContext context;
        context.gameInProgress = true;
        context.state = static_cast<Qor::GameState>(StateManager::getInstance()->getGameState());
        context.returnState = static_cast<Qor::GameState>(OptionsMenu::getInstance()->returnState);
        return isPauseSaveAvailable(context);
    }

    // Reads the label straight from the text registry by the screen's id.
    std::string countText() { return TextManager::getInstance()->getText(screen->unlockedTextId).getString(); }

    VoidAchievementManager backend;
    FakeUnlockedList profile;
    GameStateHooks hooks;
    std::unique_ptr<AchievementScreen> screen;
};

TEST_F(AchievementScreenTest, OpenedFromTheTitleLeavesToTheTitleWithSetup)
{
    // Before entry the label still has its built format, "0/0". Entering refreshes it from the
    // backend's 21 achievements.
    EXPECT_EQ(countText(), "Unlocked: 0/0");
    openFrom(Qor::MAIN_MENU, true);
    EXPECT_EQ(OptionsMenu::getInstance()->returnState, Qor::MAIN_MENU);
    EXPECT_EQ(countText(), "Unlocked: 0 / 21");
    // With MAIN_MENU as the way back, the pause rule offers no Save.
    EXPECT_FALSE(pauseSaveOffered()) << "no voyage runs under a screen opened from the title";

    // The leave press shows its Down image, starts the switch timer and asks for the title with
    // setup, because the title opened the screen with hold set.
    press(centreOf(screen->leaveButton));
    EXPECT_TRUE(shows(screen->leaveButton, "general/button_leave.png_Down"));
    StateManager* states = StateManager::getInstance();
    EXPECT_TRUE(states->isSwitchingTimerNeeded());
    EXPECT_EQ(takeRequestedState(), Qor::MAIN_MENU);
    EXPECT_TRUE(states->shouldSetup());
}

TEST_F(AchievementScreenTest, OpenedFromThePauseMenuOverTheMapLeavesToTheMapAsItWas)
{
    // Opened from the pause menu without hold, the screen returns to SECTOR without setup, so the
    // map is not rebuilt.
    openFrom(Qor::SECTOR, false);
    EXPECT_EQ(OptionsMenu::getInstance()->returnState, Qor::SECTOR);
    EXPECT_TRUE(pauseSaveOffered());
    press(centreOf(screen->leaveButton));
    StateManager* states = StateManager::getInstance();
    EXPECT_TRUE(states->isSwitchingTimerNeeded());
    EXPECT_EQ(takeRequestedState(), Qor::SECTOR);
    EXPECT_FALSE(states->shouldSetup());

    openFrom(Qor::SECTOR, false);
    // Leaving left the leave button on its Down image. Entering again sets it back to Up.
    EXPECT_TRUE(shows(screen->leaveButton, "general/button_leave.png_Up")) << "the next entry restores it";
}

TEST_F(AchievementScreenTest, DeedsPressedAgainOverTheScreenKeepsTheWayBack)
{
    openFrom(Qor::SECTOR, false);
    // Re-entering the screen from itself must keep SECTOR as the way back. If ACHIEVEMENTS
    // replaced it, the leave button would lead back into this screen.
    StateManager::getInstance()->setGameState(Qor::ACHIEVEMENTS, true, false); // pause menu over this screen
    ASSERT_EQ(takeRequestedState(), Qor::ACHIEVEMENTS);
    screen->enter();
    EXPECT_EQ(OptionsMenu::getInstance()->returnState, Qor::SECTOR);
    press(centreOf(screen->leaveButton));
    EXPECT_EQ(takeRequestedState(), Qor::SECTOR);
}

TEST_F(AchievementScreenTest, OnlyALeftPressCounts)
{
    openFrom(Qor::MAIN_MENU, true);
    // Right and middle presses on live buttons do nothing.
    press(centreOf(screen->leaveButton), sf::Mouse::Right);
    press(centreOf(screen->nextButton), sf::Mouse::Middle);
    sf::Event release;
    release.type = sf::Event::MouseButtonReleased;
    // The release at pixel (1180, 560) is logical (590, 280), since the frame has 2 pixels per
    // unit; a release is ignored as well. A result of -1 from takeRequestedState means no state
    // was requested.
    release.mouseButton = {sf::Mouse::Left, 1180, 560};
    screen->handleEvent(release, {590.0f, 280.0f});
    EXPECT_EQ(takeRequestedState(), -1);
    EXPECT_EQ(screen->getBoard().pageStart, 0u);
}

TEST_F(AchievementScreenTest, ArrowsTurnThePagesAndRestoreTheirImages)
{
    openFrom(Qor::MAIN_MENU, true);
    // On the first page the previous arrow is greyed and disabled, and it shows its DOWN image.
    EXPECT_FALSE(screen->prevButton.enabled);
    EXPECT_EQ(screen->prevButton.getSprite().getColor(), kGrey);
    EXPECT_TRUE(shows(screen->prevButton, "crewselection_screen/button_arrow_left.png_DOWN"));
    EXPECT_TRUE(screen->nextButton.enabled);

    // Pages hold 6 entries, so they start at 0, 6, 12 and 18. With 21 entries the last page starts
    // at 18 and holds 3.
    press(centreOf(screen->nextButton));
    EXPECT_EQ(screen->getBoard().pageStart, 6u);
    EXPECT_TRUE(shows(screen->nextButton, "crewselection_screen/button_arrow_right.png_DOWN"));
    EXPECT_TRUE(screen->prevButton.enabled);
    EXPECT_TRUE(shows(screen->prevButton, "crewselection_screen/button_arrow_left.png_UP"));
    // The pressed image stays through 500 ms and reverts at 501.
    afterMilliseconds(500);
    EXPECT_TRUE(shows(screen->nextButton, "crewselection_screen/button_arrow_right.png_DOWN"));
    afterMilliseconds(1);
    EXPECT_TRUE(shows(screen->nextButton, "crewselection_screen/button_arrow_right.png_UP"));

    press(centreOf(screen->nextButton));
    press(centreOf(screen->nextButton));
    EXPECT_EQ(screen->getBoard().pageStart, 18u);
    EXPECT_FALSE(screen->nextButton.enabled);
    EXPECT_EQ(screen->nextButton.getSprite().getColor(), kGrey);
    // The press that disabled the arrow schedules no restore, so no timer is left pending and the
    // DOWN image stays.
    afterMilliseconds(600);
    EXPECT_TRUE(shows(screen->nextButton, "crewselection_screen/button_arrow_right.png_DOWN"))
        << "no restore on an arrow the turn disabled";
    EXPECT_EQ(TimerManager::getInstance()->pendingCount(), 0u);

    press(centreOf(screen->nextButton));
    EXPECT_EQ(screen->getBoard().pageStart, 18u) << "a disabled arrow takes no press";
    press(centreOf(screen->prevButton));
    // Going back from 18 to 12 re-enables the next arrow and clears its grey tint to White.
    EXPECT_EQ(screen->getBoard().pageStart, 12u);
    EXPECT_TRUE(screen->nextButton.enabled);
    EXPECT_EQ(screen->nextButton.getSprite().getColor(), sf::Color::White);
}

TEST_F(AchievementScreenTest, ReopensOnThePageItWasLeftOn)
{
    openFrom(Qor::MAIN_MENU, true);
    press(centreOf(screen->nextButton));
    press(centreOf(screen->nextButton));
    press(centreOf(screen->leaveButton));
    EXPECT_EQ(takeRequestedState(), Qor::MAIN_MENU);

    openFrom(Qor::MAIN_MENU, true);
    // The page survives leaving and entering again. Entry 12 is laid out at (37, 33), the first
    // slot of that page.
    EXPECT_EQ(screen->getBoard().pageStart, 12u);
    EXPECT_TRUE(screen->prevButton.enabled);
    EXPECT_EQ(backend.achievements[12].position, sf::Vector2f(37.0f, 33.0f));
}

TEST_F(AchievementScreenTest, SlotsShowTheirEntriesAndTurnToTheirPages)
{
    openFrom(Qor::MAIN_MENU, true);
    // With nothing unlocked, the most recent slot is disabled and shows the empty image, so
    // pressing it leaves the page unchanged.
    EXPECT_FALSE(screen->mostRecentButton.enabled);
    EXPECT_TRUE(shows(screen->mostRecentButton, "achievements_screen/empty_achievement.png"));
    press(centreOf(screen->mostRecentButton));
    EXPECT_EQ(screen->getBoard().pageStart, 0u);

    EXPECT_TRUE(shows(screen->upcomingButton, "achievements_screen/achievement_images/space_jumper_inactive.png"));
    // Progress and the profile's unlocked list are set on the backend. The slots pick them up only
    // on the next entry, which is why the screen is opened again.
    backend.checkUnlockedMementos(4); // 80 %
    profile.ids = {"add_darud"};
    backend.LoadRemoteAchievements();
    openFrom(Qor::MAIN_MENU, true);
    EXPECT_TRUE(
        shows(screen->upcomingButton, "achievements_screen/achievement_images/memento_collector1_inactive.png"));
    EXPECT_TRUE(shows(screen->mostRecentButton, "achievements_screen/achievement_images/add_darud.png"));

    press(centreOf(screen->upcomingButton));
    // Each slot turns to the page holding its entry: the upcoming one lies on the page starting at
    // 12 and the most recent one on the page starting at 18.
    EXPECT_EQ(screen->getBoard().pageStart, 12u);
    press(centreOf(screen->mostRecentButton));
    EXPECT_EQ(screen->getBoard().pageStart, 18u);
    EXPECT_EQ(countText(), "Unlocked: 1 / 21");
}

TEST_F(AchievementScreenTest, LabelsStandCentredOverTheirSlots)
{
    openFrom(Qor::MAIN_MENU, true);
    TextManager* texts = TextManager::getInstance();
    // Text positions are in scaled units, so dividing by the scale gives logical ones. Both labels
    // sit at y 277, centred within 1 unit on x 246 and x 314.
    const float scale = texts->scale.load();
    for (const auto& [id, centre] : {std::pair{screen->mostRecentTextId, 246.0f}, {screen->upcomingTextId, 314.0f}}) {
        const sf::FloatRect bounds = texts->getText(id).getGlobalBounds();
        EXPECT_NEAR(texts->getText(id).getPosition().y / scale, 277.0f, 0.01f);
        EXPECT_NEAR((texts->getText(id).getPosition().x + bounds.width / 2.0f) / scale, centre, 1.0f);
    }
}

TEST_F(AchievementScreenTest, PageWithUnlockedAndUnderWayEntries)
{
    // Progress is fed in before the first entry, so the page is built with it.
    backend.checkPlanets(7);            // space_explorer 7 of 13
    backend.checkFood(600);             // food_glutton unlocked
    backend.checkUnlockedMementos(5);   // memento_collector1 unlocked, memento_collector2 5 of 51
    backend.checkUnlockedResearch({"dovir_blackhole_research_0", "dovir_neutronstar_research_0",
                                   "dovir_transsolarobject_research_2"}); // researcher2 3 of 11
    // Three entries end up unlocked: food_glutton and researcher1 from the profile, and
    // memento_collector1 from the mementos, which matches the count checked below.
    profile.ids = {"food_glutton", "researcher1"};
    backend.LoadRemoteAchievements();
    openFrom(Qor::MAIN_MENU, true);
    press(centreOf(screen->nextButton));
    press(centreOf(screen->nextButton));
    ASSERT_EQ(screen->getBoard().pageStart, 12u);
    // The wait of 501 ms lets the next arrow return to UP before the frame is kept, so the capture
    // does not show a pressed arrow.
    afterMilliseconds(501);
    ASSERT_TRUE(shows(screen->nextButton, "crewselection_screen/button_arrow_right.png_UP"));

    target.clear();
    screen->draw(target);
    const sf::Image frame = keepFrame("achievements_page_under_way");

    EXPECT_EQ(countText(), "Unlocked: 3 / 21");
    // Bars start 80 right of the icon and 46 below it; the frame has 2 pixels per unit.
    const auto at = [&](float x, float y) { return rgbAt(frame, static_cast<unsigned>(x * 2), static_cast<unsigned>(y * 2)); };
    // Entries stand in columns at x 37 and 327 and rows at y 33 and 102. Sample points 50 and 150
    // along the bar fall on either side of the 100 filled units.
    const Rgb explorerFill = at(37 + 80 + 50, 33 + 46);   // 7 of 13: 100 units filled
    const Rgb explorerBack = at(37 + 80 + 150, 33 + 46);
    const Rgb gluttonFill = at(37 + 80 + 180, 102 + 46);  // full
    // At 100 units along, this point lies well past the 18 filled units, so it reads the bar's
    // background.
    const Rgb collectorBack = at(327 + 80 + 100, 33 + 46); // 5 of 51: 18 units filled
    // A filled bar reads pure green (0, 255) and an empty stretch reads 15 in red and green.
    EXPECT_EQ(explorerFill.g, 255);
    EXPECT_EQ(explorerFill.r, 0);
    EXPECT_EQ(explorerBack.r, 15);
    EXPECT_EQ(explorerBack.g, 15);
    EXPECT_EQ(gluttonFill.g, 255);
    EXPECT_EQ(collectorBack.g, 15);
    EXPECT_TRUE(shows(screen->mostRecentButton, "achievements_screen/achievement_images/researcher1.png"));
}

} // namespace
