/*
 * Runs one mission at a time between two threads. The main thread sets a mission up with
 * startMission and deploy. The script thread then posts lines, choice sets and deaths through the
 * hand-over. On the main thread, frame steps the transcript, carries out each death once its line
 * is shown, and closes the mission when the closing line is out. Script calls go through
 * scriptMayAct, so nothing is posted before deploy or after endMission has published the end
 * marker. Quest items, random missions, story order and the save section pass straight to the
 * campaign.
 */
#include "missions/MissionManager.h"

#include "core/WorldMutex.h"
#include "missions/WorldLock.h"
#include "missions/MissionCampaign.h"
#include "missions/MissionAchievements.h"
#include "missions/MissionCrew.h"
#include "missions/MissionProfile.h"
#include "missions/ScriptListLimits.h"
#include "missions/ShipForScripts.h"
#include "missions/scripting/MethodTrampoline.h"
#include "platform/LogText.h"
#include "platform/LoggerManager.h"

#include <chrono>
#include <stdexcept>

namespace {

// How long a script thread rests after a poll that found nothing new.
constexpr int pollPauseMicroseconds = 10000;

const char kClosingLine[] = "Press LEAVE to exit the terminal.";
const char kClosingLineSaved[] = "Press LEAVE to exit the terminal - Your game has been saved.";

} // namespace

MissionManager::MissionManager(MissionCampaign& campaign, MissionAchievements& achievements, MissionCrew& crew,
                               MissionProfile& profile, ShipForScripts& ship, WorldMutex* worldMutex,
                               HandOverLock* handOverLock)
    : BaseMissionManager(campaign), achievements(achievements), crew(crew), profile(profile), ship(ship), worldMutex(worldMutex),
      handOver(handOverLock), text(handOver, settings, worldMutex)
{
    // The steady clock's tick count seeds the campaign's random source; it is cut to 32 bits for
    // the seed but logged in full.
    const auto seed = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    campaign.rng.seed(static_cast<std::uint32_t>(seed));
    getStarlog() << "Scanning spatial regions [" << seed << "]" << std::endl;
}

// ---- the campaign's slots -------------------------------------------------------------------

void MissionManager::addQuestItem(const std::string& name)
{
    campaign.addQuestItem(name);
}

void MissionManager::addScriptQuestItem(const std::string& name)
{
    // The limit is checked only for an item not held yet, so re-adding a held item is let through
    // even when the list is full.
    if (!hasQuestItem(name)) {
        ScriptListLimits::requireRoom(campaign.questItems.size(), ScriptListLimits::questItems, "quest items");
    }
    addQuestItem(name);
}

void MissionManager::removeQuestItem(const std::string& name)
{
    campaign.removeQuestItem(name);
}

bool MissionManager::hasQuestItem(const std::string& name)
{
    return campaign.hasQuestItem(name);
}

int MissionManager::getRandomMission()
{
    return campaign.getRandomMission();
}

std::uint32_t MissionManager::getNextStoryOrder()
{
    return campaign.getNextStoryOrder();
}

Json::Value MissionManager::toJson()
{
    return campaign.toJson();
}

bool MissionManager::fromJson(const Json::Value& value)
{
    return campaign.fromJson(value);
}

// ---- start and end of a mission -------------------------------------------------------------

bool MissionManager::shouldShowRoleNames()
{
    // False when there is no current mission, so role queries before startMission report no roles.
    return currentMission != nullptr && currentMission->shouldShowRoleNames();
}

// All three answer whether the current mission shows role names, not whether anyone holds the
// role; roleHolder gives the member.
bool MissionManager::hasLead() { return shouldShowRoleNames(); }
bool MissionManager::hasMed() { return shouldShowRoleNames(); }
bool MissionManager::hasEng() { return shouldShowRoleNames(); }

bool MissionManager::getDeployStatus()
{
    // While deployed, each poll pauses the script thread briefly, so a script looping on this call
    // does not spin.
    const bool running = deployed.load();
    if (running) {
        pauseBriefly();
    }
    return running;
}

void MissionManager::startNewGame(std::uint32_t seats)
{
    campaign.startNewGame(seats);
    gameOver = false;
    gameLost = false;
}

void MissionManager::startMission(Mission* mission)
{
    WorldLock lock(worldMutex);
    currentMission = mission;
    endScreen.clear();
    hasEndScreen = false;
    gameLost = false;
    // The starvation flag is dropped once the ship has food again, before the mission's script can
    // look for it.
    if (hasQuestItem("starvation_cryo_active") && ship.getFood() > 0) {
        removeQuestItem("starvation_cryo_active");
    }
    if (shouldShowRoleNames()) {
        // Platforms are lit in the order engineer, medic, leader; a role with no holder (-1) is
        // skipped.
        for (const CrewRole role : {CrewRole::Engineer, CrewRole::Medic, CrewRole::Leader}) {
            const int member = roleHolder(role);
            if (member != -1) {
                crew.showRolePlatform(member, role);
            }
        }
        // For example, a mission whose "Name" detail is "Aurora" gives "Location: Aurora".
        locationLabel = "Location: " + mission->getDetails("Name");
    } else {
        locationLabel = "Location: On board the Duvi";
    }
}

