#pragma once

#include "crew/Memento.h"

#include <SFML/Graphics/Color.hpp>
#include <SFML/System/Vector2.hpp>
#include <json/json.h>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

// One crew member: the data of a character file, its experience and its mementos.
//
// This record is plain data and needs no display, so scripts, saves and tests use it freely on
// any thread (under the world mutex where scripts reach it). Its picture is described by
// `layers`, one texture key per picture layer ("" for a layer without a picture), and, when the
// picture is embedded, by its Base64 text in `imageBinary`; the card that draws it binds the
// textures on the main thread. A dead member's card shows the death icon in place of its first
// layer while `deathIcon` is set.
//
// Copies share their mementos (the same shared records), so a memento rewritten through one copy
// shows in every copy.
class Character {
public:
    Character();

    std::unordered_map<std::string, int> attributes;
    // "name", "pronouns" and every other key of the file the reader does not interpret.
    std::unordered_map<std::string, std::string> details;
    sf::Color color{255, 0, 0, 255};
    std::string history;
    std::vector<std::string> traits;

    // Picture layers in drawing order; the first one's key may be an embedded picture's key.
    std::vector<std::string> layers;
    bool deathIcon = false;
    // The texture keys as the file named them, or the single key of an embedded picture.
    std::vector<std::string> spriteNames;
    // The keys "sprites" named as read. An embedded picture stands in for them in `spriteNames`,
    // yet every save writes them again, so a member keeps its own layers (and a picture to fall
    // back on) however often the game is saved and continued.
    std::vector<std::string> spriteFiles;
    std::string imageBinary; // the embedded picture's Base64 text as read

    // "char/" + file for a built-in character, sub-folder + "/" + file for a mod character.
    std::string loadedFilename;
    // Full path of the file the character was read from; empty when restored from a save.
    std::string filePath;
    std::vector<std::shared_ptr<Memento>> mementos;

    // The card, in design units: where its picture stands, its home cell in the current layout,
    // and the picture's size (the hit box is the picture, edges included). The drawer sets the
    // size once the picture is bound; a card without a size cannot be hit.
    sf::Vector2f position;
    sf::Vector2f homePosition;
    sf::Vector2f pictureSize;
    bool seated = false;
    bool isClicked(float x, float y) const;
    // The focus highlight (the crew screen's chosen card shows the selection marker). A copy
    // starts without it: the focus belongs to the card on the screen, not to the copies made
    // for other lists.
    void setHighlight(bool on) { focus.on = on; }
    bool highlighted() const { return focus.on; }

    std::uint32_t workshopId = 0; // file key "steamCharacterID"; 0 means none
    bool dead = false;
    bool secret = false;
    bool isMod = false;
    std::uint32_t timesDeployed = 0;
    std::uint32_t timesLeader = 0;
    std::uint32_t timesMedic = 0;
    std::uint32_t timesEngineer = 0;
    std::uint32_t bonusLeader = 0;   // added to "social"
    std::uint32_t bonusMedic = 0;    // added to "physical"
    std::uint32_t bonusEngineer = 0; // added to "mental"
    float bonusMultiplier = 0.0f;
    bool unseenMementos = false;

    // Identity: the same file; else the same workshop id; else the same name and mod flag.
    bool operator==(const Character& other) const;

    // The detail; a key the character lacks raises std::out_of_range.
    std::string getDetails(const std::string& key) const;
    void setDetails(const std::string& key, const std::string& value);
    void addDetails(const std::string& key, const std::string& value);
    bool hasName() const;
    // The "name" detail, or "" for a character without one (only for log lines and texts).
    std::string name() const;

    // Adds delta; a missing attribute counts as 0.
    void modifyAttribute(const std::string& attribute, int delta);
    // The base value plus floor(role bonus x multiplier); a missing attribute is created as 0.
    int getAttribute(const std::string& attribute);
    // True when `text` occurs inside some trait.
    bool hasTrait(const std::string& text) const;

    // Appends the four experience mementos (rank, leader, medic, engineer).
    void addDynamicMementos();
    // Loads the memento file `name` and hands it over (see the source for the steps). The name
    // reaches the player profile unless it is "death".
    void giveMemento(const std::string& name, int jump, const std::string& origin);
    // True when some memento was loaded from the file `name` + ".json".
    bool hasMemento(const std::string& name) const;

    // The key under which an embedded picture is kept: unique per picture, so two characters
    // of the same name never show each other's picture.
    std::string embeddedPictureKey() const;
    bool hasEmbeddedPicture() const;
    // The embedded picture's bytes, decoded on first request: a pool of hundreds of player
    // characters is loaded quickly, and only the pictures that are shown are ever decoded.
    const std::string& imageData() const;

    // Reads a character file. `relativeName` is noted in `loadedFilename`. Answers whether it
    // was read without failure; failures are logged and leave what was read so far.
    bool loadFromFile(const std::string& path, const std::string& relativeName, bool isModCharacter);
    // Reads a character object; a field that cannot be read raises std::runtime_error carrying
    // its key ("secret", "attributes", "traits", "sprites", "generation", "history").
    void fromJson(Json::Value value);
    // The character file (save false) or its save form (save true).
    Json::Value toJson(bool save) const;

private:
    struct Focus {
        bool on = false;
        Focus() = default;
        Focus(const Focus&) {}
        Focus& operator=(const Focus&) { return *this; }
    };
    Focus focus;
    mutable std::string decodedImage;
    mutable std::string decodedFrom; // the Base64 text decodedImage was made from
};
