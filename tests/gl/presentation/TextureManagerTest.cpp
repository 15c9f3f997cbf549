// The texture registry: the start-up table, first registration wins, cuts trimmed at the image's
// edges, failed loads logged once, blobs replacing in place, and addresses that never move.
#include "support/LogCapture.h"

#include "platform/Folders.h"
#include "presentation/resources/StartupTextures.h"
#include "presentation/resources/TextureManager.h"
#include "support/TempFolder.h"

#include <SFML/Graphics/Image.hpp>
#include <SFML/System/Err.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

const sf::Color kTopCell(200, 40, 40);
const sf::Color kLowerCell(40, 200, 40);
const sf::Color kLeftEdge(40, 40, 200);

// An image whose upper half is kTopCell and lower half kLowerCell, with its two leftmost
// columns kLeftEdge, so a test can tell which part of it a cut took.
sf::Image sheetImage(unsigned int width, unsigned int height)
{
    sf::Image image;
    image.create(width, height, kTopCell);
    for (unsigned int y = height / 2; y < height; ++y) {
        for (unsigned int x = 0; x < width; ++x) {
            image.setPixel(x, y, kLowerCell);
        }
    }
    for (unsigned int y = 0; y < height; ++y) {
        for (unsigned int x = 0; x < 2 && x < width; ++x) {
            image.setPixel(x, y, kLeftEdge);
        }
    }
    return image;
}

// Test images live in a temporary asset folder; the registry reads the working directory's.
class TextureRegistry : public ::testing::Test {
protected:
    void SetUp() override
    {
        registry = TextureManager::getInstance(); // its start-up table reads the real asset folder
        cwd = std::make_unique<ScopedWorkingDirectory>(temp.path());
    }

    std::filesystem::path writeSheet(const std::string& name, unsigned int width, unsigned int height)
    {
        const std::filesystem::path path = temp.path() / "assets" / name;
        std::filesystem::create_directories(path.parent_path());
        EXPECT_TRUE(sheetImage(width, height).saveToFile(path.string()));
        return path;
    }

    std::string pngBytes(unsigned int width, unsigned int height, sf::Color colour)
    {
        sf::Image image;
        image.create(width, height, colour);
        const std::filesystem::path path = temp.path() / ("blob" + std::to_string(blobCount++) + ".png");
        EXPECT_TRUE(image.saveToFile(path.string()));
        return readWholeFile(path);
    }

    TempFolder temp;
    std::unique_ptr<ScopedWorkingDirectory> cwd;
    TextureManager* registry = nullptr;
    int blobCount = 0;
};

// The size SFML gives a cut: an empty area, or one from the corner covering the image, takes
// the whole image; otherwise the area is trimmed to the image.
sf::Vector2u expectedCutSize(sf::Vector2u image, const StartupTexture& row)
{
    if (row.kind != StartupTextureKind::Cut) {
        return image;
    }
    const StartupTextureArea& a = row.area;
    const int w = static_cast<int>(image.x);
    const int h = static_cast<int>(image.y);
    if (a.width == 0 || a.height == 0 || (a.left <= 0 && a.top <= 0 && a.width >= w && a.height >= h)) {
        return image;
    }
    const int width = std::min(a.width, w - a.left);
    const int height = std::min(a.height, h - a.top);
    return sf::Vector2u(static_cast<unsigned int>(std::max(width, 0)), static_cast<unsigned int>(std::max(height, 0)));
}

TEST(TextureRegistryStartup, RegistersEveryTableKeyAndLogsMissingFilesInTableOrder)
{
    delete TextureManager::instance; // a fresh registry, even when an earlier test built one
    LogCapture log;
    TextureManager* registry = TextureManager::getInstance();
    const std::string assets = Qor::getAssetFolder();

    std::vector<std::string> expectedMissing;
    for (const StartupTexture& row : startupTextureTable()) {
        const std::string key(row.key);
        const auto entry = registry->textures.find(key);
        ASSERT_NE(entry, registry->textures.end()) << key;
        EXPECT_FALSE(entry->second.isSmooth()) << key;
        sf::Image image;
        if (!image.loadFromFile(assets + std::string(row.file))) {
            expectedMissing.push_back(assets + std::string(row.file));
            EXPECT_EQ(entry->second.getSize(), sf::Vector2u(0, 0)) << key;
            continue;
        }
        EXPECT_EQ(entry->second.getSize(), expectedCutSize(image.getSize(), row)) << key;
    }
    EXPECT_EQ(registry->textures.size(), 176u);

    // One line per key of a missing file, holding just its full path, in table order.
    std::vector<std::string> loggedPaths;
    for (const std::string& line : log.lines()) {
        if (line.rfind(assets, 0) == 0) {
            loggedPaths.push_back(line);
        }
    }
    EXPECT_EQ(loggedPaths, expectedMissing);
    // The deeds keys come from the challenges sheet; nothing named after them is read.
    EXPECT_EQ(log.count(assets + "title_screen/button_deeds.png"), 0);
    EXPECT_EQ(registry->textures.count("title_screen/button_deeds.png"), 0u);
}

