/*
 * Tests StateManager, with FakeAudio and FakeHooks recording what it asks of the audio and the
 * pause-menu hooks. setGameState stores a request and runs its audio and return-state effects at
 * once. endSwitchingStates, called once per frame, makes the last request current and logs it.
 * shouldSetup stays on until endSetup is called. The tests also check that the manager works with
 * nothing installed and that the singleton is built again after being deleted.
 */
#include "core/StateManager.h"

#include "core/StateAudio.h"
#include "core/StateHooks.h"
#include "platform/Folders.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

// Each override appends a readable string, so a test can compare the whole call sequence as one
// vector.
class FakeAudio : public StateAudio {
public:
    void playSpaceSounds() override { calls.push_back("playSpaceSounds"); }
    // A default ostringstream prints 5.0f as "5", which the expected strings rely on.
    void FadeoutAllMusic(float seconds) override
    {
        std::ostringstream call;
        call << "FadeoutAllMusic " << seconds;
        calls.push_back(call.str());
    }
    void removeAllMusic() override { calls.push_back("removeAllMusic"); }
    // The bool is streamed as 1 or 0, so a fading call shows " 1 " between the path and the
    // seconds.
    void playMusic(std::string path, bool fade, float seconds, float offset) override
    {
        std::ostringstream call;
        call << "playMusic " << path << " " << fade << " " << seconds << " " << offset;
        calls.push_back(call.str());
    }

    std::vector<std::string> calls;
};

// Holds the return state so a test can preset it and read it back, and counts how often the
// pause-menu highlights are cleared.
class FakeHooks : public StateHooks {
public:
    Qor::GameState getReturnState() const override { return returnState; }
    void setReturnState(Qor::GameState state) override { returnState = state; }
    void clearPauseMenuHighlights() override { ++highlightClears; }

    Qor::GameState returnState = Qor::MAIN_MENU;
    int highlightClears = 0;
};

// Builds the string FakeAudio records for a fading playMusic of a file under the asset folder's
// sounds/music. For example, music("MainMenu.ogg", 10, 0) ends in "MainMenu.ogg 1 10 0".
std::string music(const std::string& file, float seconds, float offset)
{
    std::ostringstream call;
    call << "playMusic " << Qor::getAssetFolder() << "sounds/music/" << file << " 1 " << seconds << " " << offset;
    return call.str();
}

class States : public ::testing::Test {
protected:
    void SetUp() override
    {
        states.setAudio(&audio);
        states.setHooks(&hooks);
    }

    // Makes `state` current as the next frame would, and forgets what that request did.
    void enter(Qor::GameState state)
    {
        // The second argument asks for setup and the third for the switching hold, as the flag
        // tests below show. Passing false for both means only the state and the log change.
        states.setGameState(state, false, false);
        states.endSwitchingStates();
        // Clearing the calls lets each case see only what its own request triggers.
        audio.calls.clear();
    }

    StateManager states;
    FakeAudio audio;
    FakeHooks hooks;
};

TEST_F(States, StartsWithNothingShownOrPending)
{
    EXPECT_EQ(states.getGameState(), Qor::NONE);
    EXPECT_FALSE(states.isSwitchingStates());
    EXPECT_FALSE(states.isSwitchingTimerNeeded());
    EXPECT_FALSE(states.shouldSetup());
    EXPECT_FALSE(states.shouldShowPopup());
}

TEST_F(States, ARequestBecomesCurrentAtTheNextFrame)
{
    enter(Qor::SECTOR);
    // The request leaves getGameState at SECTOR until the frame ends.
    states.setGameState(Qor::DEPLOY, true, false);
    EXPECT_EQ(states.getGameState(), Qor::SECTOR);
    EXPECT_TRUE(states.isSwitchingStates());
    EXPECT_TRUE(states.shouldSetup());

    states.endSwitchingStates();
    EXPECT_EQ(states.getGameState(), Qor::DEPLOY);
    EXPECT_FALSE(states.isSwitchingStates());
    EXPECT_TRUE(states.shouldSetup()); // until the setup has run
    states.endSetup();
    EXPECT_FALSE(states.shouldSetup());
}

TEST_F(States, EachRequestedSwitchIsLoggedOnceWhenItTakesEffect)
{
    LogCapture log;
    // A frame with no pending request logs nothing.
    states.endSwitchingStates(); // a frame without a request
    states.setGameState(Qor::OPTIONS, true, false);
    EXPECT_TRUE(log.lines().empty()) << "the switch takes effect at the next frame";
    states.endSwitchingStates();
    states.endSwitchingStates();
    // Two requests in one frame: only the one that becomes current is entered.
    states.setGameState(Qor::CREDITS, false, false);
    states.setGameState(Qor::MAIN_MENU, false, true);
    states.endSwitchingStates();
    // Requesting the current state again is a switch of its own.
    states.setGameState(Qor::MAIN_MENU, true, false);
    states.endSwitchingStates();
    // This second frame has no request, so only three lines are logged in all.
    states.endSwitchingStates();
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"Entering state OPTIONS", "Entering state MAIN_MENU",
                                                     "Entering state MAIN_MENU"}));
}

