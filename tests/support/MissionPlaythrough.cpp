/*
 * Plays one mission script headless and records what it did. randomStart draws a PlaythroughStart
 * from a seed. play builds a Rig of recording fakes around the real MissionManager and LuaManager,
 * then starts the mission and its script under the world mutex. The test thread then runs frames,
 * answering each newly shown choice set through the Chooser, until the script closes or the frame
 * budget or a ten-second deadline runs out. The crew, ship and seeded manager share one
 * AfterTheEnd that collects acts once endMission has returned, and the results are copied into a
 * PlaythroughRun before the Lua state is destroyed.
 */
#include "support/MissionPlaythrough.h"

#include "core/MainThreadQueue.h"
#include "core/WorldMutex.h"
#include "missions/LuaManager.h"
#include "missions/Mission.h"
#include "missions/MissionCampaign.h"
#include "missions/MissionManager.h"
#include "platform/Clock.h"
#include "support/LogCapture.h"

#include <algorithm>
#include <chrono>
#include <mutex>
#include <sstream>
#include <thread>

namespace {

// What the script does through the API once its mission has ended. Written and read on the
// script thread inside bound calls, and on the test thread after the script, both under the
// world mutex.
struct AfterTheEnd {
    // Set only by SeededMissionManager::endMission, after the base call returns.
    bool ended = false;
    std::vector<std::string> acts;
    void note(const std::string& act)
    {
        // Notes before the end are dropped, so acts stays empty for a script that stops acting
        // when its mission ends.
        if (ended) acts.push_back(act);
    }
};

// The fake crew with the real crew's habits a script can trip over: a query for a number
// outside the landing party, or a random pick when nobody is left, is what the game would log
// as a warning; here it is recorded. Random picks follow the run's seed.
class PlaythroughCrew : public FakeCrew {
public:
    // The crew's stream is seeded from the run's seed XORed with a fixed mask, so it is seeded
    // apart from the campaign's stream, which gets the seed itself.
    PlaythroughCrew(std::uint32_t seed, AfterTheEnd& end) : end(end), rng(seed) {}

    // One entry per query with an index valid rejects, e.g. "getCharName(5)", plus each random
    // pick made with nobody eligible.
    std::vector<std::string> badQueries;
    // Only mementos given to an index valid accepts; the base fake still receives every call.
    std::vector<std::string> given;

