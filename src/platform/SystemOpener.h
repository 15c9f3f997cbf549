#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Qor {

// Shows a file, a folder or a web address with the desktop's opener ("xdg-open" on Linux, "open"
// on macOS). The opener is started directly with an argument vector (no shell, so no quoting
// issues whatever the target holds), its output goes to /dev/null, and it is reaped in the
// background: the call returns at once and never blocks the frame. Failures are logged only.
void systemOpen(std::string target);

// Replaces how the opener is started (tests); an empty function restores the real one.
// The function receives the full argument vector, the opener's name first.
using OpenerSpawner = std::function<void(const std::vector<std::string>& arguments)>;
void setOpenerSpawner(OpenerSpawner spawner);

} // namespace Qor
