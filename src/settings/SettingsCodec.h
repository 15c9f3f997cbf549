#pragma once

#include "settings/SettingsValues.h"

#include <json/value.h>

#include <string>

// Turns the text of "options.json" into settings and back.
//
// Reading is forgiving key by key: a key that is missing keeps the value `values` already holds
// (the default), and a key whose value has the wrong type is logged ("Failed to load options!")
// and keeps it too, while every other key is still read. Numbers are brought into range instead
// of being refused: volumes to 0-100, the reading speed to 3-10, a negative text mode to 0.
// Keys the game does not know are ignored (and so vanish at the next save).
class SettingsCodec {
public:
    enum class ReadResult {
        // The settings were read (perhaps with some keys left at their defaults).
        Read,
        // The document is no settings file at all (not an object, or its "Options" is not
        // an object): nothing was taken from it and it should be kept aside before the file is
        // written again. Nothing is logged for this: the caller names the file in its line.
        Unreadable,
    };

    // Reads a document parsed by the game's JSON reader (platform/JsonFileReader.h).
    static ReadResult read(const Json::Value& root, SettingsValues& values);

    // The whole file: "Options" with all fifteen keys and, when there are any,
    // "trackedSubbedCharacters"; indented, members in key order.
    static std::string write(const SettingsValues& values);
};
