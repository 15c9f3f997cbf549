// libFuzzer target: the mission file reader on arbitrary bytes. Whatever the file holds, the
// reader answers, keeps its counts within what the game can seat, and its record can be asked
// for its details and written back.
#include "FuzzSetup.h"

#include "missions/Mission.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzSetup::silenceTheLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    Mission mission;
    mission.loadFromText(text, "fuzz.json", "missions/json/fuzz.json");
    if (mission.maxCrew > Mission::largestCrew || mission.minCrew < 0 ||
        mission.minCrew > static_cast<std::int32_t>(Mission::largestCrew)) {
        FuzzSetup::fail();
    }
    for (const std::string& item : mission.displayItems) {
        if (mission.details.count(item) == 0) {
            FuzzSetup::fail();
        }
        mission.getDetails(item);
    }
    mission.shouldShowRoleNames();
    Mission restored;
    restored.fromJson(mission.toJson());
    return 0;
}
