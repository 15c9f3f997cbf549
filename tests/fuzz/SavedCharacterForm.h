#pragma once

// How the crew targets compare what a character writes for a save with what it writes again
// after reading that back.

#include <json/value.h>

namespace SavedCharacterForm {

// A saved character with an empty picture text left out. A sprite named as an embedded picture
// that has no picture bytes writes an empty "imageBinary", which reads back as no picture at all:
// the same thing, so the two forms compare equal.
inline Json::Value character(Json::Value value)
{
    if (value.isObject() && value.isMember("imageBinary") && value["imageBinary"].isString()
        && value["imageBinary"].asString().empty()) {
        value.removeMember("imageBinary");
    }
    return value;
}

// A "Characters" save section with each member in the form above.
inline Json::Value section(Json::Value value)
{
    for (const char* key : {"Alive", "Dead"}) {
        if (value.isObject() && value[key].isArray()) {
            for (Json::Value& member : value[key]) {
                member = character(member);
            }
        }
    }
    return value;
}

} // namespace SavedCharacterForm
