/*
 * Maps the settings JSON document onto SettingsValues and back. read first checks the root's
 * shape, then hands each known key to a small reader built on readKey: a missing key leaves its
 * target untouched, and a value of the wrong type is logged by reportBadKey and also leaves it.
 * The integer readers share wholeNumber, which drops booleans and saturates large unsigned values,
 * and then clamp or range-check its result. write emits every option key every time and turns a
 * negative text mode into 0.
 */
#include "settings/SettingsCodec.h"

#include "platform/LoggerManager.h"

#include <json/json.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <functional>
#include <optional>
#include <sstream>

namespace {

void reportBadKey(const std::string& key)
{
    // Both lines are written for each bad key, so a file with several bad keys repeats the first
    // line once per key.
    getStarlog() << "Failed to load options!" << std::endl;
    getStarlog() << "Options key \"" << key << "\" has a value of the wrong type and keeps its default" << std::endl;
}

// A whole number held by a JSON value, saturated to the 64-bit range; none for anything else
// (text, booleans, fractions, arrays, objects, null).
std::optional<long long> wholeNumber(const Json::Value& value)
{
    if (value.isBool() || !value.isIntegral()) {
        return std::nullopt;
    }
    // An integral value that fits int64 is returned as is. For example, 18446744073709551615 fails
    // this test, becomes LLONG_MAX, and the callers' clamp then brings it down to the top of their
    // range.
    if (value.isInt64()) {
        return static_cast<long long>(value.asInt64());
    }
    return LLONG_MAX; // only an integral number above the signed range reaches here
}

// Reads `key` of `options` when present: `take` answers whether the value had the right type.
void readKey(const Json::Value& options, const char* key, const std::function<bool(const Json::Value&)>& take)
{
    // An absent key is not an error: nothing is logged and the target keeps the value it already
    // had.
    if (!options.isMember(key)) {
        return;
    }
    if (!take(options[key])) {
        reportBadKey(key);
    }
}

void readBool(const Json::Value& options, const char* key, bool& target)
{
    // The target is assigned only after the type check passes, so a refused value never touches
    // it.
    readKey(options, key, [&target](const Json::Value& value) {
        if (!value.isBool()) {
            return false;
        }
        target = value.asBool();
        return true;
    });
}

// A whole number brought into [low, high].
template <typename Target>
void readClamped(const Json::Value& options, const char* key, long long low, long long high, Target& target)
{
    readKey(options, key, [&](const Json::Value& value) {
        const std::optional<long long> number = wholeNumber(value);
        if (!number) {
            return false;
        }
        // The clamp runs in long long before narrowing, so the cast always fits: TextMode -5
        // becomes 0, and a WordsPerSecond of 50 becomes the maximum.
        target = static_cast<Target>(std::clamp(*number, low, high));
        return true;
    });
}

void readVolume(const Json::Value& options, const char* key, std::optional<unsigned>& target)
{
    // The result is held in locals and moved into the optional only after a successful read. A
    // missing or bad key therefore leaves the optional as it was, and an empty optional makes the
    // store keep the audio manager's current level.
    unsigned volume = 0;
    bool given = false;
    readKey(options, key, [&](const Json::Value& value) {
        const std::optional<long long> number = wholeNumber(value);
        if (!number) {
            return false;
        }
        // 150 becomes 100 and -3 becomes 0.
        volume = static_cast<unsigned>(std::clamp<long long>(*number, 0, kMaxVolume));
        given = true;
        return true;
    });
    if (given) {
        target = volume;
    }
}

// A window size: a whole number that fits an unsigned 32-bit value; anything else is refused.
void readSize(const Json::Value& options, const char* key, unsigned& target)
{
    readKey(options, key, [&target](const Json::Value& value) {
        const std::optional<long long> number = wholeNumber(value);
        // Unlike the other numeric readers, this one refuses out-of-range values instead of
        // clamping them: -1 or 4294967296 is logged and leaves the old size.
        if (!number || *number < 0 || *number > static_cast<long long>(UINT32_MAX)) {
            return false;
        }
        target = static_cast<unsigned>(*number);
        return true;
    });
}

// Each element {"charID", "updatedLast"}; a later element with the same id replaces an earlier
// one. A malformed element is skipped on its own.
void readTrackedCharacters(const Json::Value& root, std::unordered_map<unsigned, unsigned>& tracked)
{
    const char* key = "trackedSubbedCharacters";
    if (!root.isMember(key)) {
        return;
    }
    const Json::Value& list = root[key];
    if (!list.isArray()) {
        reportBadKey(key);
        return;
    }
    // isObject is tested first, so the member lookups only run on objects. Each bad element is
    // logged and skipped on its own, so valid elements around it are still taken; for
    // [{7,1},{7,5}], id 7 ends up mapped to 5.
    for (const Json::Value& element : list) {
        if (!element.isObject() || !element["charID"].isUInt() || !element["updatedLast"].isUInt()
            || element["charID"].isBool() || element["updatedLast"].isBool()) {
            reportBadKey(key);
            continue;
        }
        tracked[element["charID"].asUInt()] = element["updatedLast"].asUInt();
    }
}

} // namespace