struct CutCase {
    const char* key;
    unsigned int sheetWidth;
    unsigned int sheetHeight;
    sf::IntRect area;
    sf::Vector2u size;
    sf::Color topLeft;  // pixel (0, 0) of the cut
    sf::Color topRight; // pixel (width - 1, 0) of the cut
};

TEST_F(TextureRegistry, CutsAreTrimmedAtTheImageEdgesAsTheSheetsRelyOn)
{
    const std::vector<CutCase> cases = {
        // An icon sheet's down state: 38 high from top 19 gives the lower 17 x 19 cell.
        {"icon_Down", 17, 38, {0, 19, 17, 38}, {17, 19}, kLeftEdge, kLowerCell},
        // The ready text: 10 high from top 5 gives the lower 41 x 5 strip.
        {"ready_Ready", 41, 10, {0, 5, 41, 10}, {41, 5}, kLeftEdge, kLowerCell},
        // The starfield: 512 x 512 from the corner takes a smaller image whole.
        {"starfield", 300, 200, {0, 0, 512, 512}, {300, 200}, kLeftEdge, kTopCell},
        // A regular up cut starts two pixels in.
        {"button_UP", 60, 62, {2, 0, 58, 20}, {58, 20}, kTopCell, kTopCell},
        {"button_DOWN", 60, 40, {2, 20, 58, 20}, {58, 20}, kLowerCell, kLowerCell},
        // An empty area loads the whole image.
        {"whole", 33, 12, {0, 0, 0, 0}, {33, 12}, kLeftEdge, kTopCell},
    };
    for (const CutCase& c : cases) {
        const std::string file = std::string("cuts/") + c.key + ".png";
        writeSheet(file, c.sheetWidth, c.sheetHeight);
        sf::Texture* texture = registry->getTexture(std::string("cuts/") + c.key, file, c.area);
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->getSize(), c.size) << c.key;
        const sf::Image pixels = texture->copyToImage();
        EXPECT_EQ(pixels.getPixel(0, 0), c.topLeft) << c.key;
        EXPECT_EQ(pixels.getPixel(c.size.x - 1, 0), c.topRight) << c.key;
        EXPECT_FALSE(texture->isSmooth());
    }
}

