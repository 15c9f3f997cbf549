// The crew screen inside the real game: a member picked out with a click, its mementos paged
// with the arrows, empty space clearing the choice, and both ways out (back to the map with the
// voyage saved; after a game over to the credits with only the profile written). Pictures of
// both screens are kept for every shipped font.
#include "crew/Memento.h"
#include "missions/MissionManager.h"
#include "platform/DirectoryListing.h"
#include "platform/Folders.h"
#include "screens/crew/CrewState.h"
#include "voyage/Voyage.h"
#include "settings/FontEntries.h"
#include "support/ButtonPoints.h"
#include "support/GameScreenFixture.h"

namespace {

class CrewScreenFlowTest : public GameScreenTest {
protected:
    void SetUp() override
    {
        GameScreenTest::SetUp();
        enlist({"mira", "oren", "kesh", "ilse", "tobin"});
        CharacterManager& crew = *CharacterManager::getInstance();
        // Mira has seen much: 45 mementos, three pages.
        Character& mira = crew.crewRoster[0];
        const std::size_t own = mira.mementos.size();
        while (mira.mementos.size() < 45) {
            mira.mementos.push_back(mira.mementos[mira.mementos.size() % own]);
        }
        mira.unseenMementos = true;
        // Tobin did not come back from the last landing.
        Character tobin = crew.crewRoster[4];
        tobin.dead = true;
        crew.crewRoster.take(4);
        crew.deadCrew.add(tobin);
    }