    // Each query forwards n unchanged after known has recorded it if invalid, so the base fake
    // decides what an unknown index returns.
    int getCharAttr(int n, const std::string& a) override { return FakeCrew::getCharAttr(known(n, "getCharAttr"), a); }
    std::string getCharName(int n) override { return FakeCrew::getCharName(known(n, "getCharName")); }
    std::string getCharColoredName(int n) override
    {
        return FakeCrew::getCharColoredName(known(n, "getCharColoredName"));
    }
    std::string getNominativePronoun(int n) override
    {
        return FakeCrew::getNominativePronoun(known(n, "getNominativePronoun"));
    }
    std::string getObliquePronoun(int n) override
    {
        return FakeCrew::getObliquePronoun(known(n, "getObliquePronoun"));
    }
    std::string getPossesivePronoun(int n) override
    {
        return FakeCrew::getPossesivePronoun(known(n, "getPossesivePronoun"));
    }
    bool getCharTrait(int n, const std::string& t) override { return FakeCrew::getCharTrait(known(n, "getCharTrait"), t); }
    bool hasMemento(int n, const std::string& m) override { return FakeCrew::hasMemento(known(n, "hasMemento"), m); }
    void giveMemento(int n, const std::string& m) override
    {
        // The after-end note and the base call happen even for an invalid index; only the given
        // record depends on it.
        if (valid(known(n, "giveMemento"))) given.push_back(m);
        end.note("memento " + std::to_string(n) + " " + m);
        FakeCrew::giveMemento(n, m);
    }
    void newCrew(const std::string& name) override
    {
        // The newcomer joins the ship's roster, not the landing party.
        FakeCrew::newCrew(name);
        rosterExtra.push_back(name);
    }
    bool crewIsAlive(int n) override { return FakeCrew::crewIsAlive(known(n, "crewIsAlive")); }
    // -1 matches no index, so every living party member is eligible.
    int randomCrew() override { return randomCrewIgnoringCrew(-1); }
    int randomCrewIgnoringCrew(int k) override
    {
        // Indices of party members that are not dead and not k, in party order; e.g. a party of
        // three with member 1 dead and k = 0 gives {2}, so the pick is always 2.
        std::vector<int> living;
        for (int n = 0; n < static_cast<int>(party.size()); ++n)
            if (n != k && !party[n].dead) living.push_back(n);
        if (living.empty()) {
            badQueries.push_back("randomCrewIgnoringCrew(" + std::to_string(k) + ") with nobody to return");
            return -1;
        }
        // A uniform pick over the living, so the sequence depends only on the seed and the order
        // of calls.
        return living[std::uniform_int_distribution<std::size_t>(0, living.size() - 1)(rng)];
    }

private:
    // Only records: it returns n as given, so the callers pass the original index on.
    int known(int n, const char* query)
    {
        if (!valid(n)) badQueries.push_back(std::string(query) + "(" + std::to_string(n) + ")");
        return n;
    }
    AfterTheEnd& end;
    std::mt19937 rng;
};

// The fake ship, noting every change the script makes after the end.
class PlaythroughShip : public FakeShip {
public:
    explicit PlaythroughShip(AfterTheEnd& end) : end(end) {}
    void adjustFood(int amount) override
    {
        noted("food", amount);
        FakeShip::adjustFood(amount);
    }
    void adjustFuel(int amount) override
    {
        noted("fuel", amount);
        FakeShip::adjustFuel(amount);
    }
    void adjustHealth(int amount) override
    {
        noted("hull", amount);
        FakeShip::adjustHealth(amount);
    }
    void adjustShields(int amount) override
    {
        noted("shields", amount);
        FakeShip::adjustShields(amount);
    }
    void adjustSensors(float amount, const std::string& why) override
    {
        end.note("sensors " + why);
        FakeShip::adjustSensors(amount, why);
    }
    void adjustEngineSpeed(float amount, const std::string& why) override
    {
        end.note("engine " + why);
        FakeShip::adjustEngineSpeed(amount, why);
    }

private:
    // std::to_string adds no sign, so adjustFood(-3) notes "food -3" and adjustFood(5) notes "food
    // 5".
    void noted(const char* what, int amount) { end.note(std::string(what) + " " + std::to_string(amount)); }
    AfterTheEnd& end;
};

// The seed seam: the script's random source starts from the run's seed, not the clock.
// It also marks the end of the mission and notes the lines, choices and quest items the script
// still asks for after it.
class SeededMissionManager : public MissionManager {
public:
    // end comes first and every other argument is forwarded untouched to MissionManager's
    // constructor.
    template <typename... Args>
    explicit SeededMissionManager(AfterTheEnd& end, Args&&... args)
        : MissionManager(std::forward<Args>(args)...), end(end)
    {
    }
    std::uint32_t seed = 0;
    // Reseeds the campaign's rng from seed, which Rig sets before startNewGame; until then it is
    // 0.
    void reseed() override { getCampaign().rng.seed(seed); }

    void endMission(bool completed) override
    {
        // The note comes before ended is set, so the first end is not collected, but any later
        // endMission call is.
        end.note("end the mission");
        MissionManager::endMission(completed);
        end.ended = true;
    }
    void endGame(bool won) override
    {
        // In this code only endMission sets ended; endGame just notes.
        end.note("end the game");
        MissionManager::endGame(won);
    }
    void addLuaMessage(const std::string& text) override
    {
        end.note("say: " + text);
        MissionManager::addLuaMessage(text);
    }
    void addHeader(const std::string& text) override
    {
        end.note("head: " + text);
        MissionManager::addHeader(text);
    }
    void buildChoice(const std::string& text) override
    {
        end.note("option: " + text);
        MissionManager::buildChoice(text);
    }
    void buildLockedChoice(const std::string& text) override
    {
        // Locked options are noted with the same "option:" prefix, so acts do not tell them apart
        // from open ones.
        end.note("option: " + text);
        MissionManager::buildLockedChoice(text);
    }
    void addQuestItem(const std::string& name) override
    {
        end.note("give " + name);
        MissionManager::addQuestItem(name);
    }
    void removeQuestItem(const std::string& name) override
    {
        end.note("take " + name);
        MissionManager::removeQuestItem(name);
    }

private:
    AfterTheEnd& end;
};

// All parts of one run. Members initialise in declaration order, which the code relies on: end
// before crew and ship, which hold a reference to it, world and campaign before manager, and
// mainThread before host.
struct Rig {
    Rig(const PlaythroughStart& start, std::uint32_t seed) : crew(seed ^ 0x5eedu, end), ship(end)
    {
        crew.party = start.party;
        crew.rosterExtra = start.onShip;
        crew.leadIndex = start.leadIndex;
        crew.medIndex = start.medIndex;
        crew.engIndex = start.engIndex;
        ship.health = start.hull;
        ship.food = start.food;
        ship.fuel = start.fuel;
        ship.shields = start.shields;
        ship.daysWithoutFood = start.daysWithoutFood;
        // The seed is set before startNewGame, so any reseed from then on uses the run's seed.
        manager.seed = seed;
        manager.settings.missionPrint = false;
        manager.startNewGame(start.difficulty);
        // Held items go to the campaign directly, after the new game has been started.
        for (const std::string& item : start.heldItems) campaign.addQuestItem(item);
    }

