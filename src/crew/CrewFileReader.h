#pragma once

#include <optional>
#include <string>

// Every file the crew reads (character files, memento files, the palette, character pictures
// embedded into saves) comes through this one function, so that size limits and the refusal of
// special files are decided in one place.
namespace Crew {

// The whole content of the regular file at `path`, or nothing when it cannot be read (missing,
// not a regular file, unreadable, or larger than the crew's files may be).
std::optional<std::string> readCrewFile(const std::string& path);

} // namespace Crew
