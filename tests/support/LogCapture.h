/*
 * Records the log file's size in bytes at construction, and each later query flushes the log,
 * rereads the whole file and keeps only the text past that offset, split into lines. count and
 * contains both rebuild that list on every call, so they see lines written after earlier queries.
 */
#pragma once

// Reads what the run log received since the capture began, so tests can check exact lines.

#include "platform/LoggerManager.h"
#include "support/TempFolder.h"

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

class LogCapture {
public:
    // path is declared before start, so it is set first and currentSize reads the right file;
    // swapping the two fields would size an empty path.
    LogCapture() : path(LoggerManager::getInstance()->logPath), start(currentSize()) {}

    std::vector<std::string> lines() const
    {
        getStarlog().flush();
        const std::string content = readWholeFile(path);
        // If the file is now shorter than at construction, no lines are returned instead of substr
        // throwing.
        std::istringstream stream(start <= content.size() ? content.substr(start) : std::string());
        std::vector<std::string> result;
        for (std::string line; std::getline(stream, line);) {
            result.push_back(line);
        }
        return result;
    }

    long count(const std::string& line) const
    {
        const std::vector<std::string> all = lines();
        return std::count(all.begin(), all.end(), line);
    }

    bool contains(const std::string& fragment) const
    {
        const std::vector<std::string> all = lines();
        return std::any_of(all.begin(), all.end(),
                           [&](const std::string& line) { return line.find(fragment) != std::string::npos; });
    }

private:
    std::size_t currentSize() const
    {
        std::error_code error;
        const auto size = std::filesystem::file_size(path, error);
        // A missing or unreadable log counts as size 0, so the capture then covers the whole file.
        return error ? 0 : static_cast<std::size_t>(size);
    }

    std::string path;
    std::size_t start;
};
