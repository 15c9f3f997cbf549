/*
 * Turns a crew creator draft into a character JSON file under the mod's characters folder. save
 * runs refusal first and derives the folder and file name from fileStem. It refuses to overwrite
 * another character's file, then creates the folder and writes toJson's output atomically. toJson
 * does not validate, so numbers it cannot read become 0.
 */
#include "crewcreator/CharacterFileWriter.h"

#include "core/Base64.h"
#include "platform/AtomicFile.h"
#include "platform/LoggerManager.h"

#include <json/json.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <system_error>

const char* const CharacterFileWriter::workshopIdKey = "steamCharacterID";

namespace {

// The attribute field's text as a number, if it is one (digits only).
std::optional<int> attributeValue(const std::string& text)
{
    // The digit test rejects a minus sign and any other non-digit; from_chars then rejects a value
    // too big for int, such as 99999999999.
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

std::string lowerAscii(std::string text)
{
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return text;
}

bool sameFile(const std::string& a, const std::string& b)
{
    // An empty path matches no file, so nothing may be replaced.
    if (b.empty()) {
        return false;
    }
    std::error_code error;
    // weakly_canonical lets two spellings of one path compare equal; any resolution error counts
    // as different.
    const auto left = std::filesystem::weakly_canonical(a, error);
    if (error) {
        return false;
    }
    const auto right = std::filesystem::weakly_canonical(b, error);
    return !error && left == right;
}

CharacterSaveResult refused(std::string message)
{
    CharacterSaveResult result;
    result.error = std::move(message);
    return result;
}

} // namespace

std::string CharacterFileWriter::storedText(const std::string& fieldText)
{
    std::string text = fieldText;
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

std::string CharacterFileWriter::fileStem(const std::string& storedName, std::uint32_t workshopId)
{
    if (workshopId != 0) {
        return std::to_string(workshopId);
    }
    std::string stem = storedName;
    for (char& c : stem) {
        // Each byte that is not an ASCII letter or digit becomes an underscore, so "Ann Lee" gives
        // Ann_Lee, and each byte of a non-ASCII letter becomes its own underscore.
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        if (!plain) {
            c = '_';
        }
    }
    return stem;
}

std::string CharacterFileWriter::hexColour(sf::Color colour)
{
    // Holds six hex digits and the terminator; alpha is not written, so (255, 128, 0) gives
    // ff8000.
    char text[7];
    std::snprintf(text, sizeof text, "%02x%02x%02x", colour.r, colour.g, colour.b);
    return text;
}

std::optional<std::string> CharacterFileWriter::refusal(const CharacterDraft& draft)
{
    const std::string name = storedText(draft.name);
    // An empty name also passes all_of, so it is refused like a name of only spaces.
    if (std::all_of(name.begin(), name.end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)); })) {
        return std::string("The character needs a name before it can be saved.");
    }
    const std::pair<const char*, const std::string*> attributes[] = {
        {"MENTAL", &draft.mental}, {"PHYSICAL", &draft.physical}, {"SOCIAL", &draft.social}};
    // Checked in MENTAL, PHYSICAL, SOCIAL order, so the first bad field is the one reported.
    for (const auto& [label, text] : attributes) {
        if (text->empty()) {
            return std::string("The ") + label + " value is empty. Type a number from 0 to 10.";
        }
        if (!attributeValue(*text)) {
            return std::string("The ") + label + " value is not a number. Type a number from 0 to 10.";
        }
    }
    // The limit counts the bytes of the stem, which for a workshop id is its decimal digits.
    if (fileStem(name, draft.workshopId).size() > maxFileStemBytes) {
        return "The name is too long to name the character's file. Use at most " +
               std::to_string(maxFileStemBytes) + " letters, digits and spaces.";
    }
    if (draft.picturePng.empty()) {
        return std::string("Choose an appearance before saving.");
    }
    return std::nullopt;
}

Json::Value CharacterFileWriter::toJson(const CharacterDraft& draft)
{
    Json::Value root(Json::objectValue);
    if (draft.workshopId != 0) {
        root[workshopIdKey] = Json::UInt(draft.workshopId);
    }
    // A field that is not a number is written as 0.
    root["attributes"]["mental"] = attributeValue(draft.mental).value_or(0);
    root["attributes"]["physical"] = attributeValue(draft.physical).value_or(0);
    root["attributes"]["social"] = attributeValue(draft.social).value_or(0);
    root["name"] = storedText(draft.name);
    root["history"] = storedText(draft.biography);
    std::string encoded;
    Base64::Encode(draft.picturePng, &encoded);
    root["imageBinary"] = encoded;
    root["pronouns"] = lowerAscii(draft.pronouns);
    // The species always comes first, followed by all four slots even when they are empty, so five
    // traits are written.
    Json::Value& traits = root["traits"] = Json::Value(Json::arrayValue);
    traits.append(draft.species);
    for (const std::string& trait : draft.traits) {
        traits.append(trait);
    }
    root["color"] = hexColour(draft.nameColor);
    return root;
}

CharacterSaveResult CharacterFileWriter::save(const CharacterDraft& draft, const std::string& modFolder,
                                              const std::string& replaceablePath)
{
    if (const auto reason = refusal(draft)) {
        return refused(*reason);
    }
    // The stem comes from the stored name, the same text that refusal checked.
    const std::string stem = fileStem(storedText(draft.name), draft.workshopId);
    CharacterSaveResult result;
    result.folder = modFolder + "characters/" + stem + "/";
    result.filePath = result.folder + stem + ".json";

    std::error_code error;
    // A file already at the path is refused unless it resolves to the same file as
    // replaceablePath.
    if (std::filesystem::exists(result.filePath, error) && !sameFile(result.filePath, replaceablePath)) {
        return refused("Another character is already saved as \"" + stem + ".json\". Choose another name.");
    }
    // create_directories also succeeds when the folder already exists.
    std::filesystem::create_directories(result.folder, error);
    if (error) {
        getStarlog() << "Could not create the character folder " << result.folder << ": " << error.message()
                     << std::endl;
        return refused("Could not create the folder " + result.folder + " (" + error.message() + ").");
    }
    Json::FastWriter writer;
    if (!Qor::writeFileAtomically(result.filePath, writer.write(toJson(draft)), Qor::FileKind::Character)) {
        return refused("Could not write the character file " + result.filePath + ".");
    }
    result.saved = true;
    return result;
}
