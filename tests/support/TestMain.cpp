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
    if (char* home = mkdtemp(pattern.data())) {
        setenv("HOME", home, 1);
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
