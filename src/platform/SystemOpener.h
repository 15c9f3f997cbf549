#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Qor {

// Shows a file, a folder or a web address with the desktop's opener ("xdg-open" on Linux, "open"
// on macOS). The opener is started directly with an argument vector (no shell, so no quoting
// issues whatever the target holds), its output goes to /dev/null, and it is reaped in the
// background: the call returns at once and never blocks the frame. When the opener cannot be
// started (not installed, typically) one line in the run log says so, and so does an opener that
// ends with a non-zero exit status (nothing to show the target with); the player is not told.
void systemOpen(std::string target);

// Replaces how the opener is started (tests); an empty function restores the real one.
// The function receives the full argument vector, the opener's name first, and answers 0 when
// the opener started, else the error number of the failure.
using OpenerSpawner = std::function<int(const std::vector<std::string>& arguments)>;
void setOpenerSpawner(OpenerSpawner spawner);

} // namespace Qor
