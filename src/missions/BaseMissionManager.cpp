/*
 * Default definitions of the interface's difficulty and random-source methods, each forwarding to
 * the campaign given at construction. The manager holds that campaign by reference, so the
 * campaign must outlive it.
 */
#include "missions/BaseMissionManager.h"

#include "missions/MissionCampaign.h"

BaseMissionManager::BaseMissionManager(MissionCampaign& campaign) : campaign(campaign) {}

std::string BaseMissionManager::getDifficulty()
{
    return campaign.getDifficulty();
}

int BaseMissionManager::getDiffScale(int easy, int medium, int hard)
{
    return campaign.getDiffScale(easy, medium, hard);
}

void BaseMissionManager::reseed()
{
    campaign.reseed();
}

int BaseMissionManager::random()
{
    return campaign.random();
}
