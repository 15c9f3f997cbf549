#pragma once

#include <string>

// What deleting a player's character came to, for the screen that asked: whether its file is
// gone, and if not, why (the rule refused it, or the system could not remove it), in words a
// player can read.
struct CharacterDeletion {
    bool deleted = false;
    std::string reason;
};
