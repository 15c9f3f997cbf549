// The player profile: any bytes as "playerSave.json". Nothing may crash, leak or hang; a
// profile that loads (keeping what it can) must be written and loaded again to the same profile,
// with nothing set aside the second time.
#include "FuzzSetup.h"

#include "platform/JsonFileReader.h"
#include "voyage/Player.h"

#include <cstddef>
#include <cstdint>
#include <iostream>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzSetup::silenceTheLog();
    std::cout.rdbuf(nullptr); // every save announces itself on standard output
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const Qor::JsonReadResult parsed = Qor::parseJsonText(std::string(reinterpret_cast<const char*>(data), size));
    if (!parsed.ok) {
        return 0;
    }
    Player player;
    if (!player.fromJson(parsed.value)) {
        return 0;
    }
    const Json::Value written = player.toJson();
    Player again;
    std::vector<std::string> setAside;
    if (!again.fromJson(written, &setAside) || !setAside.empty() || again.toJson() != written) {
        FuzzSetup::fail();
    }
    return 0;
}