void MissionManager::deploy()
{
    WorldLock lock(worldMutex);
    // Resets every per-mission flag before the script starts. Setting endMarker to -1 and deployed
    // to true makes scriptMayAct true. lastMessageText goes back to "first", so the new mission's
    // first blank line is never taken for a repeat.
    text.restart();
    leaveRequested = false;
    missionStarted = true;
    deployed = true;
    endMarker = -1;
    lastMessageText = "first";
    leaveEnabled = false;
    // Empties the hand-over, so no line or choice set from the last mission remains in it.
    handOver.reset();
    closingLineSequence = 0;
    choiceBuilder.clear();
    offeredSets.clear();
}

int MissionManager::roleHolder(CrewRole role)
{
    // Engineer falls out of the switch to the final return, so any value outside the three cases
    // also asks for the engineer.
    switch (role) {
    case CrewRole::Leader:
        return crew.getLead();
    case CrewRole::Medic:
        return crew.getMed();
    case CrewRole::Engineer:
        break;
    }
    return crew.getEng();
}

bool MissionManager::ordinaryMission() const
{
    if (!currentMission) {
        return false;
    }
    // Food, fuel and random missions are not ordinary: they report no planet and grant no rank. A
    // "story" type gives true, "fuel" gives false.
    const std::string type = currentMission->getDetails("Mission Type");
    return type != "food" && type != "fuel" && type != "random";
}

void MissionManager::endMission(bool completed)
{
    // Only the first call after deploy acts: it sets endMarker, after which scriptMayAct is false
    // and later endMission or endGame calls return at once.
    if (!scriptMayAct()) {
        return;
    }
    // depCrewLeft already excludes deaths the script ordered, because killCrew flags them at once.
    if (crew.depCrewLeft() == 0) {
        achievements.UnlockAchievement("party_wipe");
    }
    // The blank line and the closing line are posted while scriptMayAct still holds; addMessage
    // would drop them once endMarker is set.
    addMessage("", false);
    addMessage(kClosingLine, false);
    // Kept so confirmSaved can rewrite this line once the save is written.
    closingLineSequence = handOver.lastLineSequence();
    // Deaths still waiting for their line are carried out now, without their sound.
    for (const PendingDeath& death : text.takeAllDeaths()) {
        crew.killCrew(death.crewIndex, death.reason, false);
    }
    // Published once, already pointing at the closing line, so the main thread can never see
    // a marker that closes the mission before its closing lines.
    endMarker = static_cast<std::int64_t>(handOver.lastLineSequence());

    // Only ordinary missions report their planet name to the profile.
    if (ordinaryMission()) {
        profile.addPlanet(currentMission->getDetails("Name"));
    }
    if (currentMission) {
        currentMission->isCompleted = completed;
    }
    // noProgress, set by the deployment screen, skips both rank and role experience.
    if (!noProgress) {
        grantExperience();
    }
}

void MissionManager::grantExperience()
{
    if (!currentMission) {
        return;
    }
    const std::string name = currentMission->getDetails("Name");
    // Every landing-party member gains a rank for an ordinary mission with a real name. Role
    // holders gain their role whenever role names are shown, even when the name is "null".
    if (ordinaryMission() && name != "null") {
        const int party = crew.depCrewTotal();
        for (int n = 0; n < party; ++n) {
            crew.grantRank(n, name);
        }
    }
    if (shouldShowRoleNames()) {
        for (const CrewRole role : {CrewRole::Leader, CrewRole::Medic, CrewRole::Engineer}) {
            const int member = roleHolder(role);
            if (member != -1) {
                crew.grantRole(member, role, name);
            }
        }
    }
}

void MissionManager::setEndScreen(const std::string& name)
{
    // Not gated by scriptMayAct, so a script may set the end screen before or after ending the
    // mission.
    endScreen = name;
    hasEndScreen = true;
}

