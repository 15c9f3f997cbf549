/*
 * Loads and saves the player profile file and turns what a load found into a LoadReport. read uses
 * the safe JSON reader. When the file cannot be read, it sorts the failure into missing,
 * unreadable or damaged, moves a damaged file aside, and still loads a null profile so the
 * achievement flags apply. When the file is read, Player::fromJson names the entries it dropped or
 * clamped, and such a file is moved aside while the readable part is kept. noticeForPlayer turns
 * the report into popup text wrapped to the panel width, and save writes toJson's output
 * atomically.
 */
#include "voyage/PlayerProfileFile.h"

#include "platform/AtomicFile.h"
#include "platform/Folders.h"
#include "platform/JsonFileReader.h"
#include "platform/LoggerManager.h"
#include "voyage/Player.h"
#include "voyage/SaveFailureNotice.h"

#include <json/writer.h>

#include <exception>
#include <utility>

namespace {

// The widest line the message popup's panel holds.
constexpr std::size_t kPopupLineWidth = 36;

// Keeps only the text after the last '/': "a/b.json" gives "b.json", and a path without a slash
// comes back whole.
std::string fileName(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The first names of a list, and how many more: a damaged file may name hundreds.
std::string shortList(const std::vector<std::string>& names)
{
    // For five names a to e the result is "a, b, c and 2 more".
    constexpr std::size_t shown = 3;
    std::string text;
    for (std::size_t i = 0; i < names.size() && i < shown; ++i) {
        text += (text.empty() ? "" : ", ") + names[i];
    }
    if (names.size() > shown) {
        text += " and " + std::to_string(names.size() - shown) + " more";
    }
    return text;
}

// The full list, used for the log, where length is no concern.
std::string joined(const std::vector<std::string>& names)
{
    std::string text;
    for (const std::string& name : names) {
        text += (text.empty() ? "" : ", ") + name;
    }
    return text;
}

} // namespace

std::optional<std::string> PlayerProfileFile::LoadReport::noticeForPlayer() const
{
    // Four lines at most: the error popup adds two of its own (where the run log is) below.
    const std::string kept =
        asidePath.empty() ? std::string() : "\nThe file as it was is kept as\n" + fileName(asidePath) + ".";
    switch (outcome) {
    case Outcome::Read:
    case Outcome::Nothing:
        // A whole read or a first start needs no notice.
        return std::nullopt;
    case Outcome::PartlyRead:
        return "Part of your profile was set aside:\n" + SaveFailureNotice::wrap(shortList(setAside) + ".", kPopupLineWidth) +
               (asidePath.empty() ? "\nThe rest is kept." : kept);
    case Outcome::SetAside:
        return "Your profile could not be read;\na new one starts." + kept;
    case Outcome::Unreadable:
        // Unreadable falls through to the text after the switch, which also tells the player that
        // this run will not save.
        break;
    }
    return "Your profile could not be read:\n" + SaveFailureNotice::wrap(reason + ".", kPopupLineWidth) +
           "\nIt is kept, and not saved this run.";
}

PlayerProfileFile::PlayerProfileFile() : PlayerProfileFile(Qor::getSaveFolder() + "playerSave.json") {}

PlayerProfileFile::PlayerProfileFile(std::string path) : filePath(std::move(path)) {}

bool PlayerProfileFile::load(Player& player, LoadReport* report) const
{
    LoadReport found = read(player);
    // Only a whole read answers true, so a missing file answers false as well.
    const bool whole = found.outcome == LoadReport::Outcome::Read;
    if (report != nullptr) {
        *report = std::move(found);
    }
    return whole;
}

PlayerProfileFile::LoadReport PlayerProfileFile::read(Player& player) const
{
    using Outcome = LoadReport::Outcome;
    LoadReport report;
    const Qor::JsonReadResult file = Qor::readJsonFile(filePath, Qor::FileKind::Profile);
    if (!file.ok) {
        // A missing file is a first start and needs no log line.
        if (file.status != Qor::FileReadStatus::Missing) {
            getStarlog() << "Could not open player save! " << filePath << ": " << file.error << std::endl;
        }
        report.reason = file.error;
        report.outcome = Outcome::Nothing;
        // An unreadable file is not moved aside, and mayBeWritten then forbids saving over it.
        if (file.status == Qor::FileReadStatus::Unreadable) {
            // Most likely its permissions: the profile is still there, only not for this game.
            report.outcome = Outcome::Unreadable;
        } else if (file.damaged()) {
            report.outcome = Outcome::SetAside;
            report.asidePath = Qor::moveAside(filePath); // logs where it went
        }
        // Nothing stored: a profile of zeros, with the achievement flags applied.
        player.fromJson(Json::Value());
        return report;
    }
    try {
        // fromJson fills setAside with the names of the entries it dropped or clamped.
        if (player.fromJson(file.value, &report.setAside)) {
            if (report.setAside.empty()) {
                return report;
            }
            getStarlog() << "Set aside what could not be read of the player save " << filePath << ": "
                         << joined(report.setAside) << std::endl;
            report.outcome = Outcome::PartlyRead;
            // The original is moved aside even though its readable part was kept, so the next save
            // cannot overwrite what was dropped.
            report.asidePath = Qor::moveAside(filePath);
            return report;
        }
        // fromJson refuses only a value that is neither an object nor null.
        getStarlog() << "Failed to load saved player save." << std::endl;
        report.reason = "not a profile";
    } catch (const std::exception& error) {
        getStarlog() << "Player Load failed, Give this to a developer: " << error.what() << std::endl;
        report.reason = error.what();
    }
    // Both the not-a-profile path and the exception path reach here. The file is moved aside, and
    // a null profile is read so the flags still apply.
    report.outcome = Outcome::SetAside;
    report.asidePath = Qor::moveAside(filePath);
    player.fromJson(Json::Value());
    return report;
}

bool PlayerProfileFile::save(Player& player) const
{
    return Qor::writeFileAtomically(filePath, Json::FastWriter().write(player.toJson()), Qor::FileKind::Profile);
}
