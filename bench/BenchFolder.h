#pragma once

// A fresh folder under the system's temporary folder for one benchmark's files, named after the
// benchmark and the process, removed with everything in it at the end.

#include <filesystem>
#include <string>
#include <unistd.h>

struct BenchFolder {
    explicit BenchFolder(const std::string& name)
        : root(std::filesystem::temp_directory_path() / ("farwatch-bench-" + name + "-" + std::to_string(getpid())))
    {
        std::filesystem::create_directories(root);
    }
    ~BenchFolder() { std::filesystem::remove_all(root); }
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;

    std::string path() const { return root.string() + "/"; }
    std::filesystem::path root;
};
