// The memento files ("mementos/*.json" of the asset folder), checked against the memento file format,
// the pictures of the kit and what the engine and the collection achievement rely on.
#include "support/ContentFolder.h"

#include <SFML/Graphics/Image.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path mementoFolder = builtAssetFolder() / "mementos";
const fs::path pictureFolder = mementoFolder / "images";

const ContentFolderFiles& mementos()
{
    static const ContentFolderFiles files = readContentFolder(mementoFolder);
    return files;
}

// The four keys an asset file carries. "Origin" is rebuilt on every give, "LoadedFilename" would
// replace the file name and break the has-memento test, and the embedded pictures stay out because
// the kit ships the files.
const std::vector<std::string> fileKeys = {"Description", "InsetSprite", "MementoSprite", "Name"};

const std::set<std::string> backgrounds = {"inset_story.png", "inset_voyage.png", "inset_research.png",
                                           "inset_loss.png"};

// Named in code: every death gives "death"; the engine gives Darud's photograph when he joins.
const std::string deathMemento = "death";
const std::string engineGivenMemento = "darud_family_photo";

// The collection achievement counts every memento but "death", each name once.
constexpr std::size_t collectibleCount = 51;

const std::string placeholder = "<charName>";

class MementoFiles : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(mementos().all.empty()) << "no memento files in " << mementoFolder; }

    static const ContentFile* find(const std::string& stem)
    {
        const std::vector<ContentFile>& files = mementos().objects;
        const auto it = std::find_if(files.begin(), files.end(), [&](const ContentFile& f) { return f.stem == stem; });
        return it == files.end() ? nullptr : &*it;
    }
};

TEST_F(MementoFiles, TheFolderHoldsDeathAndEveryCollectibleAsJsonObjectsAndNothingElse)
{
    const std::vector<std::string> unreadable = unreadableFiles(mementos().all);
    EXPECT_TRUE(unreadable.empty()) << ::testing::PrintToString(unreadable);
    ASSERT_NE(find(deathMemento), nullptr);
    EXPECT_NE(find(engineGivenMemento), nullptr);
    EXPECT_EQ(mementos().all.size(), collectibleCount + 1);
    EXPECT_TRUE(strayJsonNames(mementoFolder).empty()) << ::testing::PrintToString(strayJsonNames(mementoFolder));
}

TEST_F(MementoFiles, EachHoldsExactlyTheFourTextKeysFilledIn)
{
    for (const ContentFile& file : mementos().objects) {
        SCOPED_TRACE(file.stem);
        EXPECT_EQ(file.root.getMemberNames(), fileKeys);
        for (const std::string& key : fileKeys) {
            EXPECT_TRUE(file.root[key].isString() && !file.root[key].asString().empty()) << "\"" << key << "\"";
        }
    }
}

TEST_F(MementoFiles, PicturesAreNamedAfterTheFileAndLieInTheKit)
{
    sf::Image background;
    ASSERT_TRUE(background.loadFromFile((pictureFolder / *backgrounds.begin()).string()));
    for (const ContentFile& file : mementos().objects) {
        SCOPED_TRACE(file.stem);
        const std::string picture = file.root["MementoSprite"].asString();
        const std::string inset = file.root["InsetSprite"].asString();
        EXPECT_EQ(picture, "m_" + file.stem + ".png");
        EXPECT_EQ(backgrounds.count(inset), 1u) << inset;
        for (const std::string& name : {picture, inset}) {
            sf::Image image;
            ASSERT_TRUE(image.loadFromFile((pictureFolder / name).string())) << name << " is not in the kit";
            // The picture is drawn over its background at the same place: one size for both.
            EXPECT_EQ(image.getSize(), background.getSize()) << name;
        }
    }
}

TEST_F(MementoFiles, DeathIsAGriefCardThatNamesTheDead)
{
    const ContentFile* death = find(deathMemento);
    ASSERT_NE(death, nullptr);
    EXPECT_EQ(death->root["InsetSprite"].asString(), "inset_loss.png");
    EXPECT_NE(death->root["Description"].asString().find(placeholder), std::string::npos);
}

TEST_F(MementoFiles, NamesAreUniqueSoEachCountsOnceInTheCollection)
{
    std::set<std::string> names;
    for (const ContentFile& file : mementos().objects) {
        const std::string name = file.root["Name"].asString();
        EXPECT_TRUE(names.insert(name).second) << "\"" << name << "\" is used twice";
    }
}

// The holder's name goes in only where the exact placeholder stands; a misspelt one would show as is.
TEST_F(MementoFiles, TextsArePlainAsciiWithOnlyTheHolderPlaceholder)
{
    for (const ContentFile& file : mementos().objects) {
        SCOPED_TRACE(file.stem);
        const std::string name = file.root["Name"].asString();
        std::string description = file.root["Description"].asString();
        EXPECT_TRUE(isPrintableAscii(name) && isPrintableAscii(description));
        EXPECT_EQ(name.find_first_of("<>"), std::string::npos) << name;
        for (std::size_t at = description.find(placeholder); at != std::string::npos; at = description.find(placeholder)) {
            description.erase(at, placeholder.size());
        }
        EXPECT_EQ(description.find_first_of("<>"), std::string::npos) << "a stray tag in: " << file.root["Description"].asString();
    }
}

} // namespace
