// A deed earned in play, as the player meets it: the voyage's last mission is won by picking its
// winning answer, its script asks for the ending's deed, the deed shows at once, the profile is
// written when the game-over crew screen comes up, and after the game is started again from
// what is on disk the title's Deeds button shows the deed unlocked and most recent. A picture of
// that page stays in the build folder ("screenshots/deeds/earned.png") for a look by eye.
#include "support/ButtonPoints.h"
#include "support/GameFrames.h"
#include "support/GameScreenFixture.h"

#include "missions/Mission.h"
#include "missions/MissionManager.h"
#include "platform/Folders.h"
#include "presentation/resources/TextureManager.h"
#include "presentation/text/TextManager.h"
#include "screens/achievements/AchievementScreen.h"
#include "screens/mission/MissionState.h"
#include "voyage/Voyage.h"

#include <json/json.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

namespace {

const std::string kDeed = "victory_drake1";

class DeedsEarnedTest : public GameScreenTest {
protected:
    void TearDown() override
    {
        GameScreenTest::TearDown();
        std::error_code ignored;
        std::filesystem::remove_all(Qor::getAssetFolder() + scriptFolder(), ignored);
    }

    // The game runs only scripts inside its asset folder's "missions/": the fixture goes into a
    // folder of this test program's own there.
    static std::string scriptFolder() { return "missions/deeds-fixtures-" + std::to_string(::getpid()) + "/"; }

    void enterMission(const std::string& script)
    {
        std::filesystem::create_directories(Qor::getAssetFolder() + scriptFolder());
        std::filesystem::copy_file(fixtures() + "missions/" + script, Qor::getAssetFolder() + scriptFolder() + script,
                                   std::filesystem::copy_options::overwrite_existing);
        mission.details["Name"] = "Twilight Line";
        mission.details["Mission Type"] = "story";
        mission.details["Lua file"] = scriptFolder() + script;
        game->getVoyage().startMission(&mission);
        enter(Qor::MISSION);
    }

    // The game as the program starts it again: a new backend, a new game, the profile read from
    // the user folder.
    void restart()
    {
        StateManager::getInstance()->setShowingPopup(false);
        WindowScreenManager::getInstance()->deleteWindowScreen();
        game.reset();
        CharacterManager::destroyInstance();
        restartedAchievements = std::make_unique<VoidAchievementManager>();
        game = std::make_unique<Game>(*restartedAchievements);
        game->setFrameLimit(0); // frames follow the test's clock, not the wall's
        game->SetupWindow(sf::Style::Titlebar | sf::Style::Resize | sf::Style::Close, 1280, 720);
        game->ResizeWindow();
        game->readProfile();
    }

    static Json::Value storedProfile()
    {
        std::ifstream in(Qor::getSaveFolder() + "playerSave.json", std::ios::binary);
        Json::Value root;
        Json::Reader reader;
        EXPECT_TRUE(reader.parse(in, root));
        return root;
    }

    static int entryIndex(const AchievementManager& backend, const std::string& id)
    {
        const auto& entries = backend.achievements;
        const auto found =
            std::find_if(entries.begin(), entries.end(), [&](const Achievement& entry) { return entry.id == id; });
        return found == entries.end() ? -1 : static_cast<int>(found - entries.begin());
    }

    Mission mission;
    // Declared after the game's fixture members: the game of the second start is let go in
    // TearDown, while this backend still exists.
    std::unique_ptr<VoidAchievementManager> restartedAchievements;
};

TEST_F(DeedsEarnedTest, AWonEndingLeavesItsDeedUnlockedOnTheDeedsScreenAfterARestart)
{
    enlist({"mira", "oren", "kesh"});
    for (int i = 0; i < 3; ++i) {
        CharacterManager::getInstance()->setDeploy(i);
    }
    game->beginVoyage();
    enterMission("final_choice.lua");
    MissionManager& missions = game->getVoyage().getMissionManager();
    ASSERT_TRUE(framesUntil([this] { frame(); }, [&] { return !missions.transcript().visibleChoiceSets().empty() && missions.transcript().visibleChoiceSets()[0].shown; }, kDrawnFramePeriod));
    pressKey(*game, sf::Keyboard::Num2); // hold the course
    ASSERT_TRUE(framesUntil([this] { frame(); }, [&] { return missions.isLeaveEnabled() && game->getVoyage().getLuaManager().scriptEnded(); }, kDrawnFramePeriod));
    ASSERT_TRUE(missions.gameOver.load());
    ASSERT_FALSE(missions.gameLost);
    frame(); // what the script asked for on its thread is carried out at the main thread's step

    const int deed = entryIndex(achievements, kDeed);
    ASSERT_GE(deed, 0);
    EXPECT_TRUE(achievements.achievements[deed].unlocked) << "the deed shows as soon as the script earns it";

    const sf::Vector2f leave = centreOf(game->getMissions().getScreen().hud().leaveButton);
    moveTo(leave);
    tap(leave);
    frames(4);
    StateManager::getInstance()->endSwitchingStates();
    frame();
    ASSERT_EQ(state(), Qor::GAME_OVER_CREW);
    const Json::Value listed = storedProfile()["unlockedAchievements"];
    int copies = 0;
    for (const Json::Value& id : listed) {
        copies += id.asString() == kDeed ? 1 : 0;
    }
    EXPECT_EQ(copies, 1) << "written once with the profile the game-over screen saves";

    restart();
    enter(Qor::MAIN_MENU);
    const sf::Vector2f deedsButton = centreOf(game->titleMenu.deedsButton);
    moveTo(deedsButton);
    tap(deedsButton);
    frames(2);
    // The title holds its pressed button a moment before the switch; the hold is the frame loop's.
    if (StateManager::getInstance()->isSwitchingStates()) {
        StateManager::getInstance()->endSwitchingStates();
        frame();
    }
    ASSERT_EQ(state(), Qor::ACHIEVEMENTS);
    const AchievementScreen& deeds = game->getAchievementScreen();
    const AchievementManager& backend = *restartedAchievements;
    ASSERT_EQ(entryIndex(backend, kDeed), deed);
    EXPECT_TRUE(backend.achievements[deed].unlocked);
    EXPECT_EQ(deeds.getBoard().mostRecentIndex, deed);
    EXPECT_EQ(deeds.mostRecentButton.getSprite().getTexture(),
              TextureManager::getInstance()->getTexture(backend.achievements[deed].activeIconKey()))
        << "the Most recent slot shows the deed's own picture";
    const int unlocked = static_cast<int>(std::count_if(backend.achievements.begin(), backend.achievements.end(),
                                                        [](const Achievement& entry) { return entry.unlocked; }));
    EXPECT_GE(unlocked, 1);
    EXPECT_EQ(TextManager::getInstance()->getText(deeds.unlockedTextId).getString().toAnsiString(),
              "Unlocked: " + std::to_string(unlocked) + " / 21");
    keepScreenshot("deeds", "earned");
}

} // namespace
