#pragma once

#include <optional>
#include <string>
#include <vector>

class Player;

// The player profile's file, "playerSave.json" in the save folder. Loading never loses what a
// stored profile holds: what can be read is kept; a file with entries that had to be dropped or
// clamped, and a file that is not a profile at all, is moved aside (and the move logged) before
// anything can write over it; a file the game may not read is left where it is and must not be
// written over (the report says so).
class PlayerProfileFile {
public:
    // What a load found, for the player's notice and for whether the profile may be saved.
    struct LoadReport {
        enum class Outcome {
            Read,       // read whole
            Nothing,    // no file (or no regular file) there: a profile of zeros
            PartlyRead, // read, with the entries in `setAside` dropped or clamped
            SetAside,   // nothing could be read (not JSON, not an object, too large)
            Unreadable, // the game may not read it: left alone, nothing read
        };
        Outcome outcome = Outcome::Read;
        std::vector<std::string> setAside;
        // Where the stored file was moved ("" when it stayed) and why it could not be read.
        std::string asidePath;
        std::string reason;

        // False when the stored file could not be read and is still there: writing would lose it.
        bool mayBeWritten() const { return outcome != Outcome::Unreadable; }
        // The text for the player when anything was set aside or the file could not be read.
        std::optional<std::string> noticeForPlayer() const;
    };

    // The game's file: the save folder + "playerSave.json".
    PlayerProfileFile();
    explicit PlayerProfileFile(std::string path);

    // Reads the stored profile into the player. The achievement flags of the command line are
    // obeyed also when there is no file, so that a first start with "--achievements-unlock"
    // raises the figures as a later one does. Answers whether a stored profile was read whole;
    // `report`, when given, receives the details.
    bool load(Player& player, LoadReport* report = nullptr) const;
    // Writes the player's profile on one line (atomically); false (logged) when it could not be
    // written or would be too large to read back.
    bool save(Player& player) const;

    const std::string& path() const { return filePath; }

private:
    LoadReport read(Player& player) const;

    std::string filePath;
};
