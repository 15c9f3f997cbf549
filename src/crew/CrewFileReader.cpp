#include "crew/CrewFileReader.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {
// Character files embed their picture as Base64; 64 MiB is far above any picture the creator
// writes and keeps a hostile file from exhausting memory.
constexpr std::uintmax_t kLargestCrewFile = 64u * 1024u * 1024u;
} // namespace

namespace Crew {

std::optional<std::string> readCrewFile(const std::string& path)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error) || error) {
        return std::nullopt;
    }
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error || size > kLargestCrewFile) {
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        return std::nullopt;
    }
    return bytes;
}

} // namespace Crew
