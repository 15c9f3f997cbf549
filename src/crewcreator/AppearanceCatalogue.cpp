/*
 * Keeps the crew creator's list of picture files, built-in ones first, and a position stepped
 * through it. rescan fills the list and records where the player's files begin, which pathOf uses
 * to pick the folder. The stepping methods reset the unknown-picture flag that showFile sets and
 * counterText reads.
 */
#include "crewcreator/AppearanceCatalogue.h"

#include "core/ScreenMath.h"
#include "crew/PictureCheck.h"
#include "platform/DirectoryListing.h"
#include "platform/LoggerManager.h"
#include "platform/SafeFileReader.h"

#include <algorithm>
#include <utility>

AppearanceCatalogue::AppearanceCatalogue(std::string builtInFolder, std::string userFolder)
    : builtInFolder(std::move(builtInFolder)), userFolder(std::move(userFolder))
{
}

void AppearanceCatalogue::rescan()
{
    files = Qor::getPNGFiles(builtInFolder);
    // Counted before the player's files are appended, so entries below builtIn map to the built-in
    // folder.
    builtIn = files.size();
    for (const std::string& own : Qor::getPNGFiles(userFolder)) {
        if (readablePicture(userFolder + own)) {
            files.push_back(own);
        }
    }
}

bool AppearanceCatalogue::readablePicture(const std::string& path)
{
    const Qor::TextReadResult file = Qor::readTextFile(path, Qor::FileKind::Picture);
    // A read failure is worded to follow the file name, the same way as a decode problem.
    const std::optional<std::string> problem = file.ok ? Crew::pictureProblem(file.text) : "the file " + file.error;
    if (problem) {
        getStarlog() << "Leaving out picture " << path << ": " << *problem << std::endl;
    }
    return !problem;
}

bool AppearanceCatalogue::hasCurrent() const
{
    return position >= 0 && static_cast<std::size_t>(position) < files.size();
}

std::optional<std::string> AppearanceCatalogue::currentFile() const
{
    if (!hasCurrent()) {
        return std::nullopt;
    }
    return files[static_cast<std::size_t>(position)];
}

std::string AppearanceCatalogue::pathOf(std::size_t i) const
{
    if (i >= files.size()) {
        return std::string();
    }
    return (i < builtIn ? builtInFolder : userFolder) + files[i];
}

bool AppearanceCatalogue::previous()
{
    if (files.empty()) {
        return false;
    }
    const int last = static_cast<int>(files.size()) - 1;
    // Clamping brings back a position that rescan left beyond the end: with 3 files and position
    // 7, previous gives 2.
    position = Qor::clamp(position == 0 ? last : position - 1, 0, last);
    unknownPicture = false;
    return true;
}

bool AppearanceCatalogue::next()
{
    if (files.empty()) {
        return false;
    }
    const int last = static_cast<int>(files.size()) - 1;
    // From position 7 with 3 files, next also lands on 2, the last entry, not on 0.
    position = Qor::clamp(position == last ? 0 : position + 1, 0, last);
    unknownPicture = false;
    return true;
}

bool AppearanceCatalogue::randomize(std::mt19937& rng)
{
    if (files.empty()) {
        return false;
    }
    position = static_cast<int>(static_cast<std::uint32_t>(rng()) % files.size());
    unknownPicture = false;
    return true;
}

bool AppearanceCatalogue::showFile(const std::string& fileName)
{
    const auto found = std::find(files.begin(), files.end(), fileName);
    unknownPicture = found == files.end();
    // A missing name still puts the position on entry 0.
    position = unknownPicture ? 0 : static_cast<int>(found - files.begin());
    return !unknownPicture;
}

std::string AppearanceCatalogue::counterText() const
{
    const std::string count = std::to_string(files.size());
    if (unknownPicture) {
        return "?? / " + count;
    }
    if (files.empty()) {
        return "0 / 0";
    }
    return std::to_string(position + 1) + " / " + count;
}