SettingsCodec::ReadResult SettingsCodec::read(const Json::Value& root, SettingsValues& values)
{
    // A missing "Options" is accepted: the const lookup then yields a null value, whose isMember
    // is false for every key, so every option keeps its default while the tracked list is still
    // read.
    if (!root.isObject() || (root.isMember("Options") && !root["Options"].isObject())) {
        return ReadResult::Unreadable;
    }

    const Json::Value& options = root["Options"];
    readBool(options, "ConsoleVisibility", values.consoleVisibility);
    readBool(options, "Fullscreen", values.fullscreen);
    readBool(options, "MissionPrint", values.missionPrint);
    // A negative text mode reads as green; any other mode is kept as it is.
    readClamped(options, "TextMode", 0, INT_MAX, values.textMode);
    readKey(options, "FontName", [&values](const Json::Value& value) {
        if (!value.isString()) {
            return false;
        }
        values.fontName = value.asString();
        return true;
    });
    readSize(options, "ResolutionX", values.resolutionX);
    readSize(options, "ResolutionY", values.resolutionY);
    readVolume(options, "MusicVol", values.musicVolume);
    readVolume(options, "FXVol", values.soundFXVolume);
    readClamped(options, "WordsPerSecond", kWordsPerSecondMin, kWordsPerSecondMax, values.wordsPerSecond);
    // The tracked list sits at the root of the document, beside "Options", not inside it.
    readTrackedCharacters(root, values.trackedSubbedCharacters);
    readBool(options, "FastForwardText", values.fastForwardText);
    readBool(options, "PauseText", values.pauseText);
    readBool(options, "SpriteCursor", values.spriteCursor);
    readBool(options, "PlanetCheat", values.planetCheat);
    readBool(options, "FoodCheat", values.foodCheat);
    return ReadResult::Read;
}

std::string SettingsCodec::write(const SettingsValues& values)
{
    Json::Value root(Json::objectValue);
    Json::Value& options = root["Options"];
    options["ConsoleVisibility"] = values.consoleVisibility;
    options["Fullscreen"] = values.fullscreen;
    options["MissionPrint"] = values.missionPrint;
    // Clamping at 0 before the unsigned cast keeps a negative mode from wrapping to a huge number;
    // -1 is written as 0.
    options["TextMode"] = static_cast<Json::UInt>(std::max(values.textMode, 0));
    options["SpriteCursor"] = values.spriteCursor;
    options["FoodCheat"] = values.foodCheat;
    options["PlanetCheat"] = values.planetCheat;
    // An empty volume is written as 0.
    options["MusicVol"] = static_cast<Json::UInt>(values.musicVolume.value_or(0));
    options["FXVol"] = static_cast<Json::UInt>(values.soundFXVolume.value_or(0));
    options["FontName"] = values.fontName;
    options["FastForwardText"] = values.fastForwardText;
    options["PauseText"] = values.pauseText;
    options["ResolutionX"] = static_cast<Json::UInt>(values.resolutionX);
    options["ResolutionY"] = static_cast<Json::UInt>(values.resolutionY);
    options["WordsPerSecond"] = static_cast<Json::Int>(values.wordsPerSecond);

    // The array member only comes into being on the first append, so with no tracked characters
    // the key is left out. Elements follow unordered_map iteration order, which is unspecified.
    for (const auto& [charID, updatedLast] : values.trackedSubbedCharacters) {
        Json::Value element(Json::objectValue);
        element["charID"] = static_cast<Json::UInt>(charID);
        element["updatedLast"] = static_cast<Json::UInt>(updatedLast);
        root["trackedSubbedCharacters"].append(element);
    }

    std::ostringstream text;
    text << root << '\n';
    return text.str();
}
