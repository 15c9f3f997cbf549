// The character file and its save form: reading (Character::fromJson, loadFromFile) and writing
// (Character::toJson).
#include "crew/Character.h"

#include "core/Colours.h"
#include "crew/CrewFileReader.h"
#include "crew/CrewImageIndex.h"
#include "crew/CrewJson.h"
#include "platform/LoggerManager.h"

#include <cstdio>
#include <iostream>
#include <set>
#include <stdexcept>

namespace {

// A first sprite name starting with this prefix marks an embedded picture; see hasEmbeddedPicture.
const char kEmbeddedPrefix[] = "imageBinary:";

// Keys the reader interprets itself; every other key becomes a detail.
const std::set<std::string> kNotDetails = {
    "attributes",   "history",     "traits",        "imageBinary",     "TimesDeployed",    "TimesLeader",
    "TimesMedic",   "TimesEngineer", "BonusLeader", "BonusMedic",      "BonusEngineer",    "BonusMultiplier",
    "steamCharacterID", "sprites", "UnseenMementos", "mementos"};

// FNV-1a: a stable short tag of an embedded picture, so equal names never share a texture.
std::string pictureTag(const std::string& text)
{
    // The 64-bit FNV-1a offset basis and prime.
    std::uint64_t hash = 1469598103934665603ull;
    for (unsigned char c : text) {
        hash = (hash ^ c) * 1099511628211ull;
    }
    char buffer[17];
    // Always 16 zero-padded hex digits, plus the terminator that the 17-byte buffer leaves room
    // for.
    std::snprintf(buffer, sizeof buffer, "%016llx", static_cast<unsigned long long>(hash));
    return buffer;
}

bool isPresent(const Json::Value& root, const char* key)
{
    // A key set to null counts as absent, so it leaves the member's default alone.
    return root.isMember(key) && !root[key].isNull();
}

// A counter, bonus or id that is present: stored when it is a whole number in range, otherwise
// left as it was with a log line (these fields have no failure key of their own).
void readUnsigned(const Json::Value& root, const char* key, std::uint32_t& member, const std::string& who)
{
    if (!isPresent(root, key)) {
        return;
    }
    const Json::Value& value = root[key];
    // Booleans are refused explicitly because they would otherwise convert; negative values and
    // values beyond 32 bits fail the conversion test and leave the member as it was.
    if (value.isNumeric() && !value.isBool() && value.isConvertibleTo(Json::uintValue)) {
        member = value.asUInt();
    } else {
        getStarlog() << "Ignoring unreadable " << key << " of character " << who << std::endl;
    }
}

// The texts of an array in order. A text, number or boolean in its place gives none; an object, or
// an item without a text form, fails at `key`.
std::vector<std::string> textList(const Json::Value& list, const char* key)
{
    // Only an object fails; a null, text, number or boolean in place of the array gives an empty
    // list.
    if (list.isObject()) {
        throw std::runtime_error(key);
    }
    std::vector<std::string> texts;
    if (list.isArray()) {
        for (const Json::Value& item : list) {
            texts.push_back(Crew::textOf(item));
        }
    }
    return texts;
}

std::string hexColour(sf::Color colour)
{
    char buffer[7];
    // Six hex digits plus the terminator; alpha is dropped, so (255, 0, 0, 128) gives "ff0000".
    std::snprintf(buffer, sizeof buffer, "%02x%02x%02x", colour.r, colour.g, colour.b);
    return buffer;
}

} // namespace

std::string Character::embeddedPictureKey() const
{
    // Two characters both named "Ann" with different picture texts get different tags, and so
    // different texture keys.
    return kEmbeddedPrefix + name() + ":" + pictureTag(imageBinary);
}

bool Character::hasEmbeddedPicture() const
{
    // rfind at position 0 is a starts-with test.
    return !spriteNames.empty() && spriteNames.front().rfind(kEmbeddedPrefix, 0) == 0;
}

const std::string& Character::imageData() const
{
    // Decodes again only when imageBinary has changed since the last decode; an empty text gives
    // empty bytes without decoding.
    if (decodedFrom != imageBinary) {
        decodedImage = imageBinary.empty() ? std::string() : Crew::fromBase64(imageBinary);
        decodedFrom = imageBinary;
    }
    return decodedImage;
}

