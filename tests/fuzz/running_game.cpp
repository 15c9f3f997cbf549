// The whole running game save as Continue reads it: any bytes through the save file's parser,
// then every section ("Ship", "Characters", "Missions", "Sector") restored in Continue's order.
// Nothing may crash, leak or hang; a refused load leaves no sector grid behind; a voyage that
// loaded has every section, its ship and markers on the map; and, once saved, it must load again
// and save to the same document.
#include "FuzzSetup.h"

#include "platform/JsonFileReader.h"
#include "support/RunningGameWorld.h"
#include "voyage/SavedSections.h"
#include "voyage/ShipRules.h"

#include <json/writer.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace {

// No fog file there: the fog has its own target; here it is the missing-file path.
const char kNoFogFolder[] = "/nonexistent/farwatch-fuzz/";

// The document a save would write (its sections as a save takes them; the fog file's text,
// always the unexplored fog here, is left out).
std::string savedDocument(RunningGameWorld& game)
{
    Json::Value document(Json::objectValue);
    document["Characters"] = game.crew.toJson();
    document["Missions"] = game.world.manager.toJson();
    document["Sector"] = game.world.sector.toJson();
    document["Ship"] = game.player.ship.toJson();
    return Json::FastWriter().write(document);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzSetup::silenceTheLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::unique_ptr<RunningGameWorld> game = std::make_unique<RunningGameWorld>(kNoFogFolder);
    const Qor::JsonReadResult parsed = Qor::parseJsonText(std::string(reinterpret_cast<const char*>(data), size));
    if (!parsed.ok) return 0;
    if (!game->load.restore(parsed.value, kNoFogFolder)) {
        if (!game->world.sector.tiles.empty()) FuzzSetup::fail();
        return 0;
    }
    for (const char* section : {"Ship", "Characters", "Missions", "Sector"}) {
        if (!SavedSections::missingOf(parsed.value, section).empty()) FuzzSetup::fail();
    }
    const Ship& ship = game->player.ship;
    if (!ShipRules::isNearTheMap(ship.position.x, ship.position.y)) FuzzSetup::fail();
    for (const MissionMarkerObject& marker : ship.missionMarkers) {
        if (!ShipRules::isNearTheMap(marker.position.x, marker.position.y)) FuzzSetup::fail();
    }
    // What the game wrote, it must read back, and write again the same.
    const std::string written = savedDocument(*game);
    const Qor::JsonReadResult again = Qor::parseJsonText(written);
    if (!again.ok || !game->load.restore(again.value, kNoFogFolder)) FuzzSetup::fail();
    if (savedDocument(*game) != written) FuzzSetup::fail();
    return 0;
}
