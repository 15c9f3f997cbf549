#pragma once

#include <string>

namespace Qor {

// `line` (UTF-8) as it fits a box `width` design units wide at the default character size,
// measured like the text wrapper measures: unchanged when it fits, otherwise with characters
// taken out of its middle and "…" in their place. The end keeps twice as many characters as
// the start, so that a path keeps its file name and a hint of its root. Never splits a UTF-8
// character; a box too narrow for anything leaves "…" alone.
std::string getElidedLine(const std::string& line, float width);

} // namespace Qor
