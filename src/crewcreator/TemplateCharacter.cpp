/*
 * Builds a TemplateCharacter from a character's JSON, taking each field only when its value has a
 * usable kind and otherwise keeping the struct's defaults. Text comes through scalarText and
 * attributes through attributeNumber. The embedded picture, when present and named, replaces the
 * sprite name read just before it.
 */
#include "crewcreator/TemplateCharacter.h"

#include "core/Base64.h"
#include "crewcreator/CharacterFileWriter.h"

#include <json/json.h>

#include <limits>

namespace {

// A scalar's text as the character reader keeps details; nothing for arrays and objects.
bool scalarText(const Json::Value& value, std::string& text)
{
    if (value.isArray() || value.isObject()) {
        return false;
    }
    // jsoncpp's asString also turns numbers and booleans into text.
    text = value.asString();
    return true;
}

int attributeNumber(const Json::Value& value)
{
    if (value.isInt()) {
        return value.asInt();
    }
    // Doubles are truncated toward zero, and the strict bounds keep the cast inside int. For
    // example, 4.7 gives 4, while 3e10 falls through to 0.
    if (value.isDouble() && value.asDouble() > std::numeric_limits<int>::min() &&
        value.asDouble() < std::numeric_limits<int>::max()) {
        return static_cast<int>(value.asDouble());
    }
    // Strings, booleans, null, a missing key and out-of-range numbers all count as 0.
    return 0;
}

} // namespace

TemplateCharacter TemplateCharacter::fromJson(const Json::Value& file)
{
    TemplateCharacter character;
    if (!file.isObject()) {
        return character;
    }
    // hasName stays false for a missing name, an array or an object. That later also blocks the
    // embedded picture.
    character.hasName = file.isMember("name") && scalarText(file["name"], character.name);
    if (file.isMember("pronouns")) {
        scalarText(file["pronouns"], character.pronouns);
    }
    const Json::Value& attributes = file["attributes"];
    if (attributes.isObject()) {
        character.attributes.social = attributeNumber(attributes["social"]);
        character.attributes.physical = attributeNumber(attributes["physical"]);
        character.attributes.mental = attributeNumber(attributes["mental"]);
    }
    const Json::Value& traits = file["traits"];
    if (traits.isArray()) {
        for (const Json::Value& trait : traits) {
            std::string text;
            if (scalarText(trait, text)) {
                character.traits.push_back(text);
            }
        }
    }
    const Json::Value& history = file["history"];
    // A scalar history is taken whole. Only a non-scalar array has its scalar parts joined, with
    // no separator, so ["A","B"] gives "AB".
    if (!scalarText(history, character.history) && history.isArray()) {
        for (const Json::Value& part : history) {
            std::string text;
            if (scalarText(part, text)) {
                character.history += text;
            }
        }
    }
    const Json::Value& sprites = file["sprites"];
    if (sprites.isArray() && !sprites.empty()) {
        scalarText(sprites[0], character.pictureName);
    }
    // An empty text embeds no picture (a save could write one for a picture it could not read):
    // the built-in picture stays.
    const Json::Value& embedded = file["imageBinary"];
    // The key is built from the name, so a name is required. Meeting this replaces any sprite name
    // taken above.
    if (embedded.isString() && !embedded.asString().empty() && character.hasName) {
        Base64::Decode(embedded.asString(), &character.embeddedPicture);
        character.pictureName = "imageBinary:" + character.name;
    }
    const Json::Value& id = file[CharacterFileWriter::workshopIdKey];
    // Only a value jsoncpp reports as fitting an unsigned int is taken; otherwise the id stays 0.
    if (id.isUInt()) {
        character.workshopId = id.asUInt();
    }
    return character;
}
