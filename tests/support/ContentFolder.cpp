/*
 * Lists a folder's files whose names contain ".json", in name order, and parses each one strictly
 * into a ContentFile. It keeps every file and, separately, those that hold one JSON object. The
 * checks below use these lists to report unreadable files, stray file names and non-printable
 * text.
 */
#include "support/ContentFolder.h"

#include <json/reader.h>

#include <algorithm>
#include <fstream>

std::filesystem::path builtAssetFolder()
{
    return std::filesystem::path(FARWATCH_BINARY_DIR) / "assets";
}

namespace {

std::vector<std::filesystem::path> jsonEntries(const std::filesystem::path& folder)
{
    std::vector<std::filesystem::path> out;
    std::error_code error;
    // The error code stops a missing folder from throwing, so the loop just sees no entries.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        // This is a substring test, not an extension test, so "x.json.bak" is listed as well.
        if (entry.is_regular_file() && entry.path().filename().string().find(".json") != std::string::npos) {
            out.push_back(entry.path());
        }
    }
    // Directory order is unspecified, and sorting keeps the reports stable.
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace

ContentFolderFiles readContentFolder(const std::filesystem::path& folder)
{
    Json::CharReaderBuilder builder;
    Json::CharReaderBuilder::strictMode(&builder.settings_);
    ContentFolderFiles files;
    for (const std::filesystem::path& path : jsonEntries(folder)) {
        ContentFile file;
        file.path = path;
        // The name is cut at its first ".json", so "crew.json.bak" gives "crew".
        file.stem = path.filename().string().substr(0, path.filename().string().find(".json"));
        std::ifstream in(path, std::ios::binary);
        // A failed parse can leave no message, and "unreadable" stops such a file from counting as
        // parsed.
        if (!Json::parseFromStream(builder, in, &file.root, &file.parseErrors) && file.parseErrors.empty()) {
            file.parseErrors = "unreadable";
        }
        if (file.parseErrors.empty() && file.root.isObject()) {
            // The file is copied here before the move below empties it.
            files.objects.push_back(file);
        }
        files.all.push_back(std::move(file));
    }
    return files;
}

std::vector<std::string> unreadableFiles(const std::vector<ContentFile>& files)
{
    std::vector<std::string> out;
    for (const ContentFile& f : files) {
        if (!f.parseErrors.empty()) {
            out.push_back(f.path.filename().string() + ": " + f.parseErrors);
        } else if (!f.root.isObject()) {
            out.push_back(f.path.filename().string() + ": not one JSON object");
        }
    }
    return out;
}

std::vector<std::string> strayJsonNames(const std::filesystem::path& folder)
{
    std::vector<std::string> out;
    for (const std::filesystem::path& path : jsonEntries(folder)) {
        const std::string name = path.filename().string();
        // "x.json" has extension ".json" and one dot. "x.json.bak" fails the first test and
        // "a.b.json" fails the second.
        if (path.extension() != ".json" || std::count(name.begin(), name.end(), '.') != 1) {
            out.push_back(name);
        }
    }
    return out;
}

bool isPrintableAscii(const std::string& text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= ' ' && c <= '~'; });
}
