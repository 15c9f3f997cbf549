// Entry point of every test program. Points HOME at a fresh temporary folder before any test
// runs, so that no test can read or write the real user folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

int main(int argc, char** argv)
{
    std::string pattern = (std::filesystem::temp_directory_path() / "farwatch-test-home-XXXXXX").string();
    const bool madeHome = mkdtemp(pattern.data()) != nullptr;
    if (madeHome) {
        setenv("HOME", pattern.c_str(), 1);
    }
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    if (madeHome) {
        std::error_code ignored;
        std::filesystem::remove_all(pattern, ignored);
    }
    return result;
}