    // One main-thread frame: the queue drained, a few seconds of the game's clock, a frame.
    void frame(ManualTimeSource& clock)
    {
        // The world mutex is held across the drain, the clock step and the manager frame, so the
        // script thread sees none of the three half done.
        std::lock_guard<WorldMutex> lock(world);
        mainThread.drain();
        // Game time advances three seconds per frame, whatever the wall clock does.
        clock.advanceMilliseconds(3000);
        manager.frame();
    }

    WorldMutex world;
    MainThreadQueue mainThread;
    AfterTheEnd end;
    PlaythroughCrew crew;
    PlaythroughShip ship;
    FakeProfile profile;
    FakeAchievements achievements;
    MissionCampaign campaign{profile};
    SeededMissionManager manager{end, campaign, achievements, crew, profile, ship, &world};
    LuaManager host{manager, achievements, crew, ship, mainThread, &world};
};

// Joins with ", "; an empty vector gives "". The separator depends on text being empty, so {"",
// "x"} gives "x".
std::string joined(const std::vector<std::string>& items)
{
    std::string text;
    for (const std::string& item : items) text += (text.empty() ? "" : ", ") + item;
    return text;
}

} // namespace

// Order matters: randomStart gives member n the set at (seed + n) % 5.
const std::vector<std::string> MissionPlaythrough::pronounSets = {"he/him/his", "she/her/hers", "They/Them/Theirs",
                                                                 "xe/xem/xyrs", "zi/zir/zirs"};

MissionPlaythrough::MissionPlaythrough(std::string assetFolder) : assetFolder(std::move(assetFolder)) {}

PlaythroughStart MissionPlaythrough::randomStart(std::uint32_t seed, int minCrew, int maxCrew,
                                                 const std::vector<std::string>& traitPool,
                                                 const std::vector<std::string>& itemPool,
                                                 const std::vector<std::string>& namePool)
{
    // Eight names, which is why the party size is clamped to at most 8.
    static const char* const names[] = {"Ann Avel", "Bo Brask", "Cy Corr", "Dee Dun", "Eli Esk", "Fen Farr",
                                        "Gil Gorr", "Hal Hesk"};
    std::mt19937 rng(seed);
    // Draws from 0 to n - 1 inclusive; n must be at least 1.
    auto below = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    PlaythroughStart start;
    // E.g. minCrew 0 and maxCrew 12 give fewest 1 and most 8; minCrew 5 and maxCrew 3 give fewest
    // 5 and most 5.
    const int fewest = std::clamp(minCrew, 1, 8), most = std::clamp(maxCrew, fewest, 8);
    const int size = fewest + below(most - fewest + 1);
    // Member n: name, pronoun set, attributes 3..9 and a quarter of the trait pool.
    const auto member = [&](int n, const std::function<int(int)>& draw) {
        FakeCrewMember m;
        m.name = names[n];
        // E.g. seed 3 gives member 0 "xe/xem/xyrs", member 1 "zi/zir/zirs" and member 2
        // "he/him/his".
        m.pronouns = pronounSets[(seed + static_cast<std::uint32_t>(n)) % pronounSets.size()];
        m.social = 3 + draw(7);
        m.physical = 3 + draw(7);
        m.mental = 3 + draw(7);
        for (const std::string& trait : traitPool)
            if (draw(4) == 0) m.traits.push_back(trait);
        return m;
    };
    for (int n = 0; n < size; ++n) start.party.push_back(member(n, below));
    for (const std::string& name : namePool)
        if (below(2) == 0) start.party[static_cast<std::size_t>(below(size))].name = name;
    // Returns -1..size-1, each with chance 1/(size+1); -1 leaves the seat empty.
    auto seat = [&] { return below(size + 1) - 1; }; // an empty seat now and then
    start.leadIndex = seat();
    start.medIndex = seat();
    start.engIndex = seat();
    // Two seeds in three leave a keeper on the ship.
    if (below(3) != 0) start.onShip = {"Ship Keeper"};
    for (const std::string& item : itemPool)
        if (below(2) == 0) start.heldItems.push_back(item);
    // Difficulty 4, 6 or 8, each with chance one in three.
    start.difficulty = static_cast<std::uint32_t>(4 + 2 * below(3));
    static const int hulls[] = {100, 100, 45, 12};
    // Hull 100 half the time, and 45 or 12 a quarter each.
    start.hull = hulls[below(4)];
    // The smallest and the largest party, made after the draws so the rest of the start (stores,
    // items, hull) is the one the seed always gave. The members added draw on a stream of their own.
    const int wanted = seed % 4 == 0 ? fewest : seed % 4 == 1 ? most : size;
    // min keeps this a truncation; it never grows the party.
    start.party.resize(static_cast<std::size_t>(std::min(wanted, size)));
    std::mt19937 more(seed ^ 0xa11u);
    const auto belowMore = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(more); };
    // Added members keep their list name, since the namePool renames ran before they existed.
    for (int n = size; n < wanted; ++n) start.party.push_back(member(n, belowMore));
    // Seats at or past wanted are emptied; e.g. wanted 2 with leadIndex 3 gives -1.
    for (int* seatHolder : {&start.leadIndex, &start.medIndex, &start.engIndex})
        if (*seatHolder >= wanted) *seatHolder = -1;
    return start;
}

