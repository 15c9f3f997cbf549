#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

// The pictures a character made in the crew creator can wear: every PNG of the game's own
// portrait folder, then every PNG the player put into their picture folder, as bare file names in
// listing order, with a current position. Loading a picture is the screen's job; this keeps the
// names, the position and the counter text.
//
// An empty catalogue (neither folder holds a PNG) is a normal state: there is no current entry,
// the counter reads "0 / 0", and stepping or drawing at random changes nothing.
class AppearanceCatalogue {
public:
    // The folders end in "/". Nothing is scanned until rescan().
    AppearanceCatalogue(std::string builtInFolder, std::string userFolder);

    // Lists both folders again; the position is kept, even when it now lies beyond the end.
    // A file of the player's folder that is no readable picture is left out, with one log line
    // (it would show as an empty pedestal that cannot be saved); the game's own are trusted.
    void rescan();

    std::size_t size() const { return files.size(); }
    bool empty() const { return files.empty(); }
    std::size_t builtInCount() const { return builtIn; }
    const std::vector<std::string>& fileNames() const { return files; }

    int index() const { return position; }
    // Whether the position names an entry (false while empty or after a shrinking rescan).
    bool hasCurrent() const;
    // The bare file name of the current entry, if there is one.
    std::optional<std::string> currentFile() const;
    // The full path of entry i: the built-in folder for the first builtInCount() entries, the
    // player's folder for the rest.
    std::string pathOf(std::size_t i) const;

    // One entry back / on, wrapping at the ends; false (nothing moves) when empty.
    bool previous();
    bool next();
    // A random entry (one draw, modulo the size; it may be the current one); false when empty.
    bool randomize(std::mt19937& rng);
    // Puts the position on the first entry named `fileName`; false (position 0) when none is.
    bool showFile(const std::string& fileName);

    // "i / N" for the current position; "?? / N" after showFile found no entry.
    std::string counterText() const;

private:
    static bool readablePicture(const std::string& path);

    std::string builtInFolder;
    std::string userFolder;
    std::vector<std::string> files;
    std::size_t builtIn = 0;
    int position = 0;
    bool unknownPicture = false;
};