void MissionManager::endGame(bool won)
{
    if (!scriptMayAct()) {
        return;
    }
    // gameOver is set before endMission runs, so closeMission requests no save and frame carries
    // out later deaths without sound.
    if (won) {
        for (const std::string& name : crew.survivingRosterNames()) {
            profile.addSurvivingCrew(name);
        }
    } else {
        // Deaths the script ordered happen now, in its own words; the rest of the party dies
        // with the lost game. A member who has died already is not killed again: the death
        // was reported and heard once.
        for (const PendingDeath& death : text.takeAllDeaths()) {
            crew.killCrew(death.crewIndex, death.reason, true);
        }
        const int party = crew.depCrewTotal();
        for (int n = 0; n < party; ++n) {
            // Skips members already flagged dead, including those just carried out from the
            // pending list.
            if (crew.crewIsAlive(n)) {
                crew.killCrew(n, lostGameDeath, true);
            }
        }
        gameLost = true;
    }
    gameOver = true;
    // Nothing above sets endMarker, so scriptMayAct still holds and endMission posts the closing
    // line and publishes the marker.
    endMission(true);
}

void MissionManager::checkFullTeamAchievement()
{
    int living = 0;
    // Survivors other than two fixed names are counted and compared with 8 on easy, 6 on medium, 4
    // on hard. For example, on medium, seven survivors including one fixed name give 6, which
    // unlocks it.
    for (const std::string& name : crew.survivingRosterNames()) {
        if (name != "Devav Zeduzo" && name != "Darud Zorud") {
            ++living;
        }
    }
    if (living == getDiffScale(8, 6, 4)) {
        achievements.UnlockAchievement("everyone_lives");
    }
}

// ---- lines and deaths (script thread) -------------------------------------------------------

bool MissionManager::scriptMayAct() const
{
    // True only between deploy and the end marker. Before deploy, and after closeMission or
    // abandonMission, deployed is false. Once endMission runs, endMarker is no longer -1.
    return deployed.load() && endMarker.load() == -1;
}

void MissionManager::pauseBriefly()
{
    // Used only by the two polling calls, getDeployStatus and getChoiceResponse, when they have
    // nothing new.
    Scripting::pauseAfterCall(pollPauseMicroseconds);
}

void MissionManager::addMessage(const std::string& text, bool header)
{
    if (!scriptMayAct()) {
        return;
    }
    bool asHeader = header;
    // A blank line right after a blank line is dropped unless a choice set was just finalized, in
    // which case it is posted as a header. So " ", " " gives one line, while " ", finalizeChoice,
    // " " gives two.
    if (text == " " && lastMessageText == " ") {
        if (!choiceJustFinalized) {
            return;
        }
        asHeader = true;
    }
    // A malformed colour tag is a script error; it is found before anything changes.
    const std::vector<ColourTags::Run> runs = ColourTags::parse(text);
    choiceJustFinalized = false;
    lastMessageText = text;
    handOver.postLine(text, asHeader);
    // Only headers reach the star log, as plain text with the colour tags stripped.
    if (asHeader && settings.missionPrint) {
        getStarlog() << Qor::logSafe(ColourTags::plainText(runs)) << std::endl;
    }
}

// A script's line is refused while the player has too many lines still to read; the closing
// lines of a mission are not script lines and always fit.
void MissionManager::requireRoomForLine() const
{
    // Once the mission has ended the check is skipped, since addMessage drops the line anyway.
    if (scriptMayAct()) {
        ScriptListLimits::requireRoom(text.linesWaiting(), ScriptListLimits::waitingLines, "lines waiting to be shown");
    }
}

void MissionManager::addLuaMessage(const std::string& text)
{
    requireRoomForLine();
    addMessage(text, false);
}

void MissionManager::addHeader(const std::string& text)
{
    requireRoomForLine();
    addMessage(text, true);
}

void MissionManager::killCrew(int n, const std::string& reason)
{
    if (!scriptMayAct()) {
        return;
    }
    // flagDead throws for a bad n before any death is queued.
    crew.flagDead(n);
    // The death is tied to the last line queued so far and is carried out when frame has shown
    // that line.
    text.addDeath(PendingDeath{handOver.lastLineSequence(), n, reason});
}

// ---- choices (script thread) ----------------------------------------------------------------

void MissionManager::buildChoice(const std::string& text)
{
    // Options are numbered from 1 by their place in the set being built: the third call gives "3.
    // text". The limit check throws before anything is added.
    ScriptListLimits::requireRoom(choiceBuilder.size(), ScriptListLimits::choiceOptions, "options in one choice set");
    choiceBuilder.push_back(ChoiceOption{std::to_string(choiceBuilder.size() + 1) + ". " + text, false});
}

void MissionManager::buildLockedChoice(const std::string& text)
{
    ScriptListLimits::requireRoom(choiceBuilder.size(), ScriptListLimits::choiceOptions, "options in one choice set");
    choiceBuilder.push_back(ChoiceOption{std::to_string(choiceBuilder.size() + 1) + ". " + text, true});
}

