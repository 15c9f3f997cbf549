#pragma once

#include <functional>

// Runs `body` as a user whom permission bits bind. Run by root (as in CI), where a read-only
// folder stops nobody, `body` runs in a child process that has dropped to the unprivileged
// account "nobody"; its temporary folders and HOME then lie in a fresh folder that account owns.
// The child's failed expectations are printed as they happen and fail the calling test. Run by
// anyone else, `body` simply runs in this process.
void runAsUnprivilegedUser(const std::function<void()>& body);
