#pragma once

#include <optional>
#include <set>
#include <string>

// What the player is told of saves that fail. A failed save leaves the older file as it was, so
// the game goes on, but a player who quits then would lose everything since the last good save:
// they are told once per file, and again only after that file has been written in between, so a
// full disk does not open a popup at every save.
//
// Bookkeeping only; the caller shows the text (on the main thread) and keeps it from racing.
class SaveFailureNotice {
public:
    // After a write of `file` ("sessionSave.json"): when it failed for `reason` (the run log's
    // words) and the player has not been told since its last good write, the text to show,
    // headed by `heading` ("The voyage could not be saved:"); nothing otherwise.
    std::optional<std::string> afterWrite(const std::string& file, bool written, const std::string& reason,
                                          const std::string& heading);

    // Breaks `text` at spaces into lines of at most `width` characters (a longer word stands
    // alone on its line): the popup does not wrap its message itself.
    static std::string wrap(const std::string& text, std::size_t width);

private:
    std::set<std::string> told;
};
