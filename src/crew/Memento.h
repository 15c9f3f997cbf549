#pragma once

#include <json/json.h>

#include <string>

class Character;

// A keepsake a crew member collects: name, description, the origin line that says where it came
// from, a card background (the inset) and a picture. Mementos are shared between the copies of a
// character (std::shared_ptr), so a rewrite shows in every copy.
//
// This record is plain data and needs no display: the pictures are kept as file names (below the
// asset folder's "mementos/images/") and, when embedded, as their Base64 text and decoded bytes.
// Textures and texts are made from it on the main thread by whoever draws it.
class Memento {
public:
    std::string name;
    std::string description;
    std::string origin;
    // The file name the memento was loaded under ("death.json"); empty for experience mementos.
    std::string loadedFilename;

    std::string mementoSpriteFile;
    std::string mementoImageBinary; // Base64 of the embedded picture; empty: from its file
    std::string mementoImageData;   // the decoded embedded picture
    std::string insetSpriteFile;
    std::string insetImageBinary;
    std::string insetImageData;

    // Reads the memento file at `path`, noting `fileName` as the name it was loaded under. True
    // when the file parsed and every value was readable; failures are logged.
    bool loadFromFile(const std::string& path, const std::string& fileName);
    // Reads a memento object (a file's content or its save form). A value that cannot be read
    // as text raises std::runtime_error("generation") after logging "Ruh roh " + file name.
    void fromJson(Json::Value value);
    // The save form (all eight keys, both pictures embedded) when `save`; null otherwise.
    Json::Value toJson(bool save) const;

    void updateName(const std::string& text);
    // An empty text changes nothing.
    void updateDescription(const std::string& text);
    // Switch a picture to a file of "mementos/images/"; the next save embeds that file.
    void updateMementoTexture(const std::string& fileName);
    void updateInsetTexture(const std::string& fileName);

    // Puts the holder's name in place of every "<charName>" (literally: no character of the name
    // is special) and builds the origin line from the jump and the mission name `extra`.
    void processDescription(const Character& holder, int jump, const std::string& extra);
};