bool Character::loadFromFile(const std::string& path, const std::string& relativeName, bool isModCharacter)
{
    // These are set before reading, so they keep their values even when loading fails.
    filePath = path;
    isMod = isModCharacter;
    loadedFilename = relativeName;
    Json::Value document;
    std::string errors;
    const std::optional<std::string> bytes = Crew::readCrewFile(path, Qor::FileKind::Character);
    // When the file could not be read at all, errors is still empty and only the path is logged.
    if (!bytes || !Crew::parseJson(*bytes, document, errors)) {
        getStarlog() << errors << "Could not parse character file " << path << " it will not be loaded!\n"
                     << std::flush;
        return false;
    }
    try {
        fromJson(std::move(document));
    } catch (const std::runtime_error& failure) {
        getStarlog() << "Failed to load character file: " << path << " at: " << failure.what() << std::endl;
        return false;
    } catch (const std::exception&) {
        getStarlog() << "Failed to load character file: " << path << " at: generation" << std::endl;
        return false;
    }
    return true;
}

void Character::fromJson(Json::Value value)
{
    // A document that is neither an object nor null is reported at "secret", the first key read. A
    // null document passes, and every field keeps its default.
    if (!value.isObject() && !value.isNull()) {
        throw std::runtime_error("secret");
    }
    Crew::readStep("secret", [&] { secret = value.get("secret", false).asBool(); });
    Crew::readStep("attributes", [&] {
        const Json::Value& list = value["attributes"];
        if (list.isNull()) {
            return;
        }
        for (const std::string& attribute : list.getMemberNames()) {
            // Values are added onto the current attributes rather than assigned, so reading into a
            // character that already has attributes adds to them.
            modifyAttribute(attribute, list[attribute].asInt());
        }
    });
    Crew::readStep("traits", [&] { traits = textList(value["traits"], "traits"); });
    Crew::readStep("sprites", [&] {
        layers = textList(value["sprites"], "sprites");
        // layers and spriteFiles are replaced, but spriteNames is appended to.
        spriteNames.insert(spriteNames.end(), layers.begin(), layers.end());
        spriteFiles = layers;
    });
    Crew::readStep("generation", [&] {
        // Keys outside kNotDetails, including "secret", "color" and a save's "LoadedFilename", are
        // also kept as text details.
        for (const std::string& key : value.getMemberNames()) {
            if (kNotDetails.count(key) == 0) {
                addDetails(key, Crew::textOf(value[key]));
            }
        }
    });

    // Taken after the details step, so the log lines below use the file's own name.
    const std::string who = name();
    readUnsigned(value, "TimesDeployed", timesDeployed, who);
    readUnsigned(value, "TimesLeader", timesLeader, who);
    readUnsigned(value, "TimesMedic", timesMedic, who);
    readUnsigned(value, "TimesEngineer", timesEngineer, who);
    readUnsigned(value, "BonusLeader", bonusLeader, who);
    readUnsigned(value, "BonusMedic", bonusMedic, who);
    readUnsigned(value, "BonusEngineer", bonusEngineer, who);
    readUnsigned(value, "steamCharacterID", workshopId, who);
    if (isPresent(value, "BonusMultiplier")) {
        if (value["BonusMultiplier"].isNumeric() && !value["BonusMultiplier"].isBool()) {
            bonusMultiplier = value["BonusMultiplier"].asFloat();
        } else {
            getStarlog() << "Ignoring unreadable BonusMultiplier of character " << who << std::endl;
        }
    }
    if (isPresent(value, "UnseenMementos")) {
        if (value["UnseenMementos"].isBool()) {
            // Only a real boolean is accepted; a 0 or 1 is logged and ignored.
            unseenMementos = value["UnseenMementos"].asBool();
        } else {
            getStarlog() << "Ignoring unreadable UnseenMementos of character " << who << std::endl;
        }
    }

    Crew::readStep("history", [&] {
        const Json::Value& text = value["history"];
        history.clear();
        if (text.isArray()) {
            for (const Json::Value& item : text) {
                // The array's items are joined with no separator.
                history += Crew::textOf(item);
            }
        } else {
            history = Crew::textOf(text);
        }
    });

    if (isPresent(value, "color")) {
        try {
            color = Qor::getColorFromHexStr(Crew::textOf(value["color"]));
        } catch (const Json::Exception&) {
            std::cout << "Error while loading character colour for " << who << ". Falling back to default."
                      << std::endl;
            // An unreadable colour falls back to the colour derived from the name, the same as a
            // missing one.
            color = Qor::getColoredName(who);
        }
    } else {
        std::cout << "No existing colour defined for " << who << ". Getting fallback." << std::endl;
        color = Qor::getColoredName(who);
    }

    // An empty embedded text is what a save wrote for a picture it could not read: the layers
    // named by "sprites" stay in charge then.
    if (isPresent(value, "imageBinary")) {
        const Json::Value& embedded = value["imageBinary"];
        const char* begin = nullptr;
        const char* end = nullptr;
        // getString exposes the text without copying it; begin == end means the text is empty.
        if (!embedded.isString() || !embedded.getString(&begin, &end)) {
            getStarlog() << "Ignoring unreadable imageBinary of character " << who << std::endl;
        } else if (begin != end) {
            imageBinary.assign(begin, end); // the text is large: copied once, decoded when shown
            // The pushed entry guarantees a first layer to overwrite: sprites ["a", "b"] become
            // layers [key, "b", ""] and spriteNames [key], while spriteFiles keeps ["a", "b"].
            layers.push_back("");
            spriteNames.assign(1, embeddedPictureKey());
            layers.front() = spriteNames.front();
        }
    }
}