TEST_F(TextureRegistry, FirstRegistrationOfAKeyWins)
{
    // A table key asked for again with another area answers the table's cut, untouched.
    sf::Texture* tableCut = registry->getTexture("title_screen/button_options.png_UP");
    const sf::Vector2u tableSize = tableCut->getSize();
    EXPECT_EQ(registry->getTexture("title_screen/button_options.png_UP", "title_screen/button_options.png",
                                   sf::IntRect(2, 0, 50, 20)),
              tableCut);
    EXPECT_EQ(tableCut->getSize(), tableSize);

    writeSheet("first/a.png", 30, 30);
    LogCapture log;
    sf::Texture* first = registry->getTexture("first/key", "first/a.png", sf::IntRect(0, 0, 10, 10));
    EXPECT_EQ(first->getSize(), sf::Vector2u(10, 10));
    // Another file and area under the same key: the first texture, and the other file is not
    // even tried (a missing one would be logged).
    EXPECT_EQ(registry->getTexture("first/key", "first/missing.png", sf::IntRect(0, 0, 5, 5)), first);
    EXPECT_EQ(registry->getTexture("first/key", "first/missing.png"), first);
    EXPECT_EQ(registry->getTexture("first/key"), first);
    EXPECT_EQ(first->getSize(), sf::Vector2u(10, 10));
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(TextureRegistry, AFileIsReadOnceAndSharedByAddress)
{
    const std::filesystem::path path = writeSheet("once/panel.png", 24, 16);
    sf::Texture* first = registry->getTexture("once/panel.png");
    EXPECT_EQ(first->getSize(), sf::Vector2u(24, 16));
    std::filesystem::remove(path); // a second read would now fail and log
    LogCapture log;
    EXPECT_EQ(registry->getTexture("once/panel.png"), first);
    EXPECT_EQ(first->getSize(), sf::Vector2u(24, 16));
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(TextureRegistry, AFailedLoadIsLoggedOnceAsItsFullPathAndStaysEmpty)
{
    LogCapture log;
    const std::string path = Qor::getAssetFolder() + "missing/nothing.png";
    sf::Texture* missing = registry->getTexture("missing/nothing.png");
    EXPECT_EQ(missing->getSize(), sf::Vector2u(0, 0));
    EXPECT_EQ(registry->getTexture("missing/nothing.png"), missing);
    EXPECT_EQ(registry->getTexture("missing/nothing.png", sf::IntRect(0, 0, 4, 4)), missing);
    EXPECT_EQ(missing->getSize(), sf::Vector2u(0, 0));
    EXPECT_EQ(log.lines(), std::vector<std::string>{path});

    // A cut nobody registered is taken for a file name: logged and empty. The icon sheets have
    // no highlight cut.
    sf::Texture* noHighlight = registry->getTexture("mapscreen/button_crew_icon.png_HI");
    EXPECT_EQ(noHighlight->getSize(), sf::Vector2u(0, 0));
    EXPECT_EQ(log.count(Qor::getAssetFolder() + "mapscreen/button_crew_icon.png_HI"), 1);
}

TEST_F(TextureRegistry, TexturesAreNeverSmoothed)
{
    writeSheet("smooth/a.png", 8, 8);
    sf::Texture* texture = registry->getTexture("smooth/a.png");
    EXPECT_FALSE(texture->isSmooth());
    texture->setSmooth(true); // whoever did this, the next request switches it off again
    EXPECT_FALSE(registry->getTexture("smooth/a.png")->isSmooth());
    EXPECT_FALSE(registry->getTextureFromBlob("smooth/blob", pngBytes(2, 2, sf::Color::Red))->isSmooth());
}

TEST_F(TextureRegistry, SetRepeatedActsOnlyOnRegisteredKeys)
{
    LogCapture log;
    registry->setRepeated("repeat/later.png", true);
    EXPECT_EQ(log.lines(), std::vector<std::string>{"Could not set repeated. Texture repeat/later.png does not exist."});
    EXPECT_EQ(registry->textures.count("repeat/later.png"), 0u) << "the key is not created";

    writeSheet("repeat/later.png", 4, 4);
    sf::Texture* later = registry->getTexture("repeat/later.png");
    EXPECT_EQ(later->getSize(), sf::Vector2u(4, 4));
    EXPECT_FALSE(later->isRepeated());

    // The credits starfield is in the start-up table, so the credits screen's call finds it.
    registry->setRepeated("credits/starfield.png", true);
    EXPECT_TRUE(registry->getTexture("credits/starfield.png")->isRepeated());
    registry->setRepeated("credits/starfield.png", false);
    EXPECT_FALSE(registry->getTexture("credits/starfield.png")->isRepeated());
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(TextureRegistry, BlobsReplaceTheTextureInPlace)
{
    LogCapture log;
    sf::Texture* portrait = registry->getTextureFromBlob("imageBinary:Ada Vance", pngBytes(4, 4, sf::Color::Red));
    EXPECT_EQ(portrait->getSize(), sf::Vector2u(4, 4));
    EXPECT_EQ(portrait->copyToImage().getPixel(1, 1), sf::Color::Red);

    // A second image under the same key lands in the same object.
    EXPECT_EQ(registry->getTextureFromBlob("imageBinary:Ada Vance", pngBytes(8, 2, sf::Color::Blue)), portrait);
    EXPECT_EQ(portrait->getSize(), sf::Vector2u(8, 2));
    EXPECT_EQ(portrait->copyToImage().getPixel(7, 1), sf::Color::Blue);

    // Bytes that are no image leave what was there, silently.
    EXPECT_EQ(registry->getTextureFromBlob("imageBinary:Ada Vance", "not an image"), portrait);
    EXPECT_EQ(portrait->getSize(), sf::Vector2u(8, 2));
    sf::Texture* broken = registry->getTextureFromBlob("imageBinary:Nobody", "");
    EXPECT_EQ(broken->getSize(), sf::Vector2u(0, 0));
    EXPECT_EQ(registry->textures.count("imageBinary:Nobody"), 1u);

    // A blob under a file's key replaces the file's picture for every holder of the pointer.
    writeSheet("mementos/images/compass.png", 16, 16);
    sf::Texture* fromFile = registry->getTexture("compass.png", "mementos/images/compass.png");
    EXPECT_EQ(registry->getTextureFromBlob("compass.png", pngBytes(3, 5, sf::Color::Green)), fromFile);
    EXPECT_EQ(fromFile->getSize(), sf::Vector2u(3, 5));
    EXPECT_EQ(registry->getTexture("compass.png")->getSize(), sf::Vector2u(3, 5));
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(TextureRegistry, AddressesSurviveManyInserts)
{
    writeSheet("stable/base.png", 12, 12);
    sf::Texture* base = registry->getTexture("stable/base.png");
    std::vector<std::pair<std::string, sf::Texture*>> kept = {{"stable/base.png", base}};
    for (const StartupTexture& row : startupTextureTable()) {
        kept.emplace_back(std::string(row.key), registry->getTexture(std::string(row.key)));
    }
    const std::size_t bucketsBefore = registry->textures.bucket_count();

    std::streambuf* sfmlErrors = sf::err().rdbuf(nullptr); // 10,000 "failed to load" messages
    std::set<sf::Texture*> inserted;
    for (int i = 0; i < 10000; ++i) {
        inserted.insert(registry->getTexture("stable/missing_" + std::to_string(i) + ".png"));
    }
    sf::err().rdbuf(sfmlErrors);

    EXPECT_EQ(inserted.size(), 10000u) << "every key has an object of its own";
    EXPECT_GT(registry->textures.bucket_count(), bucketsBefore) << "the map grew through rehashes";
    for (const auto& [key, pointer] : kept) {
        EXPECT_EQ(registry->getTexture(key), pointer) << key;
        EXPECT_EQ(&registry->textures.at(key), pointer) << key;
    }
    EXPECT_EQ(base->getSize(), sf::Vector2u(12, 12));
    EXPECT_EQ(base->copyToImage().getPixel(5, 1), kTopCell);
}

} // namespace
