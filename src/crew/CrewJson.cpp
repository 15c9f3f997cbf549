#include "crew/CrewJson.h"

#include "core/Base64.h"
#include "platform/JsonFileReader.h"

namespace Crew {

bool parseJson(const std::string& bytes, Json::Value& out, std::string& errors)
{
    // The game's shared parser: depth-limited, and no library exception escapes it.
    Qor::JsonReadResult parsed = Qor::parseJsonText(bytes);
    if (parsed.ok) {
        out = std::move(parsed.value);
        return true;
    }
    errors = parsed.error + "\n";
    out = Json::Value();
    return false;
}

std::string textOf(const Json::Value& value)
{
    return value.asString();
}

std::string toBase64(const std::string& bytes)
{
    std::string text;
    Base64::Encode(bytes, &text);
    return text;
}

std::string fromBase64(const std::string& text)
{
    std::string bytes;
    Base64::Decode(text, &bytes); // damaged text still decodes as far as it goes; the image load judges it
    return bytes;
}

} // namespace Crew
