// A character file: any bytes read as a character does on loading. Nothing may crash, leak or
// hang, and a character that was read must survive being written and read again unchanged.
#include "CrewFileTarget.h"
#include "SavedCharacterForm.h"

#include "crew/Character.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzSetup::silenceTheLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return CrewFileTarget::readAndRoundTrip<Character>(
        data, size, [](const Json::Value& written) { return SavedCharacterForm::character(written); });
}
