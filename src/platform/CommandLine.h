#pragma once

#include <string>
#include <vector>

namespace Qor {

// The whole command line, the program's path first; filled once by main before anything reads it.
extern std::vector<std::string> argv;

// True when some argument equals `flag` exactly (no prefixes, no "=value" forms, no case folding).
bool containsArgFlag(std::string flag);

} // namespace Qor
