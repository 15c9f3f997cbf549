#pragma once

#include <string>
#include <string_view>

namespace Qor {

// A value from outside the game (a script's text, an id, a name) as it may go into the run
// log: every control character is written as an escape ("\n", "\r", "\t", "\x1b", ...), so a
// value can never end its line early or start a line of its own that looks like the game's.
std::string logSafe(std::string_view text);

} // namespace Qor
