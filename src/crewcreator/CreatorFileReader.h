#pragma once

#include "platform/SafeFileReader.h"

#include <optional>
#include <string>

// Every file the crew creator reads (the name lists, the temporary picture) comes through this one
// function, so that the whole creator follows one rule for reading: the game's safe reading path
// (regular files only, each kind within its size limit), the whole file as bytes, or nothing when
// it cannot be read.
std::optional<std::string> readCreatorFile(const std::string& path, Qor::FileKind kind = Qor::FileKind::NameList);
