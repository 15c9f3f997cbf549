// A stored object is read back as written, and a stored file that cannot be used is moved aside
// before it is written over.
#include "platform/JsonFileReader.h"
#include "platform/SavedObjectFile.h"
#include "support/JsonText.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// The saved folder does not exist yet: reading gives an empty object, and the first write has to
// create the folder.
TEST(SavedObjectFileTest, AStoredObjectIsReadBackAndAnUnusableFileIsMovedAsideFirst)
{
    TempFolder folder;
    const std::string path = (folder.path() / "saved" / "playerSave.json").string();
    EXPECT_EQ(compactJson(Qor::readObjectForRewrite(path, Qor::FileKind::Profile)), "{}") << "no file yet";

    ASSERT_TRUE(Qor::writeObjectFile(path, parseJsonText(R"({"TotalJumpsMade":3})"), Qor::FileKind::Profile));
    EXPECT_EQ(readWholeFile(path), "{\"TotalJumpsMade\":3}\n") << "one line, its folder made";
    EXPECT_EQ(compactJson(Qor::readObjectForRewrite(path, Qor::FileKind::Profile)), R"({"TotalJumpsMade":3})");

    // Cut-off JSON and valid JSON that is not an object are both unusable: reading gives an empty
    // object, the file leaves its path, and a file with the same content stays in the folder under
    // a name the test does not assume.
    for (const char* unusable : {"{\"TotalJumpsMade\":", "[1, 2]"}) {
        folder.write("saved/playerSave.json", unusable);
        EXPECT_EQ(compactJson(Qor::readObjectForRewrite(path, Qor::FileKind::Profile)), "{}") << unusable;
        EXPECT_FALSE(std::filesystem::exists(path)) << unusable;
        bool keptAside = false;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path() / "saved")) {
            keptAside = keptAside || readWholeFile(entry.path()) == unusable;
        }
        EXPECT_TRUE(keptAside) << unusable;
    }
}

TEST(SavedObjectFileTest, AProfileItsReaderWouldRefuseIsNotWrittenAndTheStoredOneStaysReadable)
{
    TempFolder folder;
    const std::string path = (folder.path() / "saved" / "playerSave.json").string();
    const std::string stored = R"({"AllResearch":["dovir_blackhole_research_0"],"TotalJumpsMade":3})";
    // Stored first, so there is a readable profile for the failed write to leave alone.
    ASSERT_TRUE(Qor::writeObjectFile(path, parseJsonText(stored), Qor::FileKind::Profile));

    // A script's quest item of 17 MB reaches the profile's research list.
    Json::Value grown = Qor::readObjectForRewrite(path, Qor::FileKind::Profile);
    // 17 << 20 is 17 MiB of text, enough for the Profile limit to refuse the whole file; the write
    // must fail, be logged, and leave the stored file as it was.
    grown["AllResearch"].append(std::string(17 << 20, 'x') + "_research");
    LogCapture log;
    EXPECT_FALSE(Qor::writeObjectFile(path, grown, Qor::FileKind::Profile));
    EXPECT_TRUE(log.contains("Unable to write " + path + ": it would be ")) << "the refusal is logged";

    const Qor::JsonReadResult after = Qor::readJsonFile(path, Qor::FileKind::Profile);
    ASSERT_TRUE(after.ok) << after.error;
    EXPECT_EQ(compactJson(after.value), stored) << "the stored profile is untouched";
    EXPECT_EQ(compactJson(Qor::readObjectForRewrite(path, Qor::FileKind::Profile)), stored)
        << "and the next save starts from it instead of moving it aside";
}

} // namespace
