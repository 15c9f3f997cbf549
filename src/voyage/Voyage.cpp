#include "voyage/Voyage.h"

#include "core/MainThreadQueue.h"
#include "core/WorldMutex.h"
#include "crew/CharacterManager.h"
#include "platform/Folders.h"

Voyage::Voyage(AchievementManager& achievements, CharacterManager& crew, Player& player, MainThreadQueue& mainThread,
               WorldMutex& worldMutex)
    : crew(crew), player(player), mainThread(mainThread), reporter(achievements, mainThread),
      missionAchievements(reporter), crewAdapter(crew), campaign(player),
      missions(campaign, missionAchievements, crewAdapter, player, player.ship, &worldMutex),
      lua(missions, missionAchievements, crew, player.ship, mainThread, &worldMutex)
{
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
    lua.destroyLuaState();
    missions.clearMessages();
    // Work the script posted before it stopped (its error popup, a death's sound) still runs
    // while everything it touches exists.
    mainThread.drain();
}
