/*
 * Reads a file through Qor::readTextFile and gives its text, or nullopt when the read reports
 * failure.
 */
#include "crewcreator/CreatorFileReader.h"

std::optional<std::string> readCreatorFile(const std::string& path, Qor::FileKind kind)
{
    Qor::TextReadResult file = Qor::readTextFile(path, kind);
    if (!file.ok) {
        return std::nullopt;
    }
    return std::move(file.text);
}
