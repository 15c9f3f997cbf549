#pragma once

#include "platform/SafeFileReader.h"

#include <json/value.h>

#include <string>

namespace Qor {

// The JSON object stored at `path`, read to be written back with some of its members replaced
// and the others kept: an empty object when there is no file yet. A file that exists but cannot
// be used (unreadable, not JSON, not an object) is moved aside first and logged, so the write
// that follows loses nothing.
Json::Value readObjectForRewrite(const std::string& path, FileKind kind);

// Writes `root` on one line (the saves' form) at `path`, atomically, creating its folder;
// false (logged) when it could not be written. A file that its reader (of `kind`) would refuse
// as too large is not written: the stored file stays as it was.
bool writeObjectFile(const std::string& path, const Json::Value& root, FileKind kind);

} // namespace Qor
