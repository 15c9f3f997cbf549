#pragma once

#include "platform/SafeFileReader.h"

#include <ctime>
#include <functional>
#include <string>

namespace Qor {

// Replaces the file at `path` with `bytes` so that a crash or a full disk never leaves a
// half-written file: the bytes go to a temporary file in the same folder, which is flushed,
// closed and checked, then renamed over the target, and the folder is flushed so that the
// rename itself survives a power cut. On any failure the reason is logged, the temporary file is
// removed, the old file stays as it was, and the answer is false. A folder that cannot be
// flushed after the rename is only a logged warning: the new file is in place.
bool writeFileAtomically(const std::string& path, const std::string& bytes);

// The same for a file that is read back as `kind`: bytes over the kind's reading limit are
// refused (logged, the old file kept, false), since the reader would class the file as damaged
// and move it aside with everything it held.
bool writeFileAtomically(const std::string& path, const std::string& bytes, FileKind kind);

// Why the calling thread's last write of a file failed, as its log line gives it ("could not
// create a temporary file: Permission denied"); empty after a write that succeeded.
const std::string& lastWriteFailure();

// The call that flushes a folder's entries (fsync on a descriptor of the folder): 0 on success,
// -1 with errno set on failure. Tests replace it to watch it or make it fail; an empty function
// restores the system's.
using FolderSync = std::function<int(int folderDescriptor)>;
void setFolderSync(FolderSync sync);

// Removes the temporary files that writes of `path` left behind when their process died: files
// named exactly "<path>.tmp-<pid>-<n>" whose process is gone, is a zombie or runs another program
// (its number was given again), or is this process but not writing that file now (an earlier
// process had the same number), or that are older than an hour. writeFileAtomically does this
// before each write; a reader may call it at start-up. Files of other names are never touched.
void removeStaleTemporaryFiles(const std::string& path);

// Renames a damaged file out of the way before anything overwrites it: to
// "<path>.bad-<epoch seconds>", with "-1", "-2", ... added when that name is taken. Answers the
// new path, or "" (logged) when the file could not be moved.
std::string moveAside(const std::string& path);
// The same, naming the file after the given time instead of now.
std::string moveAside(const std::string& path, std::time_t epochSeconds);
// The same without a log line, for a caller that logs one line of its own: answers the new
// path, or "" with the reason in `failure`.
std::string moveAsideQuietly(const std::string& path, std::string& failure);

} // namespace Qor