TEST_F(States, TheLoggedSwitchNamesTheStateAsTheGameDoes)
{
    const std::vector<std::pair<Qor::GameState, std::string>> cases = {
        {Qor::NONE, "NONE"},
        {Qor::SPLASH, "SPLASH"},
        {Qor::MAIN_MENU, "MAIN_MENU"},
        {Qor::SETUP, "SETUP"},
        {Qor::INTRO, "INTRO"},
        {Qor::SECTOR, "SECTOR"},
        {Qor::DEPLOY, "DEPLOY"},
        {Qor::MISSION, "MISSION"},
        {Qor::QUIT, "QUIT"},
        {Qor::OPTIONS, "OPTIONS"},
        {Qor::CREW_SCREEN, "CREW_SCREEN"},
        {Qor::CREW_CREATOR, "CREW_CREATOR"},
        {Qor::CREDITS, "CREDITS"},
        {Qor::GAME_OVER_CREW, "GAME_OVER_CREW"},
        {Qor::END_SCREEN, "END_SCREEN"},
        {Qor::ACHIEVEMENTS, "ACHIEVEMENTS"},
    };
    for (const auto& [state, name] : cases) {
        // A fresh capture per case holds only that case's line. Even the first case, NONE while
        // NONE is current, is logged as a switch.
        LogCapture log;
        states.setGameState(state, false, false);
        states.endSwitchingStates();
        EXPECT_EQ(log.lines(), std::vector<std::string>{"Entering state " + name});
    }
}

TEST_F(States, TheTitleMusicRestartsUnlessComingBackFromASideScreen)
{
    struct Case {
        Qor::GameState from;
        bool restarts;
    };
    const std::vector<Case> cases = {
        {Qor::NONE, true},     {Qor::SECTOR, true},       {Qor::MISSION, true},
        {Qor::CREDITS, true},  {Qor::SETUP, true},        {Qor::GAME_OVER_CREW, true},
        {Qor::OPTIONS, false}, {Qor::CREW_CREATOR, false}, {Qor::ACHIEVEMENTS, false},
    };
    // A restart removes all music, then plays the title track with a fade, 10 seconds, offset 0.
    const std::vector<std::string> restart = {"removeAllMusic", music("MainMenu.ogg", 10, 0)};
    for (const Case& c : cases) {
        enter(c.from);
        // The effects run inside setGameState itself, so the calls can be checked before any frame
        // ends.
        states.setGameState(Qor::MAIN_MENU, true, true);
        // Coming back from OPTIONS, CREW_CREATOR or ACHIEVEMENTS keeps the current music playing.
        EXPECT_EQ(audio.calls, c.restarts ? restart : std::vector<std::string>{}) << "from " << c.from;
    }
}

TEST_F(States, EnteringEffectsByRequestedState)
{
    struct Case {
        Qor::GameState state;
        std::vector<std::string> calls;
    };
    const std::vector<Case> cases = {
        {Qor::INTRO, {"playSpaceSounds"}},
        {Qor::SECTOR, {"playSpaceSounds"}},
        {Qor::CREDITS, {"FadeoutAllMusic 5", music("PROTOSYNTHESIS.ogg", 10, 70)}},
        {Qor::SETUP, {}},
        {Qor::DEPLOY, {}},
        {Qor::MISSION, {}},
        {Qor::QUIT, {}},
        {Qor::OPTIONS, {}},
        {Qor::CREW_SCREEN, {}},
        {Qor::CREW_CREATOR, {}},
        {Qor::GAME_OVER_CREW, {}},
        {Qor::END_SCREEN, {}},
        {Qor::ACHIEVEMENTS, {}},
    };
    for (const Case& c : cases) {
        // Every case starts from SECTOR, so requesting SECTOR still plays the space sounds. The
        // effects follow the requested state, not whether the state changes.
        enter(Qor::SECTOR);
        states.setGameState(c.state, true, false);
        EXPECT_EQ(audio.calls, c.calls) << "requesting " << c.state;
    }
}

TEST_F(States, TwoRequestsInOneFrameKeepTheSecondButBothEffects)
{
    enter(Qor::MISSION);
    states.setGameState(Qor::SECTOR, true, true);
    states.setGameState(Qor::MAIN_MENU, false, false);
    // Both requests' effects run in order: the space sounds for SECTOR, then the title music
    // restart for MAIN_MENU.
    EXPECT_EQ(audio.calls, (std::vector<std::string>{"playSpaceSounds", "removeAllMusic", music("MainMenu.ogg", 10, 0)}));
    // Both flags follow the second request, which passed false for each.
    EXPECT_FALSE(states.shouldSetup());
    EXPECT_FALSE(states.isSwitchingTimerNeeded());
    states.endSwitchingStates();
    EXPECT_EQ(states.getGameState(), Qor::MAIN_MENU);
}

