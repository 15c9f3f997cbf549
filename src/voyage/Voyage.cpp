#include "voyage/Voyage.h"

#include "core/MainThreadQueue.h"
#include "core/WorldMutex.h"
#include "crew/CharacterManager.h"
#include "platform/Folders.h"

#include <mutex>
#include <optional>

Voyage::Voyage(AchievementManager& achievements, CharacterManager& crew, Player& player, MainThreadQueue& mainThread,
               WorldMutex& worldMutex)
    : crew(crew), player(player), mainThread(mainThread), reporter(achievements, mainThread),
      missionAchievements(reporter), crewAdapter(crew), campaign(player),
      missions(campaign, missionAchievements, crewAdapter, player, player.ship, &worldMutex),
      lua(missions, missionAchievements, crew, player.ship, mainThread, &worldMutex), shipOnSector(player.ship),
      sector(missions, shipOnSector, *this), runningGameSave(crew, missions, player),
      loader(crew, missions, player.ship, sector), worldMutex(worldMutex)
{
    runningGameSave.setSector(&sector);
    campaign.loadCatalogue(Qor::getAssetFolder());
}

Voyage::~Voyage()
{
    shutdown();
}

void Voyage::abandonMission()
{
    missions.abandonMission();
    lua.stopScript();
    missions.clearMessages();
    crewAdapter.clearRolePlatforms();
}

void Voyage::shutdown()
{
    // First everything that runs on another thread, so nothing is deleted under it.
    if (saveFuture.valid()) {
        WorldMutexRelease unlocked(worldMutex);
        saveFuture.wait();
    }
    lua.destroyLuaState();
    missions.clearMessages();
    // Work the script posted before it stopped (its error popup, a death's sound) still runs
    // while everything it touches exists.
    mainThread.drain();
}

int Voyage::activeCrewCount()
{
    int alive = 0;
    for (const Character& member : crew.crewRoster) {
        alive += member.dead ? 0 : 1;
    }
    return alive;
}

void Voyage::setMission(const MissionHandOver& handOver)
{
    if (sectorScreen != nullptr) {
        sectorScreen->setMission(handOver);
    }
}

void Voyage::updateClock()
{
    if (sectorScreen != nullptr) {
        sectorScreen->updateClock();
    }
}

void Voyage::openSectorRecap(const std::string& jumpLog, const std::string& pointsOfInterest,
                             const std::string& recap, const std::string& lifeSupport)
{
    if (sectorScreen != nullptr) {
        sectorScreen->openSectorRecap(jumpLog, pointsOfInterest, recap, lifeSupport);
    }
}

void Voyage::waitForPendingSave()
{
    if (saveFuture.valid()) {
        WorldMutexRelease unlocked(worldMutex);
        saveFuture.get();
    }
}

bool Voyage::written(bool done)
{
    if (done && onWritten) {
        onWritten();
    }
    return done;
}

bool Voyage::save()
{
    waitForPendingSave();
    return written(runningGameSave.saveRunningGame());
}

bool Voyage::saveProfile()
{
    waitForPendingSave();
    return written(runningGameSave.saveProfile());
}

void Voyage::saveInBackground()
{
    waitForPendingSave();
    std::optional<RunningGameSnapshot> taken;
    {
        // A consistent copy: no script call may change the world while it is taken.
        const std::lock_guard<WorldMutex> world(worldMutex);
        taken = runningGameSave.snapshot();
    }
    if (!taken) {
        return;
    }
    // Only the copy goes to the worker.
    saveFuture = std::async(std::launch::async, [this, snapshot = std::move(*taken)] {
        return written(runningGameSave.writeSnapshot(snapshot));
    });
}

void Voyage::saveAfterMission()
{
    if (save()) {
        missions.confirmSaved();
    }
    saveProfile();
}

bool Voyage::takeSaveRequest()
{
    // The request comes with the script's closing line; the script's own end clears the deployed
    // flag, and only then may the game be written.
    if (!missions.saveRequested || !lua.scriptEnded()) {
        return false;
    }
    missions.saveRequested = false;
    return true;
}

RunningGameLoad::Outcome Voyage::load()
{
    waitForPendingSave();
    // Whatever voyage was in memory is being replaced: it counts as running again only once the
    // saved one has loaded whole.
    running = false;
    const RunningGameLoad::Outcome outcome = loader.loadFile(runningGameSave.folder());
    running = outcome == RunningGameLoad::Outcome::Loaded;
    return outcome;
}

Mission* Voyage::takePendingMission(bool& noProgress)
{
    Mission* mission = pending;
    noProgress = pendingNoProgress;
    pending = nullptr;
    return mission;
}
