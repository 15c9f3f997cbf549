// libFuzzer target: the "Missions" save section on arbitrary bytes read as JSON. Whatever the
// section holds, reading it answers, keeps only missions of the catalogue in their own lists,
// and a section read back is written again without losing anything.
#include "FuzzSetup.h"

#include "missions/MissionManager.h"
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

static MissionManager& catalogue()
{
    static FakeCrew crew;
    static FakeShip ship;
    static FakeAchievements achievements;
    static MissionManager manager(achievements, crew, profile, ship);
    static const bool filled = [] {
        manager.allStoryMissions = {catalogueEntry("missions/json/s1.json", 1), catalogueEntry("missions/json/s2.json", 2)};
        manager.allSideMissions = {catalogueEntry("missions/json/side.json", 0)};
        manager.allEventMissions = {catalogueEntry("missions/json/food.json", 0)};
        manager.allRandomMissions = {catalogueEntry("missions/random/json/r.json", 0)};
        return true;
    }();
    (void)filled;
    return manager;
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
    MissionManager& manager = catalogue();
    profile.research.clear(); // the profile would otherwise grow with every run
    const bool read = manager.fromJson(section);
    if (!allFrom(manager.storyMissions, manager.allStoryMissions) ||
        !allFrom(manager.sideMissions, manager.allSideMissions) ||
        !allFrom(manager.eventMissions, manager.allEventMissions) ||
        !allFrom(manager.randomMissions, manager.allRandomMissions)) {
        FuzzSetup::fail();
    }
    if (read) {
        const Json::Value written = manager.toJson();
        if (!manager.fromJson(written) || manager.toJson() != written) {
            FuzzSetup::fail();
        }
    }
    return 0;
}