TEST_F(States, TheHoldFlagBelongsToTheLastRequestOnly)
{
    states.setGameState(Qor::SETUP, true, true);
    EXPECT_TRUE(states.isSwitchingTimerNeeded());
    states.endSwitchingStates(); // the frame leaves the flag as it is
    EXPECT_TRUE(states.isSwitchingTimerNeeded());
    states.setGameState(Qor::INTRO, true, false);
    // A new request without the hold turns the flag off.
    EXPECT_FALSE(states.isSwitchingTimerNeeded());
}

TEST_F(States, RequestingTheCurrentStateRunsItsSetupAgain)
{
    enter(Qor::SECTOR);
    // Asking for the current state with setup turns shouldSetup back on after the frame.
    states.setGameState(Qor::SECTOR, true, false);
    states.endSwitchingStates();
    EXPECT_EQ(states.getGameState(), Qor::SECTOR);
    EXPECT_TRUE(states.shouldSetup());
}

TEST_F(States, SettingsAndAchievementsRememberWhereToReturn)
{
    struct Case {
        Qor::GameState from;
        Qor::GameState requested;
        Qor::GameState returnState;
    };
    // The return state before each request is MISSION, so a kept value is visible.
    const std::vector<Case> cases = {
        {Qor::MAIN_MENU, Qor::OPTIONS, Qor::MAIN_MENU},
        {Qor::SECTOR, Qor::OPTIONS, Qor::SECTOR},
        {Qor::CREW_SCREEN, Qor::ACHIEVEMENTS, Qor::CREW_SCREEN},
        {Qor::CREW_CREATOR, Qor::OPTIONS, Qor::CREW_CREATOR},
        // Opened over one another: the way back to where the player came from is kept.
        {Qor::OPTIONS, Qor::ACHIEVEMENTS, Qor::MISSION},
        {Qor::ACHIEVEMENTS, Qor::OPTIONS, Qor::MISSION},
        {Qor::ACHIEVEMENTS, Qor::ACHIEVEMENTS, Qor::MISSION},
        {Qor::OPTIONS, Qor::OPTIONS, Qor::MISSION},
    };
    for (const Case& c : cases) {
        enter(c.from);
        hooks.returnState = Qor::MISSION;
        // In these cases the current state is written as the return state unless the current state
        // is OPTIONS or ACHIEVEMENTS.
        states.setGameState(c.requested, true, false);
        EXPECT_EQ(hooks.returnState, c.returnState) << "from " << c.from << " to " << c.requested;
    }
}

TEST_F(States, PauseMenuOverTheMapThenSettingsThenAchievements)
{
    enter(Qor::SECTOR);
    states.setGameState(Qor::OPTIONS, true, false);
    states.endSwitchingStates();
    states.setGameState(Qor::ACHIEVEMENTS, true, false);
    states.endSwitchingStates();
    // The return state recorded when leaving SECTOR survives the hop from OPTIONS to ACHIEVEMENTS.
    EXPECT_EQ(hooks.getReturnState(), Qor::SECTOR);
}

TEST_F(States, ShowingThePauseMenuClearsItsHighlights)
{
    // The hook is called on showing only; hiding the popup leaves the count at 1.
    states.setShowingPopup(true);
    EXPECT_TRUE(states.shouldShowPopup());
    EXPECT_EQ(hooks.highlightClears, 1);
    states.setShowingPopup(false);
    EXPECT_FALSE(states.shouldShowPopup());
    EXPECT_EQ(hooks.highlightClears, 1);
}

TEST(StateManager, WorksWithNoAudioOrHooksInstalled)
{
    StateManager states;
    // With no audio or hooks set, the requests and the popup must still take effect.
    states.setGameState(Qor::CREDITS, true, true);
    states.setGameState(Qor::OPTIONS, true, true);
    states.setShowingPopup(true);
    states.endSwitchingStates();
    EXPECT_EQ(states.getGameState(), Qor::OPTIONS);
    EXPECT_TRUE(states.shouldShowPopup());
}

TEST(StateManager, TheSingletonIsMadeOnceAndForgottenWhenDeleted)
{
    StateManager* first = StateManager::getInstance();
    EXPECT_EQ(StateManager::getInstance(), first);
    // A pending QUIT request is left on the first instance. After deletion, getInstance builds a
    // new manager with no switch pending.
    first->setGameState(Qor::QUIT, false, false);
    delete first;
    StateManager* second = StateManager::getInstance();
    EXPECT_FALSE(second->isSwitchingStates());
    // Deleting the second instance means a later getInstance call starts from a new manager as
    // well.
    delete second;
}

} // namespace
