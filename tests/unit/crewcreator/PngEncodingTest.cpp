/*
 * Checks encodePng, which takes an sf::Image and a folder path ending in a slash and returns the
 * PNG bytes, or nothing on failure. The tests decode the bytes back and check that no CharTemp.png
 * is left in the folder.
 */
#include "crewcreator/PngEncoding.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

sf::Image smallPicture()
{
    sf::Image image;
    image.create(3, 2, sf::Color(10, 5, 200));
    // A pixel with partial alpha shows that alpha survives the round trip.
    image.setPixel(2, 1, sf::Color(255, 128, 0, 64));
    return image;
}

TEST(PngEncoding, GivesPngBytesOfThePictureAndLeavesNoFileBehind)
{
    TempFolder temp;
    const std::string folder = temp.path().string() + "/";
    const auto bytes = encodePng(smallPicture(), folder);
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(bytes->substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    sf::Image decoded;
    ASSERT_TRUE(decoded.loadFromMemory(bytes->data(), bytes->size()));
    ASSERT_EQ(decoded.getSize(), sf::Vector2u(3, 2));
    EXPECT_EQ(decoded.getPixel(0, 0), sf::Color(10, 5, 200));
    EXPECT_EQ(decoded.getPixel(2, 1), sf::Color(255, 128, 0, 64));
    EXPECT_FALSE(std::filesystem::exists(folder + "CharTemp.png"));
}

// No picture, or no place to put the file: nothing at all, never the file an earlier save left.
TEST(PngEncoding, GivesNothingForAnEmptyPictureOrAMissingFolder)
{
    TempFolder temp;
    const std::string folder = temp.path().string() + "/";
    // An old file is placed first, so returning its bytes instead of failing would be caught.
    temp.write("CharTemp.png", "an older character's picture");
    // A default sf::Image is 0×0.
    EXPECT_FALSE(encodePng(sf::Image(), folder).has_value());

    const std::string missing = (temp.path() / "no" / "such" / "folder").string() + "/";
    EXPECT_FALSE(encodePng(smallPicture(), missing).has_value());
    // The missing folder must not be created.
    EXPECT_FALSE(std::filesystem::exists(missing));
}

} // namespace