// Returns an index into the full options list, not into open; it gives -1 when every option is
// locked or there are none.
int MissionPlaythrough::randomChoice(const std::vector<OfferedOption>& options, std::mt19937& rng)
{
    std::vector<int> open;
    for (int n = 0; n < static_cast<int>(options.size()); ++n)
        if (!options[n].locked) open.push_back(n);
    if (open.empty()) return -1;
    return open[std::uniform_int_distribution<std::size_t>(0, open.size() - 1)(rng)];
}

PlaythroughRun MissionPlaythrough::play(const std::string& missionFile, const PlaythroughStart& start,
                                        std::uint32_t seed, const Chooser& chooser, int frameBudget) const
{
    PlaythroughRun run;
    run.seed = seed;
    run.start = start;
    ManualTimeSource clock;
    // The clock is installed before anything reads time and is cleared on both return paths.
    Qor::setTimeSource(&clock);
    // Made before the inner scope, so its lines include everything logged during setup and
    // teardown.
    LogCapture log;
    // The chooser's stream is derived from the seed apart from both the campaign's and the crew's.
    std::mt19937 choices(seed * 2654435761u + 1u);
    {
        // The inner scope destroys the rig before mission, since rig is declared later, and both
        // before the log is read.
        Mission mission;
        if (!mission.loadFromFile(assetFolder + missionFile, missionFile)) {
            // The run comes back with only this popup; closed stays false.
            run.popups.push_back("mission file unreadable: " + missionFile);
            Qor::setTimeSource(nullptr);
            return run;
        }
        Rig rig(start, seed);
        rig.host.libraryPath = assetFolder + "missions/library/library.lua";
        rig.host.openErrorPopup = [&](const std::string& text) { run.popups.push_back(text); };
        {
            std::lock_guard<WorldMutex> lock(rig.world);
            // The mission and its script are started under one hold of the world mutex.
            rig.manager.startMission(&mission);
            rig.host.startMissionScript(assetFolder, mission.getDetails("Lua file"));
        }
        // Counts answered sets; the loop below answers sets in order and stops at the first one
        // not yet shown.
        std::size_t answeredSets = 0;
        // The script runs on its own thread. A frame counts against the budget when the mission
        // moved on (a line shown or a set answered); frames go on until the closing line is
        // shown and the thread has ended, or the budget is spent. A real-time deadline guards
        // a script that never posts again.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (run.frames < frameBudget && std::chrono::steady_clock::now() < deadline) {
            rig.frame(clock);
            std::lock_guard<WorldMutex> lock(rig.world);
            const std::size_t shownBefore = run.lines.size();
            // Lines are replaced wholesale; moved compares counts only, so a frame that changes
            // text without adding a line does not count.
            run.lines = shownTexts(rig.manager);
            bool moved = run.lines.size() != shownBefore;
            const auto& sets = rig.manager.transcript().visibleChoiceSets();
            for (; answeredSets < sets.size() && sets[answeredSets].shown; ++answeredSets) {
                AnsweredSet record;
                for (const ChoiceOption& option : sets[answeredSets].set->options)
                    record.options.push_back({option.text, option.locked});
                // The chooser's return value is stored and passed on as it is, including -1 from
                // randomChoice when all options are locked.
                record.chosen = chooser(record.options, choices);
                rig.manager.transcript().answerChoice(static_cast<int>(answeredSets), record.chosen, true);
                run.sets.push_back(record);
                moved = true;
            }
            if (moved) ++run.frames;
            // Closing needs both: the manager no longer deployed and the script thread ended.
            if (!rig.manager.deployed.load() && rig.host.scriptEnded()) {
                run.closed = true;
                break;
            }
            // Nothing moved: the script thread is at work. A short sleep leaves it the processor
            // (and the world) instead of spinning on the lock against it.
            if (moved) {
                std::this_thread::yield();
            } else {
                std::this_thread::sleep_for(std::chrono::microseconds(100));
            }
        }
        // A run that closes in the frame that reaches the budget, e.g. the 400th of 400, is closed
        // but not within budget.
        run.withinBudget = run.closed && run.frames < frameBudget;
        if (!run.closed) {
            // Only a run stopped by the budget or the deadline still has a script to stop.
            rig.host.stopScript();
        }
        {
            std::lock_guard<WorldMutex> lock(rig.world);
            // A last drain runs whatever was queued during the final frame before results are
            // read.
            rig.mainThread.drain();
        }
        run.lines = shownTexts(rig.manager);
        for (const RevealedLine& line : rig.manager.transcript().visibleLines())
            if (line.shown) run.lineRuns.push_back(line.runs);
        run.completed = mission.isCompleted;
        run.gameOver = rig.manager.gameOver.load();
        run.gameLost = rig.manager.gameLost;
        if (rig.manager.hasEndScreen) run.endScreen = rig.manager.endScreen;
        run.badCrewQueries = rig.crew.badQueries;
        run.kills = rig.crew.kills;
        run.questItems = rig.campaign.questItems;
        run.mementos = rig.crew.given;
        run.achievements = rig.achievements.unlocked;
        run.newCrew = rig.crew.newCrewNames;
        run.nobodyLeft = !rig.crew.crewOnShipLeft();
        // partyLost excludes nobodyLeft, so at most one of the two is true.
        run.partyLost = rig.crew.depCrewLeft() == 0 && !run.nobodyLeft;
        run.ended = rig.end.ended;
        run.actsAfterEnd = rig.end.acts;
        run.ship = rig.ship;
        // Destroyed only after every result has been copied out of the rig.
        rig.host.destroyLuaState();
    }
    // Read after the rig is gone, so warnings logged during teardown are included.
    for (const std::string& line : log.lines())
        if (line.find("Warning") != std::string::npos) run.warningLines.push_back(line);
    Qor::setTimeSource(nullptr);
    return run;
}

