#pragma once

#include <json/value.h>

#include <string>

class BaseMissionManager;
class CharacterManager;
class Sector;
class Ship;

// Continue's half of the running game: reads "sessionSave.json" and restores its "Ship",
// "Characters", "Missions" and "Sector" sections (with the fog file beside it), in that order,
// logging each section that failed and every one after it. The file is read through the safe
// reading path: a FIFO or device never blocks, an oversized or torn file is refused whole.
//
// A section that is missing or empty is damage like a section that cannot be read: nothing is
// restored then.
//
// A file that cannot be loaded is moved aside, so that it can no longer offer a Continue that
// fails and nothing overwrites what it held; the player is told by the caller. Sections already
// restored before a failure keep their values until a new voyage resets them; the sector is left
// without a grid after any failure, so no half-restored map can be shown or saved.
//
// Main thread, with no script running.
class RunningGameLoad {
public:
    enum class Outcome {
        Loaded,     // every section restored: the voyage can be entered
        NoSave,     // nothing to continue (no file, or not a regular file): left where it is
        SetAside,   // the file could not be loaded and was moved aside
        Unreadable, // could not be loaded, and could not be moved aside either (logged)
    };

    RunningGameLoad(CharacterManager& crew, BaseMissionManager& missions, Ship& ship, Sector& sector)
        : crew(crew), missions(missions), ship(ship), sector(sector)
    {
    }

    // Reads and restores the save in `saveFolder` (ending in '/').
    Outcome loadFile(const std::string& saveFolder);
    // Restores an already parsed document, reading the fog file from `saveFolder`; true when
    // every section was restored.
    bool restore(const Json::Value& document, const std::string& saveFolder);

    // Where the last refused file was moved ("" if it was not).
    const std::string& setAsidePath() const { return asidePath; }

private:
    bool restoreSections(const Json::Value& document, const std::string& saveFolder);
    // Whether the restored voyage has living crew and missions left to fly.
    bool restoredWhole();
    void completeShipStartValues();

    CharacterManager& crew;
    BaseMissionManager& missions;
    Ship& ship;
    Sector& sector;
    std::string asidePath;
};
