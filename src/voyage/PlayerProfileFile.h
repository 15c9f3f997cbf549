#pragma once

#include <string>

class Player;

// The player profile's file, "playerSave.json" in the save folder. Loading never loses what a
// stored profile holds: a file that exists but cannot be read, or whose values cannot be
// read, is moved aside (and the move logged) before anything can write over it.
class PlayerProfileFile {
public:
    // The game's file: the save folder + "playerSave.json".
    PlayerProfileFile();
    explicit PlayerProfileFile(std::string path);

    // Reads the stored profile into the player. The achievement flags of the command line are
    // obeyed also when there is no file, so that a first start with "--achievements-unlock"
    // raises the figures as a later one does. Answers whether a stored profile was read whole.
    bool load(Player& player) const;
    // Writes the player's profile on one line (atomically); false (logged) when it could not be
    // written or would be too large to read back.
    bool save(Player& player) const;

    const std::string& path() const { return filePath; }

private:
    std::string filePath;
};
