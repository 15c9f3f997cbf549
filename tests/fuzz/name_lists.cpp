// libFuzzer target: the crew creator's name-list reader takes any bytes and always answers.
#include "FuzzSetup.h"

#include "crewcreator/NameLists.h"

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
    const NameListReadResult result = readNameLists(std::string(reinterpret_cast<const char*>(data), size));
    // A parse failure always comes with the parser's reasons.
    if (result.parseFailed && result.parseErrors.empty()) {
        FuzzSetup::fail();
    }
    return 0;
}
