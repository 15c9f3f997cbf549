/*
 * Checks that Crew::pictureProblem returns no text for a decodable PNG and a reason text for each
 * kind of bad input.
 */
#include "crew/PictureCheck.h"

#include "support/TinyPng.h"

#include <gtest/gtest.h>

namespace {

TEST(PictureCheck, NamesWhyBytesCannotBeShown)
{
    const std::string png = tinyPngBytes();
    struct Case {
        const char* label;
        std::string bytes;
        std::optional<std::string> problem;
    };
    const Case cases[] = {
        {"a real PNG", png, std::nullopt},
        {"nothing", "", "the picture is empty"},
        {"text", "not a picture at all", "the picture is not a PNG"},
        {"the signature alone", png.substr(0, 8), "the picture is a damaged PNG that cannot be decoded"},
        {"cut short", png.substr(0, png.size() / 2), "the picture is a damaged PNG that cannot be decoded"},
        {"a damaged image chunk", png.substr(0, 41) + std::string(10, '\0') + png.substr(51),
         "the picture is a damaged PNG that cannot be decoded"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Crew::pictureProblem(c.bytes), c.problem) << c.label;
    }
}

} // namespace
