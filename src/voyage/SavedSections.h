#pragma once

#include <json/value.h>

#include <string>

// Whether a running game save still holds each of its sections. The section readers take a
// missing key as "nothing of this kind yet", which suits one key, but a whole section missing or
// emptied is damage: loaded, it would give a voyage without its campaign, a sector without its
// planets or a ship without a crew, and the next save would write that over the file.
namespace SavedSections {

// What is missing of the section `key` ("Ship", "Characters", "Missions", "Sector") of the save
// `document`: "missing or empty", "no living crew", "no difficulty", ...; "" when it is there.
std::string missingOf(const Json::Value& document, const std::string& key);

} // namespace SavedSections
