#pragma once

#include "platform/SafeFileReader.h"

#include <optional>
#include <string>

// Every file the crew reads (character files, memento files, the palette, character pictures
// embedded into saves) comes through this one function, which hands it to the game's safe
// reading path: only regular files are opened, each kind within its own size limit.
namespace Crew {

// The whole content of the regular file at `path`, or nothing when it cannot be read (missing,
// not a regular file, unreadable, or larger than a file of `kind` may be).
std::optional<std::string> readCrewFile(const std::string& path, Qor::FileKind kind = Qor::FileKind::Character);

} // namespace Crew
