// The fog-of-war file: any bytes as "fow.save", read in both fog modes. Nothing may crash or
// hang; every line is either applied or skipped, and what was read survives a write and a read.
#include "FuzzSetup.h"

#include "voyage/FogFile.h"
#include "voyage/FogOfWar.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

namespace {

bool sameColours(const FogOfWar& a, const FogOfWar& b)
{
    for (std::size_t i = 0; i < FogOfWar::vertexCount; ++i) {
        if (a.vertices()[i].color != b.vertices()[i].color) return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzSetup::silenceTheLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The fog is large; one mode per input keeps the run fast enough for a million inputs.
    const bool shader = size > 0 && (data[0] & 1) != 0;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
    static FogOfWar fog;
    static FogOfWar reread;
    fog.setShaderMode(shader);
    fog.reset();
    const FogFile::ReadReport report = FogFile::read(text, fog);
    if (report.applied + report.skipped > lines) FuzzSetup::fail();
    if (report.applied == 0) return 0;

    reread.setShaderMode(shader);
    reread.reset();
    const FogFile::ReadReport second = FogFile::read(FogFile::write(fog), reread);
    if (second.skipped != 0 || !sameColours(fog, reread)) FuzzSetup::fail();
    return 0;
}
