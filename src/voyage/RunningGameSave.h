#pragma once

#include "voyage/RunningGameSnapshot.h"
#include "voyage/SaveFailureNotice.h"

#include <deque>
#include <mutex>
#include <optional>
#include <string>

class CharacterManager;
class MissionManager;
class Player;
class Sector;

// The running game's saves: "sessionSave.json" with its "Characters", "Missions", "Sector" and
// "Ship" sections and, once that file is safely in place, the fog file; and the player profile,
// which is read once at start before anything may write it, so that no stored statistic or
// unlocked achievement is lost.
//
// A save is taken in two halves. snapshot() copies the game into a document and the fog text on
// the main thread, with no script acting (it refuses while a landing party is deployed and after
// the game is over). writeSnapshot() writes those copies and may run on any thread; writes are
// serialised, so two saves asked at once never interleave their files, and the first write of a
// run moves a stored save that cannot be read aside before it is replaced.
//
// A write that fails, and a stored profile that could not be read whole, leave a message for the
// player (see SaveFailureNotice): any thread leaves it, the main thread takes it and shows it.
class RunningGameSave {
public:
    RunningGameSave(CharacterManager& crew, MissionManager& missions, Player& player)
        : crew(crew), missions(missions), player(player)
    {
    }

    // The sector map whose section and fog the saves write (null while the game has none: the
    // stored "Sector" section is then kept as it is).
    void setSector(Sector* map) { sector = map; }

    // The folder the files live in (the game's save folder unless a test points elsewhere).
    void setSaveFolder(std::string folder) { saveFolder = std::move(folder); }
    std::string folder() const;

    // Main thread: the save's content now, or nothing (logged) while a landing party is deployed
    // or after the game is over.
    std::optional<RunningGameSnapshot> snapshot() const;
    // Any thread: writes the document, then the fog file. False (logged) when either could not be
    // written; a failed document write leaves both files as they were.
    bool writeSnapshot(const RunningGameSnapshot& taken);
    // Both halves at once, on the main thread.
    bool saveRunningGame();

    // Reads "playerSave.json" into the player (a damaged file is moved aside first; one the game
    // may not read is left alone and never written over in this run).
    void loadProfile();
    // Writes "playerSave.json"; refused (false) while a landing party is deployed, before the
    // stored profile was read, and when it could not be read for want of permission.
    bool saveProfile();

    // Main thread: the oldest thing the player is still to be told about the saves ("" when
    // nothing); one at a time, as the popup holds one.
    std::string takePlayerNotice();

private:
    void setAsideUnreadableSaveOnce(const std::string& path);
    // Records the outcome of a write of `file` for the player's notice.
    void noteWrite(const std::string& file, bool written, const std::string& heading);
    void leaveNotice(const std::string& text);

    CharacterManager& crew;
    MissionManager& missions;
    Player& player;
    Sector* sector = nullptr;
    std::string saveFolder;
    bool profileRead = false;
    bool profileWritable = true;

    std::mutex noticeGuard; // guards the two below
    SaveFailureNotice failures;
    std::deque<std::string> pendingNotices;

    // One writer at a time; guards the check below too.
    std::mutex writer;
    bool storedSaveChecked = false;
};
