// libFuzzer target: the "Missions" save section on arbitrary bytes read as JSON. Whatever the
// section holds, reading it answers, keeps only missions of the catalogue in their own lists,
// and a section read back is written again without losing anything.
#include "FuzzSetup.h"

#include "missions/MissionCampaign.h"
#include "support/MissionFakes.h"

#include <json/reader.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

Mission catalogueEntry(const std::string& file, std::uint32_t storyOrder)
{
    Mission mission;
    mission.loadedFilename = file;
    mission.storyOrder = storyOrder;
    return mission;
}

bool allFrom(const std::vector<Mission>& working, const std::vector<Mission>& master)
{
    for (const Mission& entry : working) {
        bool known = false;
        for (const Mission& m : master) {
            known = known || m.loadedFilename == entry.loadedFilename;
        }
        if (!known) {
            return false;
        }
    }
    return true;
}

} // namespace

// One catalogue for the whole run: two story, one side, one event and one random mission.
static FakeProfile profile;

static MissionCampaign& catalogue()
{
    static MissionCampaign campaign(profile);
    static const bool filled = [] {
        campaign.allStoryMissions = {catalogueEntry("missions/json/s1.json", 1), catalogueEntry("missions/json/s2.json", 2)};
        campaign.allSideMissions = {catalogueEntry("missions/json/side.json", 0)};
        campaign.allEventMissions = {catalogueEntry("missions/json/food.json", 0)};
        campaign.allRandomMissions = {catalogueEntry("missions/random/json/r.json", 0)};
        return true;
    }();
    (void)filled;
    return campaign;
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzSetup::silenceTheLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Json::Value section;
    try {
        if (!Json::Reader().parse(std::string(reinterpret_cast<const char*>(data), size), section)) {
            return 0;
        }
    } catch (const std::exception&) {
        return 0; // nested too deeply: the save file's reader refuses it before this section
    }
    MissionCampaign& campaign = catalogue();
    profile.research.clear(); // the profile would otherwise grow with every run
    const bool read = campaign.fromJson(section);
    if (!allFrom(campaign.storyMissions, campaign.allStoryMissions) ||
        !allFrom(campaign.sideMissions, campaign.allSideMissions) ||
        !allFrom(campaign.eventMissions, campaign.allEventMissions) ||
        !allFrom(campaign.randomMissions, campaign.allRandomMissions)) {
        FuzzSetup::fail();
    }
    if (read) {
        const Json::Value written = campaign.toJson();
        if (!campaign.fromJson(written) || campaign.toJson() != written) {
            FuzzSetup::fail();
        }
    }
    return 0;
}
