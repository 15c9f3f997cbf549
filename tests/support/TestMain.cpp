// Entry point of every test program. Points HOME at a fresh temporary folder before any test
// runs, so that no test can read or write the real user folder.
#include "presentation/resources/AudioManager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {
// Mesa unloads its software renderer when the last GL context goes, before the leak checker of
// the sanitizer builds runs; the driver's own small leaks then show up as "<unknown module>" and
// cannot be matched by the suppression file. Keeping the driver loaded lets them be named.
void keepGraphicsDriverLoaded()
{
    for (const char* driver : {"/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", "swrast_dri.so"}) {
        if (dlopen(driver, RTLD_LAZY | RTLD_NODELETE) != nullptr) {
            return;
        }
    }
}
} // namespace

int main(int argc, char** argv)
{
    keepGraphicsDriverLoaded();
    std::string pattern = (std::filesystem::temp_directory_path() / "farwatch-test-home-XXXXXX").string();
    const bool madeHome = mkdtemp(pattern.data()) != nullptr;
    if (madeHome) {
        setenv("HOME", pattern.c_str(), 1);
    }
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    // Close the audio device before exit, so its mixer thread has ended before the leak
    // checker of the sanitizer builds stops the world to scan it.
    AudioManager::deleteInstance();
    if (madeHome) {
        std::error_code ignored;
        std::filesystem::remove_all(pattern, ignored);
    }
    return result;
}
