/*
 * Turns an image into PNG bytes by saving it to a temporary file, reading that file back and
 * deleting it again.
 */
#include "crewcreator/PngEncoding.h"

#include "crewcreator/CreatorFileReader.h"
#include "platform/LoggerManager.h"

#include <filesystem>
#include <system_error>

std::optional<std::string> encodePng(const sf::Image& image, const std::string& tempFolder)
{
    if (image.getSize().x == 0 || image.getSize().y == 0) {
        return std::nullopt;
    }
    const std::string path = tempFolder + "CharTemp.png";
    std::error_code error;
    std::filesystem::remove(path, error);
    std::optional<std::string> bytes;
    if (image.saveToFile(path)) {
        bytes = readCreatorFile(path, Qor::FileKind::Picture);
    }
    // This runs on every path past the size check, so a failed save or read leaves no file behind.
    // The error_code overload keeps a failed removal from throwing.
    std::filesystem::remove(path, error);
    if (!bytes || bytes->empty()) {
        getStarlog() << "Could not turn the character's picture into PNG through " << path << std::endl;
        return std::nullopt;
    }
    return bytes;
}
