#pragma once

#include <functional>
#include <string>
#include <thread>
#include <vector>

class AchievementManager;
class MainThreadQueue;

// The door to the backend for code that may run on the mission script's thread (the profile's
// statistic reports, the script call that unlocks an achievement). A report changes the entries'
// looks, which may load a texture and recolours texts, so it must run on the main thread: made
// there it runs at once, made on any other thread it is posted to the main thread's queue and
// runs at its next drain, in posting order. Arguments are copied when the report is made.
//
// The script's reports and the main thread's own ones concern different totals (the main thread
// reports distance, food and jumps; the profile is re-checked as a whole only while no mission
// runs), so running a posted report a step later cannot put an older total over a newer one.
class AchievementReporter {
public:
    // `mainThread` is the thread that drains `queue`; both must outlive the reporter.
    AchievementReporter(AchievementManager& backend, MainThreadQueue& queue,
                        std::thread::id mainThread = std::this_thread::get_id());

    void checkJumps(int jumps);
    void checkDistance(float distance);
    void checkPlanets(int planets);
    void checkFood(int food);
    void checkUnlockedMementos(int mementos);
    void checkUnlockedResearch(std::vector<std::string> research);
    void checkAliveCharacters(std::vector<std::string> names);
    void checkKilledCharacters(std::vector<std::string> names);
    void unlockAchievement(std::string id);

    // Whether a report made now runs at once (on the main thread) or is posted.
    bool onMainThread() const { return std::this_thread::get_id() == mainThread; }

private:
    void report(std::function<void(AchievementManager&)> call);

    AchievementManager& backend;
    MainThreadQueue& queue;
    std::thread::id mainThread;
};
