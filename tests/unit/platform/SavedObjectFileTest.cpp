// A stored object is read back as written, and a stored file that cannot be used is moved aside
// before it is written over.
#include "platform/SavedObjectFile.h"
#include "support/JsonText.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

TEST(SavedObjectFileTest, AStoredObjectIsReadBackAndAnUnusableFileIsMovedAsideFirst)
{
    TempFolder folder;
    const std::string path = (folder.path() / "saved" / "playerSave.json").string();
    EXPECT_EQ(compactJson(Qor::readObjectForRewrite(path, Qor::FileKind::Profile)), "{}") << "no file yet";

    ASSERT_TRUE(Qor::writeObjectFile(path, parseJsonText(R"({"TotalJumpsMade":3})")));
    EXPECT_EQ(readWholeFile(path), "{\"TotalJumpsMade\":3}\n") << "one line, its folder made";
    EXPECT_EQ(compactJson(Qor::readObjectForRewrite(path, Qor::FileKind::Profile)), R"({"TotalJumpsMade":3})");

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

} // namespace
