// The running game's "Ship" section: any bytes as its JSON. Nothing may crash, leak or hang; a
// section that loads must be written and loaded again to the same section, and a loaded ship
// must fly, eat and burn fuel for a while without fault.
#include "FuzzSetup.h"

#include "platform/JsonFileReader.h"
#include "voyage/LegacyRand.h"
#include "voyage/Ship.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace {
std::unique_ptr<Ship> freshShip()
{
    return std::make_unique<Ship>(
        "mapscreen/ship_idle0.png",
        std::array<std::string, 3>{"mapscreen/ship_moving0.png", "mapscreen/ship_moving1.png", "mapscreen/ship_moving2.png"},
        std::array<std::string, 3>{"mapscreen/ship_idle0.png", "mapscreen/ship_idle1.png", "mapscreen/ship_idle2.png"},
        100, 100, 0.05f, 10, 4.0f, 10);
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzSetup::silenceTheLog();
    LegacyRand::setSource([] { return 3; });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const Qor::JsonReadResult parsed = Qor::parseJsonText(std::string(reinterpret_cast<const char*>(data), size));
    if (!parsed.ok) {
        return 0;
    }
    auto ship = freshShip();
    if (!ship->fromJson(parsed.value)) {
        return 0;
    }
    const Json::Value written = ship->toJson();
    auto again = freshShip();
    if (!again->fromJson(written) || again->toJson() != written) {
        FuzzSetup::fail();
    }

    again->moveShip({600.0f, 300.0f});
    again->turning = true;
    again->targetAngle = 90.0f;
    for (int step = 0; step < 50; ++step) {
        again->update(50000);
        again->fixedUpdate();
    }
    again->foodCounter = 400;
    again->fuelCounter = 100;
    again->fixedUpdate();
    return 0;
}
