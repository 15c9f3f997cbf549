// The run log's file when it cannot be written: the player is told once on standard error, the
// game goes on, and whoever points at the log learns where it really is.
#include "platform/RunLogFile.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

// Counts occurrences of fragment in text; searching again from one past each match also counts
// overlapping ones.
long countOf(const std::string& text, const std::string& fragment)
{
    long count = 0;
    for (std::size_t at = text.find(fragment); at != std::string::npos; at = text.find(fragment, at + 1)) {
        ++count;
    }
    return count;
}

TEST(RunLogFile, AFileThatCannotBeCreatedOrWrittenIsToldOnceAndTheWhereaboutsSayWhy)
{
    TempFolder home;
    // A plain file named logs, so any path below it fails with Not a directory.
    home.write("logs", "a file where the log folder should be");
    // complaint must appear exactly once on the injected stream, and problem is the reason
    // whereabouts gives; both are empty for the usable folder.
    const struct {
        const char* name;
        std::string path;
        bool opens;
        std::string complaint;
        std::string problem;
    } cases[] = {
        {"the log folder is a file", (home.path() / "logs/starlog.log").string(), false,
         "Warning: the run log cannot be created at " + (home.path() / "logs/starlog.log").string()
             + " (Not a directory): this run keeps no log.",
         "Not a directory"},
        {"the home folder is missing", (home.path() / "gone/logs/starlog.log").string(), false,
         "(No such file or directory): this run keeps no log.", "No such file or directory"},
        {"a full disk", "/dev/full", true,
         "Warning: the run log /dev/full cannot be written (No space left on device): some of its lines are lost.",
         "No space left on device"},
        {"a usable folder", (home.path() / "starlog.log").string(), true, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::ostringstream complaints;
        // Complaints go to this stream instead of standard error, so they can be counted.
        RunLogFile file(complaints);
        // /dev/full opens but refuses every write for lack of space, so it counts as opened and
        // existing while its lines are lost.
        EXPECT_EQ(file.open(c.path), c.opens);
        // Three appends but one complaint: a failing log is reported once, not once per line.
        for (int i = 0; i < 3; ++i) {
            file.append("a line of the game\n");
        }
        const LogWhereabouts where = file.whereabouts();
        EXPECT_EQ(where.exists(), c.opens);
        // A log that never opened reports an empty path.
        EXPECT_EQ(where.path, c.opens ? c.path : std::string());
        EXPECT_EQ(where.problem, c.problem);
        if (c.complaint.empty()) {
            EXPECT_EQ(complaints.str(), "");
            EXPECT_EQ(readWholeFile(c.path), "a line of the game\na line of the game\na line of the game\n");
        } else {
            EXPECT_EQ(countOf(complaints.str(), c.complaint), 1) << complaints.str();
            EXPECT_EQ(countOf(complaints.str(), "\n"), 1) << "told once: " << complaints.str();
        }
        // Closed in each case before the next case opens its own file.
        file.close();
    }
}

} // namespace
