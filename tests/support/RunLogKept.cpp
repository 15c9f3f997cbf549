#include "support/RunLogKept.h"

#include "platform/LoggerManager.h"

#include <filesystem>

void RunLogKept::OnTestEnd(const ::testing::TestInfo& test)
{
    if (told) {
        return;
    }
    // Asking opens the log if no test has yet; HOME is the program's own again by now, which is
    // where the log belongs.
    const LogWhereabouts log = LoggerManager::whereabouts();
    std::error_code error;
    if (log.exists() && !std::filesystem::exists(log.path, error)) {
        told = true;
        ADD_FAILURE() << "the run log " << log.path << " is gone after " << test.test_suite_name() << "."
                      << test.name() << ": it was opened in a folder the test removed (open the log, as "
                      << "TempHome does, before pointing HOME elsewhere), and later tests read no log";
    }
}
