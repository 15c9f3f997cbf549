#pragma once

#include "platform/SafeFileReader.h"

#include <json/value.h>

#include <string>

// Reading a JSON file of the game through the safe reading path (platform/SafeFileReader.h),
// with the checks every JSON file needs:
// - the text must be valid UTF-8 (a leading UTF-8 byte-order mark is skipped);
// - arrays and objects may nest at most kMaxJsonDepth levels, far more than any file of the
//   game uses and well below where the parser's recursion becomes a danger;
// - nothing after the document but white space (a torn or doubled write is not taken);
// - comments are accepted (hand-edited files have them), trailing commas are not;
// - no parser exception ever reaches the caller.
//
//     const Qor::JsonReadResult file = Qor::readJsonFile(path, Qor::FileKind::Character);
//     if (!file.ok) {
//         getStarlog() << "Failed to load character " << path << ": " << file.error << std::endl;
//         if (file.damaged()) { /* player progress: Qor::moveAside(path) before writing anew */ }
//         return;
//     }
//     use(file.value);
//
// `error` holds the reason only; the caller's log line adds the path.
namespace Qor {

inline constexpr int kMaxJsonDepth = 200;

struct JsonReadResult {
    bool ok = false;
    Json::Value value;
    FileReadStatus status = FileReadStatus::Missing;
    std::string error;

    // See TextReadResult::damaged(): a regular file that exists but cannot be used.
    bool damaged() const { return isDamaged(status); }
};

// Reads and parses the file at `path`, within the size limit for `kind`.
JsonReadResult readJsonFile(const std::string& path, FileKind kind);

// Parses JSON text already in memory with the same checks (status Read or Malformed).
JsonReadResult parseJsonText(const std::string& text);

} // namespace Qor
