#pragma once

#include <optional>
#include <string>

// Every file the crew creator reads (the name lists, the temporary picture) comes through this one
// function, so that the whole creator follows one rule for reading: the whole file as bytes, or
// nothing when it cannot be opened or read.
std::optional<std::string> readCreatorFile(const std::string& path);
