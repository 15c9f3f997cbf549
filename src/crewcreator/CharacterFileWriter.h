#pragma once

#include "crewcreator/CharacterDraft.h"

#include <json/value.h>

#include <cstdint>
#include <optional>
#include <string>

// The outcome of a save: on success the file and its folder; otherwise a message for the player
// that says what to change. A refused save writes nothing and leaves every file as it was.
struct CharacterSaveResult {
    bool saved = false;
    std::string error;
    std::string filePath;
    std::string folder; // ends in "/"
};

// Writes a character made in the crew creator as a character file of the mod folder:
// mod folder + "characters/" + F + "/" + F + ".json", where F is the workshop id in decimal when
// there is one, else the name with every byte outside A-Z, a-z and 0-9 replaced by "_". The file
// is one line of JSON holding exactly "attributes", "color", "history", "imageBinary", "name",
// "pronouns", "traits" and, for a workshop id, "steamCharacterID". It replaces the old file in one
// step (never half-written).
//
// The save is refused when the name is empty, an attribute is not a number, F is longer than
// `maxFileStemBytes`, there is no picture, or another character's file already has the name;
// `replaceablePath` names the one existing file the save may replace (the file of the character
// being edited, or the one this editor wrote last), "" for none.
class CharacterFileWriter {
public:
    static constexpr std::size_t maxFileStemBytes = 64;
    // The file key of the workshop id.
    static const char* const workshopIdKey;

    static CharacterSaveResult save(const CharacterDraft& draft, const std::string& modFolder,
                                    const std::string& replaceablePath);

    // The reason the draft cannot be saved, if any (the file name is not checked here).
    static std::optional<std::string> refusal(const CharacterDraft& draft);
    // The character file's content for a draft that passed refusal().
    static Json::Value toJson(const CharacterDraft& draft);

    // A field text as the file keeps it: every newline a space.
    static std::string storedText(const std::string& fieldText);
    // F, the name of the character's folder and file (without ".json").
    static std::string fileStem(const std::string& storedName, std::uint32_t workshopId);
    // Six lowercase hexadecimal digits, red, green, blue: (10, 5, 200) is "0a05c8".
    static std::string hexColour(sf::Color colour);
};