std::string PlaythroughStart::describeParty() const
{
    std::ostringstream text;
    for (const FakeCrewMember& m : party)
        text << m.name << " " << m.social << "/" << m.physical << "/" << m.mental << " [" << joined(m.traits) << "]; ";
    text << "lead " << leadIndex << ", med " << medIndex << ", eng " << engIndex << ", " << onShip.size()
         << " on the ship, held [" << joined(heldItems) << "], difficulty " << difficulty << ", hull " << hull
         << ", food " << food << ", fuel " << fuel << ", shields " << shields << ", days without food "
         << daysWithoutFood;
    return text.str();
}

std::string PlaythroughRun::describe() const
{
    std::ostringstream text;
    text << "seed " << seed << ": " << start.describeParty() << ", frames " << frames << "\nanswers:";
    // Answers are printed 1-based, e.g. "2/3"; an answer of -1 prints "0/3".
    for (const AnsweredSet& set : sets) text << " " << (set.chosen + 1) << "/" << set.options.size();
    text << "\nkills: " << joined(kills) << "\nquest items: " << joined(questItems)
         << "\nend screen: " << endScreen << "\nlast lines:";
    // At most the last six lines; with ten lines, n starts at 4.
    for (std::size_t n = lines.size() > 6 ? lines.size() - 6 : 0; n < lines.size(); ++n) text << "\n  " << lines[n];
    return text.str();
}
