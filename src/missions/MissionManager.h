#pragma once

#include "missions/BaseMissionManager.h"
#include "missions/MissionCrew.h"
#include "missions/MissionText.h"
#include "missions/MissionTranscript.h"
#include "missions/ScriptHandOver.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class MissionAchievements;
class MissionProfile;
class ShipForScripts;
class WorldMutex;

// The mission manager: the start and end of missions, the script API's mission calls (those
// about the voyage's missions as a whole answered by its campaign), and the main thread's half
// of a mission's end (deaths carried out when their line is out, the mission closed with its
// closing line). The text itself, as the player reads it, is the transcript's.
//
// Threads: the script-facing members run on the script thread inside a bound call (world mutex
// held). Lines and choice sets go to the main thread as plain records through the hand-over;
// `deployed`, `endMarker` and each set's answer are atomics. The main-thread members (frame,
// leave, start, deploy, clear) take the world mutex themselves (it is recursive, so
// the app may already hold it) and never wait for the script.
class MissionManager : public BaseMissionManager {
public:
    // The death text of a lost game.
    static constexpr const char* lostGameDeath =
        "Their remains may be found in the future, but your memory of <charName> ends along with the mission.";

    // The campaign is the voyage's; the manager plays its missions one at a time.
    MissionManager(MissionCampaign& campaign, MissionAchievements& achievements, MissionCrew& crew,
                   MissionProfile& profile, ShipForScripts& ship, WorldMutex* worldMutex = nullptr,
                   HandOverLock* handOverLock = nullptr);

    // The interface's slots (script thread unless noted).
    void addQuestItem(const std::string& name) override;
    void removeQuestItem(const std::string& name) override;
    bool hasQuestItem(const std::string& name) override;
    void addMessage(const std::string& text, bool header) override;
    void addLuaMessage(const std::string& text) override;
    void addHeader(const std::string& text) override;
    int getChoiceResponse(int index) override;
    void buildChoice(const std::string& text) override;
    void buildLockedChoice(const std::string& text) override;
    void finalizeChoice() override;
    void rechoice(int index) override;
    void addChoice(std::vector<ChoiceOption> options) override;
    bool getDeployStatus() override;
    void deploy() override; // main thread, before the script thread starts
    int getRandomMission() override;
    std::uint32_t getNextStoryOrder() override;
    void endMission(bool completed) override;
    void setEndScreen(const std::string& name) override;
    void endGame(bool won) override;
    Json::Value toJson() override;
    bool fromJson(const Json::Value& value) override;

    // Script API members outside the slots.
    // addQuestItem as scripts reach it: refused (throws) when the game already holds the most
    // quest items it keeps; a save's items are read through addQuestItem itself.
    void addScriptQuestItem(const std::string& name);
    void checkFullTeamAchievement();
    bool hasLead();
    bool hasMed();
    bool hasEng();
    // Kills landing-party member n now (later queries see it) and shows the death when the
    // last line queued so far is revealed. Throws std::out_of_range for an n outside the party.
    void killCrew(int n, const std::string& reason);

    bool shouldShowRoleNames();

    // Main thread: a new game (see MissionCampaign::startNewGame); a lost or won game is forgotten.
    void startNewGame(std::uint32_t seats);
    // Main thread: a mission is set up (before deploy and the script).
    void startMission(Mission* mission);
    // Main thread, once per fixed step (under the pause menu too): steps the transcript, then
    // carries out the deaths of the lines it has shown and closes the mission once the closing
    // line is out.
    void frame();
    // The mission's text as the player reads it (main thread).
    MissionTranscript& transcript() { return text; }
    const MissionTranscript& transcript() const { return text; }
    // Whether the leave button may be used (from the closing line on).
    bool isLeaveEnabled() const { return leaveEnabled; }
    // Main thread: the player leaves; refused (false) while the mission is deployed.
    bool leave();
    // Main thread: the pause menu's return to the title stops the script.
    void abandonMission();
    // Main thread: empties the text and choice lists (leaving the screen, shutdown).
    void clearMessages();
    // Main thread: the save after the mission was written, so its closing line may say so. Until
    // then the closing line only offers LEAVE: a save that fails must not be reported as done.
    void confirmSaved();
    // Rises whenever a line already laid out changes its text in place (the closing line once
    // the save is written), so that the screen lays its lines out again.
    std::uint64_t linesRevision() const { return text.revision(); }

    MissionTextSettings settings;
    // Flags the app reads.
    std::atomic<bool> saveRequested{false};
    std::atomic<bool> leaveRequested{false};
    // Set by the deployment screen: the mission's end grants no experience.
    bool noProgress = false;
    bool gameLost = false;
    bool hasEndScreen = false;
    std::string endScreen;
    std::string locationLabel;
    // -1, or the sequence number of the closing line: once a shown line reaches it, the
    // mission closes.
    std::atomic<std::int64_t> endMarker{-1};

private:
    // The leave button's state (main thread).
    bool leaveEnabled = false;

    bool scriptMayAct() const;
    void requireRoomForLine() const;
    void pauseBriefly();
    void offerSet(std::vector<ChoiceOption> options);
    void closeMission();
    bool ordinaryMission() const;
    int roleHolder(CrewRole role);
    void grantExperience();

    MissionAchievements& achievements;
    MissionCrew& crew;
    MissionProfile& profile;
    ShipForScripts& ship;
    WorldMutex* worldMutex;
    ScriptHandOver handOver;

    // Script side (touched by the script thread while it runs, by deploy before).
    std::string lastMessageText = "first";
    bool choiceJustFinalized = false;
    std::vector<std::shared_ptr<ChoiceSet>> offeredSets;

    // Main side, with the deaths the script orders.
    MissionTranscript text;
    // The closing line of the mission that ended (0: none yet).
    std::uint64_t closingLineSequence = 0;
};
