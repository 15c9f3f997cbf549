/*
 * Drives the JSON readers with accepted and refused input. parseJsonText turns text into a
 * JsonReadResult whose ok, status, error and value the cases check: a refused text yields status
 * Malformed, a one-line error and damaged() true. readJsonFile first reads the file under the byte
 * limit of its FileKind and passes a file failure through unchanged with damaged() false. It
 * parses only text it has read, so the same file can be read as one kind and refused as too large
 * for another.
 */
#include "platform/JsonFileReader.h"

#include "support/HostileFiles.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace fs = std::filesystem;
using Qor::FileKind;
using Qor::FileReadStatus;
using ::testing::HasSubstr;

namespace {

// One row of the table: the text, whether it must parse, and a fragment the error must contain
// when it must not; errorPart is empty and ignored for accepted rows.
struct TextCase {
    const char* name;
    std::string text;
    bool ok;
    const char* errorPart; // for a refused text
};

TEST(ParseJsonText, RefusesHostileTextWithAReasonAndNeverThrows)
{
    // Depth counts only brackets outside strings and comments, and it is checked even when the
    // text is also cut off: 5000 opening braces report the depth, not the missing end. A number
    // beyond double range such as 1e309 is refused, as are two documents in a row and a trailing
    // comma, while comments and a leading byte-order mark are accepted. For the 0xff byte the
    // error gives offset 18, counting the opening brace as 0.
    const TextCase cases[] = {
        {"object", "{\"Options\": {\"MusicVol\": 40}}\n", true, ""},
        {"nesting at the limit", HostileFiles::nestedArrays(Qor::kMaxJsonDepth, true), true, ""},
        {"nesting 999", HostileFiles::nestedArrays(999, true), false, "more than 200 levels deep"},
        {"nesting 1001", HostileFiles::nestedArrays(1001, false), false, "more than 200 levels deep"},
        {"nesting 100000", HostileFiles::nestedArrays(100000, false), false, "more than 200 levels deep"},
        {"nested objects", std::string(5000, '{'), false, "more than 200 levels deep"},
        {"brackets inside strings do not count", "[\"" + std::string(5000, '[') + "\"]", true, ""},
        {"brackets inside comments do not count", "// " + std::string(300, '{') + "\n/* [[[[ */ {}", true, ""},
        {"byte-order mark", "\xEF\xBB\xBF{\"a\": 1}", true, ""},
        {"huge number", "{\"MusicVol\": 1e309}", false, "is not valid JSON"},
        {"invalid UTF-8", "{\"FontName\": \"mono\xff\"}", false, "is not valid UTF-8 text (byte 18)"},
        {"overlong UTF-8", "{\"a\": \"\xC0\xAF\"}", false, "is not valid UTF-8"},
        {"surrogate in UTF-8", "{\"a\": \"\xED\xA0\x80\"}", false, "is not valid UTF-8"},
        {"cut UTF-8", "{\"a\": \"\xE2\x82", false, "is not valid UTF-8"},
        {"good UTF-8", "{\"name\": \"Zo\xC3\xAB \xE2\x98\x85 \xF0\x9F\x9A\x80\"}", true, ""},
        {"two documents", "{\"a\": 1}{\"a\": 2}", false, "is not valid JSON"},
        {"cut short", "{\"Options\": {\"MusicVol\": 4", false, "is not valid JSON"},
        {"empty", "", false, "is not valid JSON"},
        {"nul byte", std::string("{\"a\":\0 1}", 9), false, "is not valid JSON"},
        {"comments", "// settings\n{\"a\": [1, 2], /* note */ \"b\": true}", true, ""},
        {"trailing comma", "{\"a\": [1, 2], \"b\": true,}", false, "is not valid JSON"},
    };
    for (const TextCase& textCase : cases) {
        // Names the row on any failure, since every row shares the expectations below.
        SCOPED_TRACE(textCase.name);
        const Qor::JsonReadResult result = Qor::parseJsonText(textCase.text);
        EXPECT_EQ(result.ok, textCase.ok) << result.error;
        if (textCase.ok) {
            EXPECT_EQ(result.status, FileReadStatus::Read);
            EXPECT_TRUE(result.error.empty());
        } else {
            EXPECT_EQ(result.status, FileReadStatus::Malformed);
            EXPECT_THAT(result.error, HasSubstr(textCase.errorPart));
            EXPECT_TRUE(result.damaged());
            // A newline in the error would split its log entry in two.
            EXPECT_EQ(result.error.find('\n'), std::string::npos) << "one log line";
        }
    }
}

TEST(ParseJsonText, KeepsTheValues)
{
    // The byte-order mark is skipped, the multibyte name comes back byte for byte, and four levels
    // of nesting stay well inside the limit.
    const Qor::JsonReadResult result =
        Qor::parseJsonText("\xEF\xBB\xBF{\"name\": \"Zo\xC3\xAB\", \"list\": [1, 2.5, true, null], \"deep\": [[[7]]]}");
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(result.value["name"].asString(), "Zo\xC3\xAB");
    EXPECT_EQ(result.value["list"].size(), 4u);
    EXPECT_DOUBLE_EQ(result.value["list"][1].asDouble(), 2.5);
    EXPECT_EQ(result.value["deep"][0][0][0].asInt(), 7);
}

TEST(ReadJsonFile, PassesOnTheFileFailureOrParses)
{
    TempFolder folder;
    const fs::path fifo = folder.path() / "char.json";
    HostileFiles::makeFifo(fifo);
    // The refusal comes from reading the file, not from parsing: the status and message are the
    // file reader's own, and damaged() stays false.
    const Qor::JsonReadResult refused = Qor::readJsonFile(fifo.string(), FileKind::Character);
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.status, FileReadStatus::NotRegularFile);
    EXPECT_EQ(refused.error, "is a FIFO, not a regular file");
    EXPECT_FALSE(refused.damaged());

