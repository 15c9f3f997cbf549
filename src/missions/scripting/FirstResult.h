#pragma once

#include <optional>

namespace Scripting {

// A script's numeric result as the whole number the game acts on: rounded to the nearest
// integer, a half away from zero. Nothing when the value is not finite or the rounded value
// does not fit an int (such a result must not complete a mission by accident).
std::optional<int> wholeScriptResult(double value);

} // namespace Scripting
