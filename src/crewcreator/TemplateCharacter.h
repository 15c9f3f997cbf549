#pragma once

#include "crewcreator/RandomAttributes.h"

#include <json/value.h>

#include <cstdint>
#include <string>
#include <vector>

// What the crew creator takes from an existing character when it copies or edits it, read from
// the character's file content. Reading never fails: whatever is missing or of the wrong kind is
// simply absent (no name, no traits, no picture, zero attributes).
struct TemplateCharacter {
    bool hasName = false;
    std::string name;                       // "name"
    std::string pronouns = "They/Them/Theirs"; // "pronouns" (this default when absent)
    AttributeValues attributes{0, 0, 0};    // "attributes": base values, without role bonuses
    std::vector<std::string> traits;        // "traits": the species label first, then four slots
    std::string history;                    // "history": a text, or the texts of an array joined
    // The picture's key: "imageBinary:" + name for an embedded picture, else the first of
    // "sprites" (a bare file name of the game's portraits); "" for none.
    std::string pictureName;
    std::string embeddedPicture;            // the decoded bytes of "imageBinary"
    std::uint32_t workshopId = 0;           // "steamCharacterID"

    static TemplateCharacter fromJson(const Json::Value& file);
};
