#pragma once

#include <cstdint>
#include <string>

// The one way the game reads a file it did not just write itself: settings, characters,
// mementos, missions, the profile, the running game, the fog file, name lists, ship systems,
// the character palette, pictures, scripts and sound effects.
//
// Only a regular file (or a symbolic link to one) is ever opened. A directory, FIFO, device or
// socket, and a symbolic link that loops, are refused from their metadata alone, so nothing can
// block the game or trigger a device. Each kind of file has a size limit set well above its
// largest legitimate size; a larger file is refused before a byte is read.
//
// Nothing is logged here: the caller logs its own line, adding the path and `error`, and then
// takes its documented fallback. Typical use:
//
//     const Qor::TextReadResult file = Qor::readTextFile(path, Qor::FileKind::Script);
//     if (!file.ok) {
//         getStarlog() << "Could not load the script " << path << ": " << file.error << std::endl;
//         return;
//     }
//
// JSON files go through Qor::readJsonFile (platform/JsonFileReader.h), which adds parsing.
namespace Qor {

enum class FileKind {
    Settings,    // "options.json"
    Character,   // a character file (built-in or mod)
    Memento,     // a memento file
    Mission,     // a mission file
    Profile,     // "playerSave.json"
    RunningGame, // "sessionSave.json": embeds every crew picture and both pictures of every memento
    Fog,         // "fow.save"
    NameList,    // a list of names
    ShipSystems, // the ship systems file
    Palette,     // the character palette
    Picture,     // a picture, such as the player's own in "charImages/"
    Script,      // a Lua script
    Sound,       // a sound effect, read whole before it is decoded
};

// The largest file of each kind that is read at all, in bytes.
std::uint64_t maxFileSize(FileKind kind);

enum class FileReadStatus {
    Read,           // ok: the whole content is in the result
    Missing,        // nothing at the path (usually a first start: no log line needed)
    NotRegularFile, // a directory, FIFO, device, socket or looping link: never opened; leave it be
    TooLarge,       // a regular file over the kind's limit: not read
    Unreadable,     // a regular file that could not be opened or read (permissions, I/O error)
    Malformed,      // read, but the content is not valid for its kind (JSON: does not parse)
};

// What a read produced. When `ok` is false, `error` says why in a few words ("is a FIFO, not a
// regular file", "is 300000000 bytes, more than the limit of 4194304 for a settings file").
struct TextReadResult {
    bool ok = false;
    // The file's bytes, exactly as stored (pictures too: hand them to loadFromMemory).
    std::string text;
    FileReadStatus status = FileReadStatus::Missing;
    std::string error;

    // True for a regular file that exists but cannot be used (too large, unreadable,
    // malformed): a file that holds the player's progress is moved aside (Qor::moveAside)
    // before anything is written over it. False for a missing file and for a non-regular file,
    // which is left where it is.
    bool damaged() const;
};

// Reads the whole file at `path` if it is a regular file within the limit for `kind`.
TextReadResult readTextFile(const std::string& path, FileKind kind);

// True when the status describes a regular file that exists but cannot be used.
bool isDamaged(FileReadStatus status);

// The kind's name as used in messages ("settings file", "running game save", ...).
const char* describeKind(FileKind kind);

} // namespace Qor
