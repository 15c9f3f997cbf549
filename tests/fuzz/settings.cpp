// The settings file: any bytes as "options.json" text. Nothing may crash, leak or hang, and
// settings that were read must survive being written and read again unchanged.
#include "FuzzSetup.h"

#include "platform/JsonFileReader.h"
#include "settings/SettingsCodec.h"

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
    const std::string text(reinterpret_cast<const char*>(data), size);
    const Qor::JsonReadResult parsed = Qor::parseJsonText(text);
    if (!parsed.ok) {
        if (parsed.error.empty() || parsed.status != Qor::FileReadStatus::Malformed) {
            FuzzSetup::fail(); // a refusal always says why
        }
        return 0;
    }
    SettingsValues values;
    if (SettingsCodec::read(parsed.value, values) != SettingsCodec::ReadResult::Read) {
        return 0;
    }

    // Written, read back and written again: the same settings. (The tracked characters are
    // compared as a map, since the file lists them in no particular order.)
    const Qor::JsonReadResult written = Qor::parseJsonText(SettingsCodec::write(values));
    SettingsValues reread;
    if (!written.ok || SettingsCodec::read(written.value, reread) != SettingsCodec::ReadResult::Read) {
        FuzzSetup::fail();
    }
    const Qor::JsonReadResult rewritten = Qor::parseJsonText(SettingsCodec::write(reread));
    if (!rewritten.ok || rewritten.value["Options"] != written.value["Options"]
        || reread.trackedSubbedCharacters != values.trackedSubbedCharacters) {
        FuzzSetup::fail();
    }
    return 0;
}