    // Cut-off JSON in a readable file is Malformed and counts as damaged.
    const fs::path broken = folder.write("memento.json", "{\"name\": ");
    const Qor::JsonReadResult malformed = Qor::readJsonFile(broken.string(), FileKind::Memento);
    EXPECT_EQ(malformed.status, FileReadStatus::Malformed);
    EXPECT_TRUE(malformed.damaged());

    const fs::path good = folder.write("ship.json", "{\"systems\": [\"sensors\"]}");
    const Qor::JsonReadResult read = Qor::readJsonFile(good.string(), FileKind::ShipSystems);
    ASSERT_TRUE(read.ok) << read.error;
    EXPECT_EQ(read.value["systems"][0].asString(), "sensors");
}

TEST(ReadJsonFile, ABigStringWithinTheKindsLimitIsRead)
{
    TempFolder folder;
    // With the 13 bytes of JSON around the string the file is 8388621 bytes, under the Character
    // limit and over the Settings one.
    const std::string big(8 * 1024 * 1024, 'x');
    const fs::path path = folder.write("char.json", "{\"image\": \"" + big + "\"}");
    const Qor::JsonReadResult result = Qor::readJsonFile(path.string(), FileKind::Character);
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(result.value["image"].asString().size(), big.size());

    const Qor::JsonReadResult asSettings = Qor::readJsonFile(path.string(), FileKind::Settings);
    EXPECT_EQ(asSettings.status, FileReadStatus::TooLarge);
}

// A running game with a large crew: every character carries its picture and every memento
// both of its pictures, as base64 text.
TEST(ReadJsonFile, ALargeLegitimateRunningGameLoads)
{
    const std::string picture(512 * 1024, 'Q'); // about a 384 KB PNG as base64
    std::string save = "{\"Characters\": [";
    for (int i = 0; i < 40; ++i) {
        save += i ? "," : "";
        save += "{\"name\": \"Crew " + std::to_string(i) + "\", \"image\": \"" + picture + "\"}";
    }
    save += "], \"Mementos\": [";
    for (int i = 0; i < 16; ++i) {
        save += i ? "," : "";
        save += "{\"small\": \"" + picture + "\", \"large\": \"" + picture + "\"}";
    }
    save += "]}\n";
    // Above the limit of every file that holds no pictures, as a long voyage with a large crew.
    ASSERT_GT(save.size(), 2 * Qor::maxFileSize(FileKind::Profile));

    TempFolder folder;
    const fs::path path = folder.write("sessionSave.json", save);
    save.clear();
    const Qor::JsonReadResult result = Qor::readJsonFile(path.string(), FileKind::RunningGame);
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(result.value["Characters"].size(), 40u);
    EXPECT_EQ(result.value["Mementos"][15]["large"].asString().size(), picture.size());
}

} // namespace
