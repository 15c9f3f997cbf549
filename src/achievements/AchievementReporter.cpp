/*
 * Routes every statistic report and unlock request to the backend. Each public method wraps its
 * arguments in a call and hands it to report(). report() runs the call at once when it is made on
 * the thread given at construction, and posts it to the queue otherwise.
 */
#include "achievements/AchievementReporter.h"

#include "achievements/AchievementManager.h"
#include "core/MainThreadQueue.h"

#include <utility>

AchievementReporter::AchievementReporter(AchievementManager& backend, MainThreadQueue& queue,
                                         std::thread::id mainThread)
    : backend(backend), queue(queue), mainThread(mainThread)
{
}

// The thread test is made on each call, so one reporter serves both threads; a posted call runs
// only when the main thread drains the queue.
void AchievementReporter::report(std::function<void(AchievementManager&)> call)
{
    if (onMainThread()) {
        call(backend);
        return;
    }
    // The posted lambda captures a pointer to the backend rather than to this reporter, so running
    // it later needs only the backend and the queue to still exist.
    AchievementManager* target = &backend;
    queue.post([target, call = std::move(call)]() { call(*target); });
}

void AchievementReporter::checkJumps(int jumps)
{
    report([jumps](AchievementManager& backend) { backend.checkJumps(jumps); });
}

void AchievementReporter::checkDistance(float distance)
{
    report([distance](AchievementManager& backend) { backend.checkDistance(distance); });
}

void AchievementReporter::checkPlanets(int planets)
{
    report([planets](AchievementManager& backend) { backend.checkPlanets(planets); });
}

void AchievementReporter::checkFood(int food)
{
    report([food](AchievementManager& backend) { backend.checkFood(food); });
}

void AchievementReporter::checkUnlockedMementos(int mementos)
{
    report([mementos](AchievementManager& backend) { backend.checkUnlockedMementos(mementos); });
}

void AchievementReporter::checkUnlockedResearch(std::vector<std::string> research)
{
    // The vector is moved into the lambda, so a posted report carries its own names and holds no
    // reference to anything of the caller's.
    report([research = std::move(research)](AchievementManager& backend) { backend.checkUnlockedResearch(research); });
}

void AchievementReporter::checkAliveCharacters(std::vector<std::string> names)
{
    report([names = std::move(names)](AchievementManager& backend) { backend.checkAliveCharacters(names); });
}

void AchievementReporter::checkKilledCharacters(std::vector<std::string> names)
{
    report([names = std::move(names)](AchievementManager& backend) { backend.checkKilledCharacters(names); });
}

void AchievementReporter::unlockAchievement(std::string id)
{
    // The id is not checked here; VoidAchievementManager's override refuses ids the table lacks
    // once the call reaches it.
    report([id = std::move(id)](AchievementManager& backend) { backend.UnlockAchievement(id); });
}
