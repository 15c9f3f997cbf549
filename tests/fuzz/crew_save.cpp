// The "Characters" section of the running game save: any bytes parsed as the save's reader does,
// then read by the crew. Nothing may crash, leak or hang; a refused section leaves the crew as it
// was, and a section that was read is written again without losing anything.
#include "FuzzSetup.h"
#include "SavedCharacterForm.h"

#include "crew/CharacterManager.h"
#include "platform/JsonFileReader.h"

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
    CharacterManager crew;
    crew.seedRandom(1);
    const Json::Value before = crew.toJson();
    if (!crew.fromJson(parsed.value)) {
        if (crew.toJson() != before) {
            FuzzSetup::fail(); // a refused section must change nothing
        }
        return 0;
    }
    const Json::Value written = crew.toJson();
    CharacterManager reread;
    reread.seedRandom(1);
    if (!reread.fromJson(written)
        || SavedCharacterForm::section(reread.toJson()) != SavedCharacterForm::section(written)) {
        FuzzSetup::fail();
    }
    return 0;
}