void MissionManager::finalizeChoice()
{
    if (!scriptMayAct()) {
        return;
    }
    addChoice(choiceBuilder); // may refuse the set: then nothing has changed
    // Lets the next blank line through as a header (see addMessage).
    choiceJustFinalized = true;
    // Reached only when addChoice did not throw, so a refused set's options stay in the builder.
    choiceBuilder.clear();
}

void MissionManager::addChoice(std::vector<ChoiceOption> options)
{
    if (!scriptMayAct()) {
        return;
    }
    offerSet(std::move(options));
}

void MissionManager::offerSet(std::vector<ChoiceOption> options)
{
    // Each set's id is its index in offeredSets, which is what getChoiceResponse and rechoice
    // take. With two sets already offered and 5 as the last queued sequence, the new set gets id 2
    // and 4.
    ScriptListLimits::requireRoom(offeredSets.size(), ScriptListLimits::choiceSets, "choice sets in one mission");
    const auto linesQueued = static_cast<std::int64_t>(handOver.lastLineSequence());
    auto set = std::make_shared<ChoiceSet>(static_cast<int>(offeredSets.size()), linesQueued - 1,
                                           std::move(options));
    offeredSets.push_back(set);
    // The same shared set is kept here and posted to the main thread, which answers through it.
    handOver.postChoiceSet(std::move(set));
}

int MissionManager::getChoiceResponse(int index)
{
    // Gives -1 for a bad index, a set not yet taken over or an ended mission. Any negative answer
    // pauses the script thread briefly, so a script can poll in a loop.
    int answer = -1;
    if (scriptMayAct() && index >= 0 && index < static_cast<int>(offeredSets.size()) &&
        offeredSets[index]->takenOver()) {
        answer = offeredSets[index]->response();
    }
    if (answer < 0) {
        pauseBriefly();
    }
    return answer;
}

void MissionManager::rechoice(int index)
{
    if (!scriptMayAct()) {
        return;
    }
    if (index < 0 || index >= static_cast<int>(offeredSets.size())) {
        throw std::out_of_range("rechoice: there is no choice set " + std::to_string(index));
    }
    const ChoiceSet& old = *offeredSets[index];
    const int chosen = old.response();
    std::vector<ChoiceOption> options;
    for (const ChoiceOption& option : old.options) {
        // Without an answer there is no chosen option: every option keeps its state.
        const bool wasChosen = chosen >= 0 && option.text == old.options[chosen].text;
        options.push_back(ChoiceOption{option.text, option.locked || wasChosen});
    }
    offerSet(std::move(options));
}

// ---- the main thread's half -----------------------------------------------------------------

void MissionManager::frame()
{
    // Does nothing until a mission has been deployed once.
    WorldLock lock(worldMutex);
    if (!missionStarted) {
        return;
    }
    // Given the current end marker, the transcript returns the deaths whose lines are now shown
    // and whether the closing line is among them.
    const MissionTranscript::Due due = text.step(endMarker.load());
    for (const PendingDeath& death : due.deaths) {
        // A death plays its sound unless the game is over.
        crew.killCrew(death.crewIndex, death.reason, !gameOver.load());
    }
    if (due.closingLineShown) {
        closeMission();
    }
}

void MissionManager::confirmSaved()
{
    WorldLock lock(worldMutex);
    // Nothing to do when no mission has ended since the last clear or the rewrite fails.
    // Otherwise, the new text is logged only if the closing line is already shown.
    if (closingLineSequence == 0 || !text.rewriteLine(closingLineSequence, kClosingLineSaved)) {
        return;
    }
    for (const RevealedLine& line : text.visibleLines()) {
        if (line.sequence == closingLineSequence && line.shown && settings.missionPrint) {
            getStarlog() << Qor::logSafe(line.text) << std::endl;
        }
    }
}

// endMarker returns to -1, but with deployed false scriptMayAct stays false until the next deploy.
void MissionManager::closeMission()
{
    if (!gameOver.load()) {
        saveRequested = true;
    }
    leaveEnabled = true;
    deployed = false;
    endMarker = -1;
}

bool MissionManager::leave()
{
    // Refused until the closing line has closed the mission or the mission was abandoned.
    if (deployed.load()) {
        return false;
    }
    leaveRequested = true;
    return true;
}

void MissionManager::abandonMission()
{
    // Only deployed is cleared: scriptMayAct turns false, so further script lines, choices and
    // deaths are dropped, and getDeployStatus reports false to a polling script.
    deployed = false;
}

void MissionManager::clearMessages()
{
    WorldLock lock(worldMutex);
    text.clear();
    handOver.reset();
    // Back to 0, so confirmSaved has no closing line to rewrite.
    closingLineSequence = 0;
}
