/*
 * Implements the settings store. The constructor builds the resolution list from the video-mode
 * source, then loadSettings reads the file and validates the saved size against that list, and
 * last the final size is looked up to set the dropdown index. readFile decodes into a scratch
 * SettingsValues through SettingsCodec and copies it into the fields with takeValues only when the
 * document was readable. currentValues and saveSettings go the other way. The dropdown handlers
 * update their fields and save at once, and one process-wide pointer, set through setActive, lets
 * other code reach the store.
 */
#include "settings/SettingsStore.h"

#include "platform/LoggerManager.h"
#include "platform/AtomicFile.h"
#include "platform/JsonFileReader.h"
#include "settings/ResolutionRules.h"
#include "settings/SettingsCodec.h"

#include <cstdlib>

namespace {
const char* const kDefaultFontName = "monofur";
}

namespace {
// This pointer does not own the store; it holds whatever setActive was last given.
SettingsStore* activeStore = nullptr;
} // namespace

SettingsStore* SettingsStore::getActive()
{
    return activeStore;
}

void SettingsStore::setActive(SettingsStore* store)
{
    activeStore = store;
}

Qor::GameState SettingsStore::activeReturnState()
{
    // With no active store, the answer is the main menu. Otherwise the int field is cast, so
    // returnState must hold a GameState value.
    return activeStore != nullptr ? static_cast<Qor::GameState>(activeStore->returnState) : Qor::MAIN_MENU;
}

SettingsStore::SettingsStore(std::unique_ptr<VideoModeSource> modeSource, std::unique_ptr<VolumeControl> volumeControl,
                             std::string path)
    : modes(std::move(modeSource)), volumes(std::move(volumeControl)), settingsPath(std::move(path))
{
    // The list has to exist before loadSettings, because validation looks sizes up in it and may
    // append to it.
    ResolutionRules::ResolutionList list = ResolutionRules::buildList(modes->fullscreenModes());
    resolutions = std::move(list.entries);
    defaultResolutionIndex = list.defaultIndex;

    loadSettings();

    // This runs after loading, so it sees the final size, whether saved or fallen back. When the
    // size is not found, resolutionIndex keeps its value.
    const int current = ResolutionRules::indexOf(resolutions, ResolutionRules::entryFor({resolutionX, resolutionY}));
    if (current >= 0) {
        resolutionIndex = current;
    }
}

void SettingsStore::loadSettings()
{
    const bool fileWasRead = readFile();
    // This runs even when the file was missing, so a first start also goes through fallback. On a
    // 1920 x 1080 desktop whose modes include that size, the game opens fullscreen at 1920 x 1080.
    applySavedResolution(fileWasRead);
    // An empty "FontName" in the file also ends up as monofur.
    if (fontName.empty()) {
        fontName = kDefaultFontName;
    }
}

bool SettingsStore::readFile()
{
    // What an earlier run killed mid-write left behind.
    Qor::removeStaleTemporaryFiles(settingsPath);
    const Qor::JsonReadResult file = Qor::readJsonFile(settingsPath, Qor::FileKind::Settings);
    if (file.status == Qor::FileReadStatus::Missing) {
        return false; // a first start: the defaults, nothing to report
    }
    SettingsValues values;
    // values is a scratch copy, so a document the codec calls Unreadable changes no field. When
    // file.ok is false, the codec is never called.
    const bool holdsSettings = file.ok && SettingsCodec::read(file.value, values) == SettingsCodec::ReadResult::Read;
    if (holdsSettings) {
        takeValues(values);
        return true;
    }

    // One line names the file, says why it was not used and what became of it.
    std::ostream& line = getStarlog();
    if (file.status == Qor::FileReadStatus::Malformed) {
        line << "could not parse options! " << settingsPath << ": " << file.error;
    } else if (file.ok) {
        line << "Failed to load options! " << settingsPath << ": it holds no settings object";
    } else {
        line << "Could not read the options file " << settingsPath << ": " << file.error;
    }
    if (file.status == Qor::FileReadStatus::NotRegularFile) {
        // Nothing of the player's is stored in a FIFO, device or folder: it is left alone.
        line << "; using the defaults" << std::endl;
        return false;
    }
    // Keep what the player had: the defaults are written over this path at start-up.
    std::string failure;
    // An empty result means the move failed; the reason is then in failure.
    const std::string target = Qor::moveAsideQuietly(settingsPath, failure);
    if (target.empty()) {
        line << "; could not move it aside: " << failure << "; using the defaults" << std::endl;
    } else {
        line << "; moved aside to " << target << "; using the defaults" << std::endl;
    }
    return false;
}

