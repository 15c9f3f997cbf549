/*
 * Makes uniquely named temporary folders and deletes them with all their contents, and saves an
 * environment variable or the working directory so that the destructor can restore it. The
 * destructors use error_code overloads, so cleanup never throws.
 */
#include "support/TempFolder.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <unistd.h>

TempFolder::TempFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "farwatch-test-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in the buffer in place, so afterwards pattern holds the name of
    // the folder it actually made.
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot create a temporary folder");
    }
    root = pattern;
}

TempFolder::~TempFolder()
{
    std::error_code error;
    // Make everything writable again first, so that tests may leave read-only folders behind.
    for (auto it = std::filesystem::recursive_directory_iterator(root, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, error);
    }
    std::filesystem::permissions(root, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, error);
    std::filesystem::remove_all(root, error);
}

std::filesystem::path TempFolder::write(const std::string& relative, const std::string& content) const
{
    const std::filesystem::path target = root / relative;
    std::filesystem::create_directories(target.parent_path());
    std::ofstream(target, std::ios::binary) << content;
    return target;
}

ScopedEnv::ScopedEnv(std::string variable, const char* value) : name(std::move(variable))
{
    const char* old = std::getenv(name.c_str());
    // hadValue keeps an unset variable apart from one set to "", so the destructor can unset it
    // rather than set it empty.
    hadValue = old != nullptr;
    oldValue = old ? old : "";
    if (value) {
        setenv(name.c_str(), value, 1);
    } else {
        unsetenv(name.c_str());
    }
}

ScopedEnv::~ScopedEnv()
{
    if (hadValue) {
        setenv(name.c_str(), oldValue.c_str(), 1);
    } else {
        unsetenv(name.c_str());
    }
}

ScopedWorkingDirectory::ScopedWorkingDirectory(const std::filesystem::path& folder)
    : previous(std::filesystem::current_path())
{
    std::filesystem::current_path(folder);
}

ScopedWorkingDirectory::~ScopedWorkingDirectory()
{
    std::error_code error;
    std::filesystem::current_path(previous, error);
}

std::string readWholeFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    return content.str();
}
