// The running game's "Sector" section: any bytes as the section's JSON. Nothing may crash, leak
// or hang; a section that was read, once written in the game's own form, must come back
// unchanged after being read and written again.
#include "FuzzSetup.h"

#include "platform/JsonFileReader.h"
#include "support/SectorWorld.h"

#include <json/writer.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace {

std::string written(const Sector& sector)
{
    Json::FastWriter writer;
    return writer.write(sector.toJson());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzSetup::silenceTheLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::unique_ptr<SectorWorld> world = std::make_unique<SectorWorld>();
    Sector& sector = world->sector;
    sector.jumpLog.clear();

    const Qor::JsonReadResult parsed = Qor::parseJsonText(std::string(reinterpret_cast<const char*>(data), size));
    if (!parsed.ok) return 0;
    if (!sector.restoreSection(parsed.value)) {
        if (!sector.tiles.empty()) FuzzSetup::fail(); // a refused section leaves no grid behind
        return 0;
    }
    if (sector.tiles.size() != 98) FuzzSetup::fail();

    std::string previous = written(sector);
    for (int round = 0; round < 2; ++round) {
        const Qor::JsonReadResult again = Qor::parseJsonText(previous);
        if (!again.ok || !sector.restoreSection(again.value)) FuzzSetup::fail();
        const std::string now = written(sector);
        if (round == 1 && now != previous) FuzzSetup::fail();
        previous = now;
    }
    return 0;
}
