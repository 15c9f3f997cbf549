#pragma once

#include <json/value.h>

#include <filesystem>
#include <string>
#include <vector>

// One JSON file of a content folder of the built asset folder, parsed strictly: no comments, no
// trailing text, no key given twice (the game's reader is laxer, so a file that passes here reads
// the same there).
struct ContentFile {
    std::filesystem::path path;
    std::string stem; // the file name without ".json": the name the game looks the file up by
    Json::Value root;
    std::string parseErrors; // empty when the file parsed
};

// The built asset folder the tests check: what the game ships.
std::filesystem::path builtAssetFolder();

struct ContentFolderFiles {
    // Every regular file whose name contains ".json" (the game's own listing rule), sorted by name.
    std::vector<ContentFile> all;
    // Those of them that parsed into one JSON object.
    std::vector<ContentFile> objects;
};

// The JSON files of `folder`; a missing folder gives empty lists.
ContentFolderFiles readContentFolder(const std::filesystem::path& folder);

// One line per file that did not parse or is not one JSON object: its name and the reader's errors.
std::vector<std::string> unreadableFiles(const std::vector<ContentFile>& files);

// Names of the regular files of `folder` that the game would take for JSON files but that are not
// plainly "<stem>.json" (a backup such as "x.json~" or "x.json.bak" would be loaded too).
std::vector<std::string> strayJsonNames(const std::filesystem::path& folder);

// True when every character is printable ASCII (space to tilde).
bool isPrintableAscii(const std::string& text);
