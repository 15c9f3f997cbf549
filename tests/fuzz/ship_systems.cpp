// The ship systems table: any bytes as "ship_systems/systems.json". Nothing may crash, leak or
// hang, and the table never holds more systems than the popup can show.
#include "FuzzSetup.h"

#include "platform/JsonFileReader.h"
#include "voyage/ShipSystemsTable.h"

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
    const Qor::JsonReadResult parsed = Qor::parseJsonText(std::string(reinterpret_cast<const char*>(data), size));
    if (!parsed.ok) {
        return 0;
    }
    const ShipSystemsTable table = ShipSystemsTable::fromJson(parsed.value, "systems.json");
    if (table.systems.size() > ShipSystemsTable::maxSystems) {
        FuzzSetup::fail();
    }
    return 0;
}
