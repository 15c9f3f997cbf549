// The character palette ("character_colors.json"): any bytes as its content. Nothing may crash,
// leak or hang, and a palette never holds more colours than the file has entries.
#include "FuzzSetup.h"

#include "crew/CharacterManager.h"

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
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::vector<sf::Color> colours = CharacterManager::readColors(bytes, "character_colors.json");
    // Every colour comes from at least one byte of the file.
    if (colours.size() > size) {
        FuzzSetup::fail();
    }
    return 0;
}
