// Entry point of every test program. Points HOME at a fresh temporary folder before any test
// runs, so that no test can read or write the real user folder.
#include "platform/Folders.h"
#include "presentation/resources/AudioManager.h"
#include "support/RunLogKept.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>
#include <string>
#include <thread>
#include <unistd.h>

// Last: Xlib defines macros (None, Bool) that clash with the test framework's names.
#include <X11/Xlib.h>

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

// Under a busy display server a connection can be refused for a moment; the windowing library
// aborts the whole program on the first refusal. Connect here first, with retries, and hold the
// connection for the program's life so the server never sees its last client leave mid-run.
Display* holdDisplayConnection()
{
    if (std::getenv("DISPLAY") == nullptr) {
        return nullptr;
    }
    for (int attempt = 0; attempt < 100; ++attempt) {
        if (Display* display = XOpenDisplay(nullptr)) {
            return display;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return nullptr;
}
} // namespace

int main(int argc, char** argv)
{
    keepGraphicsDriverLoaded();
    Display* display = holdDisplayConnection();
    std::string pattern = (std::filesystem::temp_directory_path() / "farwatch-test-home-XXXXXX").string();
    const bool madeHome = mkdtemp(pattern.data()) != nullptr;
    if (madeHome) {
        setenv("HOME", pattern.c_str(), 1);
    }
    // As the game does: the run log opens in the log folder of whatever HOME is at its first use.
    Qor::useLogFolderForRunLog();
    ::testing::InitGoogleTest(&argc, argv);
    // After the result printer: its end-of-test line then counts the failure this one adds.
    ::testing::UnitTest::GetInstance()->listeners().Append(new RunLogKept);
    const int result = RUN_ALL_TESTS();
    // Close the audio device before exit, so its mixer thread has ended before the leak
    // checker of the sanitizer builds stops the world to scan it.
    AudioManager::deleteInstance();
    if (madeHome) {
        std::error_code ignored;
        std::filesystem::remove_all(pattern, ignored);
    }
    if (display != nullptr) {
        XCloseDisplay(display);
    }
    return result;
}
