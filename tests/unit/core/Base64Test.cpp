#include "core/Base64.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

struct EncodeCase {
    std::string plain;
    std::string encoded;
};

TEST(Base64, EncodesKnownVectors)
{
    const std::vector<EncodeCase> cases = {
        {"", ""},
        {"a", "YQ=="},
        {"ab", "YWI="},
        {"abc", "YWJj"},
        {"foobar", "Zm9vYmFy"},
        {"fooba", "Zm9vYmE="},
        {std::string("\xff\xfe\x00", 3), "//4A"},
        {std::string("\xfb\xef", 2), "++8="},
    };
    for (const EncodeCase& c : cases) {
        std::string out = "previous content";
        EXPECT_TRUE(Base64::Encode(c.plain, &out)) << c.plain;
        EXPECT_EQ(out, c.encoded);
    }
}

TEST(Base64, EncodedLengthRoundsUpToWholeGroups)
{
    const std::vector<std::pair<unsigned long, int>> cases = {{0, 0}, {1, 4}, {2, 4}, {3, 4}, {4, 8}, {6, 8}, {7, 12}};
    for (const auto& [bytes, length] : cases) {
        EXPECT_EQ(Base64::EncodedLength(bytes), length) << bytes;
    }
    EXPECT_EQ(Base64::EncodedLength(std::string("abcd")), 8);
}

TEST(Base64, DecodedLengthSubtractsTrailingPadding)
{
    EXPECT_EQ(Base64::DecodedLength("YWJj"), 3);
    EXPECT_EQ(Base64::DecodedLength("YWI="), 2);
    EXPECT_EQ(Base64::DecodedLength("YQ=="), 1);
    EXPECT_EQ(Base64::DecodedLength("YWI"), 2);
    EXPECT_EQ(Base64::DecodedLength(""), 0);
    EXPECT_EQ(Base64::DecodedLength("===="), 0); // never below zero
}

struct DecodeCase {
    std::string encoded;
    std::string plain;
    bool answer;
};

TEST(Base64, DecodesPaddedUnpaddedAndDamagedTexts)
{
    const std::vector<DecodeCase> cases = {
        {"YWJj", "abc", true},
        {"YWI=", "ab", true},
        {"YQ==", "a", true},
        {"YWI", "ab", true},           // no pad needed to decode
        {"Zm9vYmE", "fooba", true},    // 7 characters, unpadded
        {"", "", true},
        {"====", "", true},
        // An "=" in the middle ends decoding early: the rest stays zero bytes.
        {"YQ==YWJj", std::string("a\0\0\0\0\0", 6), false},
        // A lone last character gives no byte (and the computed size does not count it).
        {"YWJjY", "abc", true},
        {"YWJjYQ", "abca", true}, // 6 characters without padding give 4 bytes
        // Padding where the length needs none: the byte beyond the computed size is dropped
        // and the mismatch reported.
        {"YWJj=", "ab", false},
    };
    for (const DecodeCase& c : cases) {
        std::string out = "previous content";
        EXPECT_EQ(Base64::Decode(c.encoded, &out), c.answer) << c.encoded;
        EXPECT_EQ(out, c.plain) << c.encoded;
    }
}

TEST(Base64, CharactersOutsideTheAlphabetAreReportedButStillPacked)
{
    // A line break in the middle spoils the bytes it shares a group with; the counts match,
    // but the data is damaged and the answer says so.
    const std::vector<std::string> damaged = {"YW\nJj", "YW-J", "YW_J", "YW J"};
    for (const std::string& text : damaged) {
        std::string out;
        EXPECT_FALSE(Base64::Decode(text, &out)) << text;
        EXPECT_EQ(out.size(), static_cast<std::size_t>(Base64::DecodedLength(text))) << text;
    }
    std::string out;
    Base64::Decode("YW\nJj", &out);
    EXPECT_NE(out, "abc");
    EXPECT_EQ(out[0], 'a'); // the first byte comes only from "YW"
}

TEST(Base64, RoundTripsEveryByteValueAndEveryLengthRemainder)
{
    std::mt19937 random(1234);
    std::uniform_int_distribution<int> byte(0, 255);
    for (std::size_t length = 0; length < 200; ++length) {
        std::string plain;
        for (std::size_t i = 0; i < length; ++i) {
            plain.push_back(static_cast<char>(byte(random)));
        }
        std::string encoded;
        std::string decoded;
        ASSERT_TRUE(Base64::Encode(plain, &encoded));
        ASSERT_EQ(encoded.size() % 4, 0u);
        ASSERT_TRUE(Base64::Decode(encoded, &decoded)) << length;
        ASSERT_EQ(decoded, plain) << length;
    }
}

} // namespace
