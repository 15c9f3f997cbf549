/*
 * Loads, saves and edits a memento record. loadFromFile reads and parses a file and hands the JSON
 * to fromJson, which copies the known text keys and decodes the two embedded pictures. toJson
 * writes the same keys back. It embeds each picture from its kept Base64 text or, when there is
 * none, from its file in the mementos image folder. The update methods switch a picture by
 * clearing its embedded copy, which sends the next save to the file.
 */
#include "crew/Memento.h"

#include "core/QorText.h"
#include "crew/Character.h"
#include "crew/CrewFileReader.h"
#include "crew/CrewJson.h"
#include "platform/Folders.h"
#include "platform/LoggerManager.h"

#include <stdexcept>

namespace {

// The embedded text of a picture key, or "" when the key is absent, null or empty (an empty
// text is what an older save wrote for a picture it could not read: the file is tried instead).
std::string embeddedText(const Json::Value& value, const char* key)
{
    if (!value.isObject() || !value.isMember(key) || value[key].isNull()) {
        return "";
    }
    return value[key].asString();
}

std::string embedPicture(const std::string& kept, const std::string& file)
{
    // Kept Base64 text wins over the file, so a loaded embedded picture is saved unchanged; an
    // unreadable file yields an empty text.
    if (!kept.empty()) {
        return kept;
    }
    const std::optional<std::string> bytes = Crew::readCrewFile(Qor::getAssetFolder() + "mementos/images/" + file, Qor::FileKind::Picture);
    return bytes ? Crew::toBase64(*bytes) : std::string();
}

} // namespace

bool Memento::loadFromFile(const std::string& path, const std::string& fileName)
{
    // This is set before parsing so that a failure log, and fromJson's own log, can name the file;
    // a LoadedFilename key in the document replaces it.
    loadedFilename = fileName;
    Json::Value document;
    std::string errors;
    const std::optional<std::string> bytes = Crew::readCrewFile(path, Qor::FileKind::Memento);
    // When the file cannot be read, errors stays empty and only the path is logged.
    const bool parsed = bytes && Crew::parseJson(*bytes, document, errors);
    if (!parsed) {
        getStarlog() << errors << "Could not parse memento file " << path << " it will not be loaded!\n" << std::flush;
        return false;
    }
    try {
        fromJson(document);
    } catch (const std::exception& failure) {
        getStarlog() << "Failed to load memento file: " << path << " at: " << failure.what() << std::endl;
        return false;
    }
    return true;
}

void Memento::fromJson(Json::Value value)
{
    const auto fail = [this]() {
        getStarlog() << "Ruh roh " << loadedFilename << std::endl;
        throw std::runtime_error("generation");
    };
    if (!value.isObject() && !value.isNull()) {
        fail();
    }
    std::string insetText;
    std::string pictureText;
    try {
        // Unknown keys are skipped. Fields are assigned as they are read, so a failure midway
        // leaves the earlier fields already changed.
        for (const std::string& key : value.getMemberNames()) {
            const Json::Value& member = value[key];
            if (key == "InsetSprite") {
                insetSpriteFile = Crew::textOf(member);
            } else if (key == "MementoSprite") {
                mementoSpriteFile = Crew::textOf(member);
            } else if (key == "LoadedFilename") {
                loadedFilename = Crew::textOf(member);
            } else if (key == "Name") {
                name = Crew::textOf(member);
            } else if (key == "Description") {
                description = Crew::textOf(member);
            } else if (key == "Origin") {
                origin = Crew::textOf(member);
            }
        }
        insetText = embeddedText(value, "insetImageBinary");
        pictureText = embeddedText(value, "mementoImageBinary");
    } catch (const Json::Exception&) {
        fail();
    }
    // The pictures change only after every key was read; an absent or empty text clears both the
    // Base64 and the decoded bytes.
    insetImageBinary = insetText;
    insetImageData = insetText.empty() ? std::string() : Crew::fromBase64(insetText);
    mementoImageBinary = pictureText;
    mementoImageData = pictureText.empty() ? std::string() : Crew::fromBase64(pictureText);
}

Json::Value Memento::toJson(bool save) const
{
    if (!save) {
        return Json::Value();
    }
    Json::Value out(Json::objectValue);
    out["LoadedFilename"] = loadedFilename;
    out["Name"] = name;
    out["Description"] = description;
    out["Origin"] = origin;
    out["InsetSprite"] = insetSpriteFile;
    out["MementoSprite"] = mementoSpriteFile;
    out["insetImageBinary"] = embedPicture(insetImageBinary, insetSpriteFile);
    out["mementoImageBinary"] = embedPicture(mementoImageBinary, mementoSpriteFile);
    return out;
}

void Memento::updateName(const std::string& text)
{
    name = text;
}

void Memento::updateDescription(const std::string& text)
{
    if (!text.empty()) {
        description = text;
    }
}

void Memento::updateMementoTexture(const std::string& fileName)
{
    mementoSpriteFile = fileName;
    // Clearing the embedded copy makes toJson read the new file instead of saving the old picture.
    mementoImageBinary.clear();
    mementoImageData.clear();
}

void Memento::updateInsetTexture(const std::string& fileName)
{
    insetSpriteFile = fileName;
    insetImageBinary.clear();
    insetImageData.clear();
}

void Memento::processDescription(const Character& holder, int jump, const std::string& extra)
{
    description = Qor::replaceAll(description, "<charName>", holder.name());
    // The text "null" counts as no mission. With the name Medal, jump 3 and extra Mars give "Medal
    // - Jump 3, Mars", and jump -1 with no extra gives just "Medal".
    if (!extra.empty() && extra != "null") {
        origin = name + " - Jump " + std::to_string(jump) + ", " + extra;
    } else if (jump < 0) {
        origin = name;
    } else {
        origin = name + " - Jump " + std::to_string(jump);
    }
}
