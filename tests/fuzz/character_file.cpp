// A character file: any bytes read as a character does on loading. Nothing may crash, leak or
// hang, and a character that was read must survive being written and read again unchanged.
#include "FuzzSetup.h"
#include "SavedCharacterForm.h"

#include "crew/Character.h"
#include "crew/CrewJson.h"

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzSetup::silenceTheLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Json::Value document;
    std::string errors;
    if (!Crew::parseJson(std::string(reinterpret_cast<const char*>(data), size), document, errors)) {
        if (errors.empty()) {
            FuzzSetup::fail(); // a refusal always says why
        }
        return 0;
    }
    Character character;
    try {
        character.fromJson(document);
    } catch (const std::exception&) {
        return 0; // refused with a reason, as the loader logs it
    }
    const Json::Value written = character.toJson(true);
    Character reread;
    try {
        reread.fromJson(written);
    } catch (const std::exception&) {
        FuzzSetup::fail(); // what the game wrote, it must read back
    }
    if (SavedCharacterForm::character(reread.toJson(true)) != SavedCharacterForm::character(written)) {
        FuzzSetup::fail();
    }
    return 0;
}
