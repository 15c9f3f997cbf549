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

} // namespace

std::string RunningGameSave::folder() const
{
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
    if (sector == nullptr) {
        // No map yet: keep what the stored save holds of it.
        taken.document = Qor::readObjectForRewrite(folder() + kSaveName, Qor::FileKind::RunningGame);
    }
    // The sections in the order the file's readers expect them to have been taken.
    taken.document["Characters"] = crew.toJson();
    taken.document["Missions"] = missions.toJson();
    if (sector != nullptr) {
        taken.document["Sector"] = sector->toJson();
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
    storedSaveChecked = true;
    const Qor::JsonReadResult stored = Qor::readJsonFile(path, Qor::FileKind::RunningGame);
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
    setAsideUnreadableSaveOnce(path);
    if (!Qor::writeObjectFile(path, taken.document, Qor::FileKind::RunningGame)) {
        return false;
    }
    // After the game file: a crash in between leaves the fog one save behind, never ahead of a
    // sector it does not belong to.
    if (taken.fogText && !Qor::writeFileAtomically(base + kFogName, *taken.fogText, Qor::FileKind::Fog)) {
        getStarlog() << "The fog of war could not be saved; the sector will load unexplored." << std::endl;
        return false;
    }
    return true;
}

bool RunningGameSave::saveRunningGame()
{
    const std::optional<RunningGameSnapshot> taken = snapshot();
    return taken && writeSnapshot(*taken);
}

void RunningGameSave::loadProfile()
{
    profileRead = true;
    PlayerProfileFile(folder() + kProfileName).load(player);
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
    return PlayerProfileFile(folder() + kProfileName).save(player);
}
