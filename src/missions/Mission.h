#pragma once

#include <json/value.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

// One mission file in memory: its briefing texts, crew limits, place in the story, type and
// script. A value type; the catalogue keeps copies in its lists and the running mission, the
// map's planets and the deployment screen point at them.
class Mission {
public:
    // The most crew seats any mission can offer (the easy difficulty's crew).
    static constexpr std::uint32_t largestCrew = 8;

    std::unordered_map<std::string, std::string> details;
    std::vector<std::string> displayItems;
    std::string loadedFilename;
    std::uint32_t maxCrew = 0;
    std::int32_t minCrew = 0;
    std::uint32_t storyOrder = 0;
    bool engineer = false;
    bool mandatory = false;
    bool medic = false;
    bool leader = false;
    bool isCompleted = false;
    bool noDeploy = false;

    // Reads a mission file. `path` is where it is read from, `loadedFilename` its name relative
    // to the asset folder (its identity in saves). Answers false when the file cannot be read
    // or is not JSON (logged; nothing but the file name is taken). A value that cannot be
    // converted stops the reading at that member (logged); what was read before it stays, and
    // the answer is still true.
    bool loadFromFile(const std::string& path, const std::string& loadedFilename);
    // The same from text already read.
    bool loadFromText(const std::string& text, const std::string& path, const std::string& loadedFilename);

    // The detail under key, or "null" when there is none.
    std::string getDetails(const std::string& key) const;

    // False for the mission types that have no crew roles ("food", "fuel", "random",
    // "outofgas", "starvation"), true for every other type and for a missing one.
    bool shouldShowRoleNames() const;

    // The save form: {"IsCompleted": bool, "LoadedFilename": text}.
    Json::Value toJson() const;
    // Reads "IsCompleted" only; false (flag unchanged) when it cannot be read.
    bool fromJson(const Json::Value& value);

private:
    void readDisplayItems(const Json::Value& root);
    void readNonDisplayItems(const Json::Value& items, const std::string& path);
};
