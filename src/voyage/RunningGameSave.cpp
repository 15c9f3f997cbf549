/*
 * Saves the running game in two halves and keeps the player profile. snapshot() copies crew,
 * missions, sector and ship into a document on the main thread. writeSnapshot() then writes it
 * under the writer mutex, setting aside an unreadable stored save on its first call, and writes
 * the fog file only after the document succeeded. Every write outcome goes through noteWrite(),
 * which queues messages under noticeGuard for takePlayerNotice() to hand out oldest first.
 * loadProfile() must run before saveProfile() will write anything.
 */
#include "voyage/RunningGameSave.h"

#include "crew/CharacterManager.h"
#include "missions/MissionManager.h"
#include "platform/AtomicFile.h"
#include "platform/Folders.h"
#include "platform/JsonFileReader.h"
#include "platform/LoggerManager.h"
#include "platform/SavedObjectFile.h"
#include "voyage/Player.h"
#include "voyage/PlayerProfileFile.h"
#include "voyage/Sector.h"


namespace {

const char kSaveName[] = "sessionSave.json";
const char kFogName[] = "fow.save";
const char kProfileName[] = "playerSave.json";
const char kVoyageNotSaved[] = "The voyage could not be saved:";
const char kProfileNotSaved[] = "Your profile could not be saved:";

} // namespace

std::string RunningGameSave::folder() const
{
    // File names are appended directly to this string, so either folder must end with its own
    // separator.
    return saveFolder.empty() ? Qor::getSaveFolder() : saveFolder;
}

std::optional<RunningGameSnapshot> RunningGameSave::snapshot() const
{
    if (missions.deployed || missions.gameOver) {
        getStarlog() << "The running game is not saved while a landing party is deployed or after the game is over"
                     << std::endl;
        return std::nullopt;
    }
    RunningGameSnapshot taken;
    // Only without a sector does the document start from the stored file; Characters, Missions and
    // Ship are then overwritten below and the stored Sector section stays.
    if (sector == nullptr) {
        // No map yet: keep what the stored save holds of it.
        taken.document = Qor::readObjectForRewrite(folder() + kSaveName, Qor::FileKind::RunningGame);
    }
    // The sections in the order the file's readers expect them to have been taken.
    taken.document["Characters"] = crew.toJson();
    taken.document["Missions"] = missions.toJson();
    if (sector != nullptr) {
        taken.document["Sector"] = sector->toJson();
        // The fog text is taken in the same call as the section, so the two always match; with no
        // sector fogText stays empty and writeSnapshot() leaves the fog file alone.
        taken.fogText = sector->fogFileText();
    }
    taken.document["Ship"] = player.ship.toJson();
    return taken;
}

void RunningGameSave::setAsideUnreadableSaveOnce(const std::string& path)
{
    // Later saves of this run replace what this run wrote itself; only the file found on disk
    // may hold a voyage nobody can read any more, and that is kept for the player.
    if (storedSaveChecked) return;
    // The flag is set before the read, so a failed read or move is not retried. The writer mutex
    // held by writeSnapshot() keeps this check-and-set to one thread.
    storedSaveChecked = true;
    const Qor::JsonReadResult stored = Qor::readJsonFile(path, Qor::FileKind::RunningGame);
    // A file that parses but holds an array or a scalar counts as unreadable too.
    if (stored.damaged() || (stored.ok && !stored.value.isObject())) {
        const std::string aside = Qor::moveAside(path);
        getStarlog() << "The running game save " << path << " could not be read ("
                     << (stored.ok ? std::string("not an object") : stored.error) << "); kept as " << aside
                     << std::endl;
    }
}

bool RunningGameSave::writeSnapshot(const RunningGameSnapshot& taken)
{
    const std::lock_guard<std::mutex> oneWriter(writer);
    const std::string base = folder();
    const std::string path = base + kSaveName;
    // This has to run before the write below, which would replace the unreadable file.
    setAsideUnreadableSaveOnce(path);
    const bool written = Qor::writeObjectFile(path, taken.document, Qor::FileKind::RunningGame);
    // Successes are reported too, so SaveFailureNotice can tell the player about a later failure
    // of this file.
    noteWrite(kSaveName, written, kVoyageNotSaved);
    if (!written) {
        return false;
    }
    // After the game file: a crash in between leaves the fog one save behind, never ahead of a
    // sector it does not belong to.
    if (taken.fogText) {
        const bool fogWritten = Qor::writeFileAtomically(base + kFogName, *taken.fogText, Qor::FileKind::Fog);
        noteWrite(kFogName, fogWritten, kVoyageNotSaved);
        if (!fogWritten) {
            getStarlog() << "The fog of war could not be saved; the sector will load unexplored." << std::endl;
            return false;
        }
    }
    return true;
}

void RunningGameSave::noteWrite(const std::string& file, bool written, const std::string& heading)
{
    const std::lock_guard<std::mutex> guard(noticeGuard);
    // A text comes back only for the first failure of a file since its last good write.
    if (const std::optional<std::string> text = failures.afterWrite(file, written, Qor::lastWriteFailure(), heading)) {
        pendingNotices.push_back(*text);
    }
}

void RunningGameSave::leaveNotice(const std::string& text)
{
    const std::lock_guard<std::mutex> guard(noticeGuard);
    pendingNotices.push_back(text);
}

// The queue has its own mutex, so this does not wait for a file write in progress.
std::string RunningGameSave::takePlayerNotice()
{
    const std::lock_guard<std::mutex> guard(noticeGuard);
    if (pendingNotices.empty()) {
        return "";
    }
    std::string oldest = std::move(pendingNotices.front());
    pendingNotices.pop_front();
    return oldest;
}

bool RunningGameSave::saveRunningGame()
{
    const std::optional<RunningGameSnapshot> taken = snapshot();
    return taken && writeSnapshot(*taken);
}

void RunningGameSave::loadProfile()
{
    // The flag is set before the load, so later saves are not refused for want of a read even when
    // the load reported problems; only profileWritable can still refuse them.
    profileRead = true;
    PlayerProfileFile::LoadReport report;
    PlayerProfileFile(folder() + kProfileName).load(player, &report);
    // This stays false for the rest of the run when the report says the stored file must not be
    // written over.
    profileWritable = report.mayBeWritten();
    if (const std::optional<std::string> text = report.noticeForPlayer()) {
        leaveNotice(*text);
    }
}

bool RunningGameSave::saveProfile()
{
    if (missions.deployed) {
        getStarlog() << "The player profile is not saved while a landing party is deployed" << std::endl;
        return false;
    }
    if (!profileRead) {
        getStarlog() << "The player profile is not saved before the stored one was read" << std::endl;
        return false;
    }
    if (!profileWritable) {
        getStarlog() << "The player profile is not saved: the stored one could not be read, and is kept as it is"
                     << std::endl;
        return false;
    }
    const bool written = PlayerProfileFile(folder() + kProfileName).save(player);
    noteWrite(kProfileName, written, kProfileNotSaved);
    return written;
}
