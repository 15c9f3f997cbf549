/*
 * Reads a save that holds one JSON object so its members can be patched, and writes it back
 * atomically. Callers read, change members, then write. An unusable file is moved aside before the
 * empty object replaces it.
 */
#include "platform/SavedObjectFile.h"

#include "platform/AtomicFile.h"
#include "platform/JsonFileReader.h"
#include "platform/LoggerManager.h"

#include <json/writer.h>

#include <filesystem>

namespace Qor {

Json::Value readObjectForRewrite(const std::string& path, FileKind kind)
{
    const JsonReadResult file = readJsonFile(path, kind);
    if (file.ok && file.value.isObject()) {
        return file.value;
    }
    // A file that parsed but is not an object is moved aside as well. Missing and non-regular
    // files are left where they are and get the empty object.
    if (file.damaged() || file.ok) {
        const std::string aside = moveAside(path);
        getStarlog() << "The " << describeKind(kind) << " " << path << " could not be read ("
                     << (file.ok ? std::string("not an object") : file.error) << "); kept as " << aside << std::endl;
    }
    return Json::Value(Json::objectValue);
}

bool writeObjectFile(const std::string& path, const Json::Value& root, FileKind kind)
{
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    Json::FastWriter writer;
    return writeFileAtomically(path, writer.write(root), kind);
}

} // namespace Qor
