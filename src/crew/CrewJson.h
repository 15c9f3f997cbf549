#pragma once

#include <json/json.h>

#include <stdexcept>
#include <string>

// Small JSON helpers shared by the character and memento readers and writers.
namespace Crew {

// Parses `bytes`; on failure answers false and puts the reader's formatted messages in `errors`.
bool parseJson(const std::string& bytes, Json::Value& out, std::string& errors);

// The text form of a scalar (numbers as the library prints them, booleans "true"/"false", null
// ""). Arrays and objects have none: they raise Json::LogicError.
std::string textOf(const Json::Value& value);

// Runs `step`; any failure of the JSON library inside it becomes a runtime error carrying `key`,
// the name the readers report a failed field by.
template <typename Step>
void readStep(const char* key, Step&& step)
{
    try {
        step();
    } catch (const Json::Exception&) {
        throw std::runtime_error(key);
    }
}

// Standard Base64 of raw bytes, and the decoding of Base64 text.
std::string toBase64(const std::string& bytes);
std::string fromBase64(const std::string& text);

} // namespace Crew