    CrewState& crewState(Qor::GameState which)
    {
        return dynamic_cast<CrewState&>(*game->getScreenTable().screenFor(which));
    }
    Character& member(int index) { return CharacterManager::getInstance()->crewRoster[static_cast<std::size_t>(index)]; }
    sf::Vector2f cardPoint(const Character& card) { return card.position + card.pictureSize / 2.0f; }
};

TEST_F(CrewScreenFlowTest, PagingAMembersMementosAndLeavingForTheMapWithASave)
{
    game->beginVoyage();
    enter(Qor::CREW_SCREEN);
    ASSERT_EQ(state(), Qor::CREW_SCREEN);
    CrewScreen& screen = crewState(Qor::CREW_SCREEN).getScreen();
    EXPECT_FALSE(screen.nextMementoButton.enabled);
    EXPECT_FALSE(screen.prevMementoButton.enabled);

    tap(cardPoint(member(0)));
    frame();
    ASSERT_EQ(screen.getSelection().selected(), &member(0));
    EXPECT_FALSE(member(0).unseenMementos); // looked at now
    EXPECT_TRUE(screen.nextMementoButton.enabled);
    EXPECT_FALSE(screen.prevMementoButton.enabled);

    tap(centreOf(screen.nextMementoButton));
    frame();
    tap(centreOf(screen.nextMementoButton));
    frame();
    EXPECT_EQ(screen.getSelection().mementoPages().currentPage(), 2);
    EXPECT_FALSE(screen.nextMementoButton.enabled);
    tap(centreOf(screen.nextMementoButton)); // shut at the last page: a press on it selects nothing else
    frame();
    EXPECT_EQ(screen.getSelection().mementoPages().currentPage(), 2);
    EXPECT_EQ(screen.getSelection().selected(), &member(0));
    tap(centreOf(screen.prevMementoButton));
    frames(6); // the arrow comes up again after half a second
    EXPECT_EQ(screen.getSelection().mementoPages().currentPage(), 1);
    EXPECT_TRUE(screen.nextMementoButton.enabled);

    // A dead member is picked out like a living one; then empty space clears the choice.
    Character& tobin = CharacterManager::getInstance()->deadCrew[0];
    tap(cardPoint(tobin));
    frame();
    EXPECT_EQ(screen.getSelection().selected(), &tobin);
    EXPECT_EQ(screen.getSelection().mementoPages().currentPage(), 0);
    tap({250, 330});
    frame();
    EXPECT_EQ(screen.getSelection().selected(), nullptr);
    EXPECT_FALSE(screen.nextMementoButton.enabled);

    tap(centreOf(screen.leaveButton));
    frames(4);
    EXPECT_EQ(state(), Qor::SECTOR);
    EXPECT_TRUE(std::filesystem::exists(Qor::getSaveFolder() + "sessionSave.json"));
    EXPECT_TRUE(std::filesystem::exists(Qor::getSaveFolder() + "playerSave.json"));
}

TEST_F(CrewScreenFlowTest, AfterAGameOverLeavingGoesToTheCreditsOrTheEndingKeepingOnlyTheProfile)
{
    for (const bool ending : {false, true}) {
        SCOPED_TRACE(ending ? "with an ending picture" : "without");
        std::filesystem::remove_all(Qor::getSaveFolder());
        game->getVoyage().getMissionManager().hasEndScreen = ending;
        game->endVoyage();
        enter(Qor::GAME_OVER_CREW);
        ASSERT_EQ(state(), Qor::GAME_OVER_CREW);
        EXPECT_TRUE(std::filesystem::exists(Qor::getSaveFolder() + "playerSave.json")) << "written on entry";
        std::filesystem::remove(Qor::getSaveFolder() + "playerSave.json");
        CrewScreen& screen = crewState(Qor::GAME_OVER_CREW).getScreen();
        tap(centreOf(screen.leaveButton));
        frames(4);
        EXPECT_EQ(state(), ending ? Qor::END_SCREEN : Qor::CREDITS);
        EXPECT_TRUE(std::filesystem::exists(Qor::getSaveFolder() + "playerSave.json"));
        EXPECT_FALSE(std::filesystem::exists(Qor::getSaveFolder() + "sessionSave.json"));
    }
}

// Like its sibling screens, the crew screen names itself in the tab at the top, the title whole
// inside the tab's picture.
void expectTitleInItsTab(const CrewScreen& screen)
{
    const sf::FloatRect title = screen.titleTab.titleBox();
    const sf::FloatRect tab = screen.titleTab.borderBox();
    EXPECT_GT(title.width, 20.0f) << "the title is drawn";
    EXPECT_GT(tab.width, title.width);
    EXPECT_TRUE(title.left >= tab.left && title.top >= tab.top && title.left + title.width <= tab.left + tab.width
                && title.top + title.height <= tab.top + tab.height)
        << "title " << title.left << "," << title.top << " " << title.width << "x" << title.height;
}

TEST_F(CrewScreenFlowTest, BothCrewScreensInEveryFont)
{
    const std::vector<std::string> fonts = FontEntries::entriesFor(Qor::getFontFiles(Qor::getAssetFolder() + "fonts/"));
    ASSERT_GE(fonts.size(), 4u);
    for (const std::string& font : fonts) {
        SCOPED_TRACE(font);
        OptionsMenu::getInstance()->onFontChosen(font);
        game->beginVoyage();
        enter(Qor::CREW_SCREEN);
        tap(cardPoint(member(0)));
        frame();
        moveTo({459 + 41 + 16, 64 + 16}); // over the second memento: its description shows
        frame();
        EXPECT_EQ(crewState(Qor::CREW_SCREEN).getScreen().getSelection().mementoPages().hovered(), 1);
        keepScreenshot("deploy", "crew-screen-" + font);
        expectTitleInItsTab(crewState(Qor::CREW_SCREEN).getScreen());

        game->endVoyage();
        enter(Qor::GAME_OVER_CREW);
        tap(cardPoint(CharacterManager::getInstance()->deadCrew[0]));
        frame();
        keepScreenshot("deploy", "game-over-crew-" + font);
        expectTitleInItsTab(crewState(Qor::GAME_OVER_CREW).getScreen());
    }
    OptionsMenu::getInstance()->onFontChosen(fonts.front());
}

} // namespace