Json::Value Character::toJson(bool save) const
{
    Json::Value out(Json::objectValue);
    // This one test decides both where the saved image text comes from and which sprite list is
    // written.
    const bool embedded = hasEmbeddedPicture();
    if (save) {
        out["LoadedFilename"] = loadedFilename;
        out["TimesDeployed"] = timesDeployed;
        out["TimesLeader"] = timesLeader;
        out["TimesMedic"] = timesMedic;
        out["TimesEngineer"] = timesEngineer;
        out["BonusLeader"] = bonusLeader;
        out["BonusMedic"] = bonusMedic;
        out["BonusEngineer"] = bonusEngineer;
        out["BonusMultiplier"] = bonusMultiplier;
        out["UnseenMementos"] = unseenMementos;
        if (embedded) {
            out["imageBinary"] = imageBinary;
        } else if (!spriteNames.empty()) {
            // Without readable bytes the key is left out and "sprites" keeps the picture.
            if (const auto bytes = Crew::readCrewFile(Crew::characterImagePath(spriteNames.front()), Qor::FileKind::Picture)) {
                out["imageBinary"] = Crew::toBase64(*bytes);
            }
        }
    }

    // A null value becomes an object on its first assignment; with no attributes, null is written.
    Json::Value attributeValues(Json::nullValue);
    for (const auto& [attribute, amount] : attributes) {
        attributeValues[attribute] = amount;
    }
    out["attributes"] = attributeValues;

    if (!mementos.empty()) {
        Json::Value list(Json::arrayValue);
        for (const auto& memento : mementos) {
            list.append(memento->toJson(save));
        }
        out["mementos"] = list;
    } else {
        getStarlog() << "No mementos for: " << name() << std::endl;
    }

    out["history"] = history;
    // As with the attributes, an empty trait list is written as null.
    Json::Value traitList(Json::nullValue);
    for (const std::string& trait : traits) {
        traitList.append(trait);
    }
    out["traits"] = traitList;
    // An embedded character writes the sprite names it was read with, never the generated picture
    // key.
    const std::vector<std::string>& spriteKeys = embedded ? spriteFiles : spriteNames;
    if (!spriteKeys.empty()) {
        Json::Value names(Json::arrayValue);
        for (const std::string& key : spriteKeys) {
            names.append(key);
        }
        out["sprites"] = names;
    }
    // Zero is left out, which is also the value readUnsigned leaves in place when the key is
    // absent.
    if (workshopId != 0) {
        out["steamCharacterID"] = workshopId;
    }
    for (const auto& [key, text] : details) {
        // Details are written after the fixed fields, so a detail with the same key as one of
        // those fields replaces it.
        out[key] = text;
    }
    // Written last, so the typed colour and secret flag replace the text copies that fromJson kept
    // among the details.
    out["color"] = hexColour(color);
    out["secret"] = secret;
    return out;
}
