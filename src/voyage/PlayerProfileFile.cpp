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

std::string fileName(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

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
    const auto kept = [this] {
        return asidePath.empty() ? std::string() : "\n" + SaveFailureNotice::wrap("The file as it was is kept as " +
                                                                                      fileName(asidePath) + ".",
                                                                                  kPopupLineWidth);
    };
    switch (outcome) {
    case Outcome::Read:
    case Outcome::Nothing:
        return std::nullopt;
    case Outcome::PartlyRead:
        return "Part of your profile could not be read\nand was set aside:\n" +
               SaveFailureNotice::wrap(joined(setAside) + ".", kPopupLineWidth) + "\nThe rest is kept." + kept();
    case Outcome::SetAside:
        return "Your profile could not be read\n(" + SaveFailureNotice::wrap(reason + ")", kPopupLineWidth) +
               "\nand was set aside; a new one starts." + kept();
    case Outcome::Unreadable:
        break;
    }
    return "Your profile could not be read\n(" + SaveFailureNotice::wrap(reason + ").", kPopupLineWidth) +
           "\nIt is left as it is and not saved\nwhile the game runs.";
}

PlayerProfileFile::PlayerProfileFile() : PlayerProfileFile(Qor::getSaveFolder() + "playerSave.json") {}

PlayerProfileFile::PlayerProfileFile(std::string path) : filePath(std::move(path)) {}

bool PlayerProfileFile::load(Player& player, LoadReport* report) const
{
    LoadReport found = read(player);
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
        if (player.fromJson(file.value, &report.setAside)) {
            if (report.setAside.empty()) {
                return report;
            }
            getStarlog() << "Set aside what could not be read of the player save " << filePath << ": "
                         << joined(report.setAside) << std::endl;
            report.outcome = Outcome::PartlyRead;
            report.asidePath = Qor::moveAside(filePath);
            return report;
        }
        getStarlog() << "Failed to load saved player save." << std::endl;
        report.reason = "not a profile";
    } catch (const std::exception& error) {
        getStarlog() << "Player Load failed, Give this to a developer: " << error.what() << std::endl;
        report.reason = error.what();
    }
    report.outcome = Outcome::SetAside;
    report.asidePath = Qor::moveAside(filePath);
    player.fromJson(Json::Value());
    return report;
}

bool PlayerProfileFile::save(Player& player) const
{
    return Qor::writeFileAtomically(filePath, Json::FastWriter().write(player.toJson()), Qor::FileKind::Profile);
}
