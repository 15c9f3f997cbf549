/*
 * Reads a crew file as text; it gives nothing when the read fails.
 */
#include "crew/CrewFileReader.h"

namespace Crew {

std::optional<std::string> readCrewFile(const std::string& path, Qor::FileKind kind)
{
    Qor::TextReadResult file = Qor::readTextFile(path, kind);
    if (!file.ok) {
        return std::nullopt;
    }
    return std::move(file.text);
}

} // namespace Crew