void SettingsStore::takeValues(const SettingsValues& values)
{
    consoleVisibility = values.consoleVisibility;
    fullscreen = values.fullscreen;
    missionPrint = values.missionPrint;
    textMode = values.textMode;
    fontName = values.fontName;
    resolutionX = values.resolutionX;
    resolutionY = values.resolutionY;
    // Volumes go straight to the volume control rather than into fields. An absent key leaves the
    // current level alone.
    if (values.musicVolume) {
        volumes->setMusicVolume(*values.musicVolume);
    }
    if (values.soundFXVolume) {
        volumes->setSoundFXVolume(*values.soundFXVolume);
    }
    wordsPerSecond = values.wordsPerSecond;
    trackedSubbedCharacters = values.trackedSubbedCharacters;
    fastForwardText = values.fastForwardText;
    pauseText = values.pauseText;
    spriteCursor = values.spriteCursor;
    planetCheat = values.planetCheat;
    foodCheat = values.foodCheat;
}

void SettingsStore::applySavedResolution(bool fileWasRead)
{
    // A missing or unreadable file skips validation and goes straight to fallback. validate may
    // append the saved size to resolutions, and the constructor's index lookup then finds it
    // there.
    const bool valid =
        fileWasRead && ResolutionRules::validate({{resolutionX, resolutionY}, fullscreen}, resolutions, *modes);
    setConsoleVisablity();
    if (!valid) {
        const ResolutionRules::SavedResolution replacement = ResolutionRules::fallback(resolutions, *modes);
        resolutionX = replacement.size.width;
        resolutionY = replacement.size.height;
        fullscreen = replacement.fullscreen;
    }
}

void SettingsStore::setConsoleVisablity()
{
    // The console setting is kept in the file but has nothing to show in this game.
}

SettingsValues SettingsStore::currentValues() const
{
    SettingsValues values;
    values.consoleVisibility = consoleVisibility;
    values.fullscreen = fullscreen;
    values.missionPrint = missionPrint;
    values.textMode = textMode;
    values.fontName = fontName;
    values.resolutionX = resolutionX;
    values.resolutionY = resolutionY;
    values.musicVolume = volumes->getMusicVolume();
    values.soundFXVolume = volumes->getSoundFXVolume();
    values.wordsPerSecond = wordsPerSecond;
    values.fastForwardText = fastForwardText;
    values.pauseText = pauseText;
    values.spriteCursor = spriteCursor;
    values.planetCheat = planetCheat;
    values.foodCheat = foodCheat;
    values.trackedSubbedCharacters = trackedSubbedCharacters;
    return values;
}

bool SettingsStore::saveSettings()
{
    // The volumes are read back from the volume control at write time, so the file holds the
    // levels that are actually in effect.
    return Qor::writeFileAtomically(settingsPath, SettingsCodec::write(currentValues()), Qor::FileKind::Settings);
}

void SettingsStore::chooseResolution(int selectedIndex)
{
    const int count = static_cast<int>(resolutions.size());
    // This guards an index outside the list. An empty list ends the process with status 1;
    // otherwise the default entry is taken and windowed mode is forced.
    if (resolutionIndex < 0 || resolutionIndex >= count) {
        if (resolutions.empty()) {
            getStarlog() << "Error: Failed to find any system-supported resolutions!" << std::endl;
            std::exit(1);
        }
        getStarlog() << "Warning: Invalid saved resolution detected." << std::endl;
        resolutionIndex = defaultResolutionIndex;
        fullscreen = false;
    }

    // Choosing the current entry changes nothing. With [1920 x 1080, 1280 x 720] at index 1,
    // choosing 0 sets 1920 x 1080 and raises resolutionChanged.
    if (selectedIndex != resolutionIndex) {
        resolutionIndex = selectedIndex;
        // A selection out of range, or an entry that does not parse, falls back to 1280 x 720
        // windowed, while resolutionIndex still takes the selection.
        const std::optional<ScreenSize> size = (selectedIndex >= 0 && selectedIndex < count)
                                                   ? ResolutionRules::parseEntry(resolutions[selectedIndex])
                                                   : std::nullopt;
        if (size) {
            resolutionX = size->width;
            resolutionY = size->height;
        } else {
            getStarlog() << "Error: Couldn't apply resolution. Falling back to " << defaultResolution.width << "x"
                         << defaultResolution.height << std::endl;
            resolutionX = defaultResolution.width;
            resolutionY = defaultResolution.height;
            fullscreen = false;
        }
        resolutionChanged = true;
    }
    saveSettings();
}

void SettingsStore::chooseTextMode(int selectedIndex)
{
    // The new index is compared with the old mode before it is stored, so the flag is raised only
    // on a real change. Nothing here clears it.
    if (selectedIndex != textMode) {
        textColorsChanged = true;
    }
    textMode = selectedIndex;
    saveSettings();
}
