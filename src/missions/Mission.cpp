#include "missions/Mission.h"

#include "missions/MissionFileSource.h"
#include "platform/JsonFileReader.h"
#include "platform/LoggerManager.h"

#include <exception>

namespace {

const char* const nonDisplayKey = "non Display Items";

// A crew count or story order read from a file: a negative value would turn into a huge
// unsigned number (thousands of seats), so it is read as 0; "Max Crew" beyond the largest crew
// the game can field is cut down to it.
std::uint32_t checkedCount(int value, const char* key, std::uint32_t largest, const std::string& path)
{
    if (value < 0) {
        getStarlog() << "Mission file " << path << ": \"" << key << "\" is negative (" << value
                     << "), read as 0" << std::endl;
        return 0;
    }
    const auto count = static_cast<std::uint32_t>(value);
    if (count > largest) {
        getStarlog() << "Mission file " << path << ": \"" << key << "\" is " << value << ", more than "
                     << largest << ", read as " << largest << std::endl;
        return largest;
    }
    return count;
}

} // namespace

bool Mission::loadFromFile(const std::string& path, const std::string& filename)
{
    std::string text;
    if (!Missions::readMissionFile(path, text)) {
        loadedFilename = filename;
        getStarlog() << "Could not read mission file: " << path << std::endl;
        return false;
    }
    return loadFromText(text, path, filename);
}

bool Mission::loadFromText(const std::string& text, const std::string& path, const std::string& filename)
{
    loadedFilename = filename;
    // The game's shared parser: the same depth limit, UTF-8 check and stated reason as every
    // other JSON file, and no library exception escapes it.
    const Qor::JsonReadResult parsed = Qor::parseJsonText(text);
    if (!parsed.ok) {
        getStarlog() << "Could not parse mission file: " << path << " " << parsed.error << std::endl;
        return false;
    }
    const Json::Value& root = parsed.value;
    try {
        readDisplayItems(root);
        if (root.isMember(nonDisplayKey)) {
            readNonDisplayItems(root[nonDisplayKey], path);
        }
    } catch (const std::exception&) {
        getStarlog() << "Failed to load mission file: " << path << std::endl;
    }
    return true;
}

void Mission::readDisplayItems(const Json::Value& root)
{
    // getMemberNames() lists an object's keys in ascending byte order, and a non-object root
    // raises the conversion error that ends the reading.
    for (const std::string& key : root.getMemberNames()) {
        if (key == nonDisplayKey) {
            continue;
        }
        const std::string shortKey = key.substr(1);
        details[shortKey] = root[key].asString();
        displayItems.push_back(shortKey);
    }
}

void Mission::readNonDisplayItems(const Json::Value& items, const std::string& path)
{
    for (const std::string& key : items.getMemberNames()) {
        const Json::Value& value = items[key];
        if (key == "Min Crew") {
            minCrew = static_cast<std::int32_t>(checkedCount(value.asInt(), "Min Crew", largestCrew, path));
        } else if (key == "Max Crew") {
            maxCrew = checkedCount(value.asInt(), "Max Crew", largestCrew, path);
        } else if (key == "Story Order") {
            storyOrder = checkedCount(value.asInt(), "Story Order", UINT32_MAX, path);
        } else if (key == "Mandatory") {
            mandatory = value.asBool();
        } else if (key == "Engineer") {
            engineer = value.asBool();
        } else if (key == "Medic") {
            medic = value.asBool();
        } else if (key == "Leader") {
            leader = value.asBool();
        } else if (key == "NoDeploy") {
            noDeploy = value.asBool();
        } else {
            details[key] = value.asString();
        }
    }
}

std::string Mission::getDetails(const std::string& key) const
{
    const auto found = details.find(key);
    return found == details.end() ? std::string("null") : found->second;
}

bool Mission::shouldShowRoleNames() const
{
    const std::string type = getDetails("Mission Type");
    return type != "food" && type != "fuel" && type != "random" && type != "outofgas" && type != "starvation";
}

Json::Value Mission::toJson() const
{
    Json::Value value;
    value["LoadedFilename"] = loadedFilename;
    value["IsCompleted"] = isCompleted;
    return value;
}

bool Mission::fromJson(const Json::Value& value)
{
    try {
        isCompleted = value["IsCompleted"].asBool();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}
