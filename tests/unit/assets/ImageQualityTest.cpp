// Quality rules for the generated pictures in the build's asset folder: no accidental duplicates,
// no flat placeholders, planets that read as different places, and map tiles that join seamlessly.
#include <SFML/Graphics/Image.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {
namespace fs = std::filesystem;

const fs::path AssetRoot = "assets";

bool isImage(const fs::path& p)
{
    const std::string ext = p.extension().string();
    return ext == ".png" || ext == ".jpg" || ext == ".jpeg";
}

// Every picture of the asset folder, relative to it, in byte order.
std::vector<std::string> imageFiles(const fs::path& folder = AssetRoot)
{
    std::vector<std::string> files;
    if (!fs::is_directory(folder)) {
        return files;
    }
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && isImage(entry.path())) {
            files.push_back(fs::relative(entry.path(), AssetRoot).generic_string());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::string readBytes(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

sf::Image loadImage(const std::string& relative)
{
    sf::Image image;
    if (!image.loadFromFile((AssetRoot / relative).string())) {
        ADD_FAILURE() << "cannot decode " << relative;
    }
    return image;
}

std::string joinLines(const std::vector<std::string>& lines)
{
    std::ostringstream out;
    for (const std::string& line : lines) {
        out << "\n  " << line;
    }
    return out.str();
}

// Files that show the same thing on purpose and may therefore be byte-identical. Keep this short:
// every entry is a pair of paths, and a group of equal files passes only when all its pairs are here.
const std::set<std::pair<std::string, std::string>> IdenticalOnPurpose = {};

// Colour over black, as the picture shows on the dark screens (transparent counts as black).
struct ImageRgb {
    double r, g, b;
};

ImageRgb over_black(const sf::Color& c)
{
    const double a = c.a / 255.0;
    return {c.r * a, c.g * a, c.b * a};
}

double distance(const ImageRgb& x, const ImageRgb& y)
{
    return std::sqrt((x.r - y.r) * (x.r - y.r) + (x.g - y.g) * (x.g - y.g) + (x.b - y.b) * (x.b - y.b));
}

// A picture reduced to a fixed grid of averaged cells, so pictures of different sizes can be compared.
std::vector<ImageRgb> thumbnail(const sf::Image& image, int cells)
{
    std::vector<ImageRgb> grid(static_cast<size_t>(cells * cells), ImageRgb{0, 0, 0});
    std::vector<int> counts(grid.size(), 0);
    const auto size = image.getSize();
    for (unsigned y = 0; y < size.y; ++y) {
        for (unsigned x = 0; x < size.x; ++x) {
            const size_t cell = static_cast<size_t>(static_cast<int>(y * cells / size.y) * cells +
                                                    static_cast<int>(x * cells / size.x));
            const ImageRgb c = over_black(image.getPixel(x, y));
            grid[cell].r += c.r;
            grid[cell].g += c.g;
            grid[cell].b += c.b;
            ++counts[cell];
        }
    }
    for (size_t i = 0; i < grid.size(); ++i) {
        if (counts[i] > 0) {
            grid[i] = {grid[i].r / counts[i], grid[i].g / counts[i], grid[i].b / counts[i]};
        }
    }
    return grid;
}

double meanDistance(const std::vector<ImageRgb>& a, const std::vector<ImageRgb>& b)
{
    double sum = 0.0;
    for (size_t i = 0; i < a.size(); ++i) {
        sum += distance(a[i], b[i]);
    }
    return sum / static_cast<double>(a.size());
}

double pixelDifference(const sf::Image& image, unsigned x0, unsigned y0, unsigned x1, unsigned y1)
{
    return distance(over_black(image.getPixel(x0, y0)), over_black(image.getPixel(x1, y1)));
}
} // namespace

TEST(ImageQuality, AssetFolderHoldsPictures)
{
    ASSERT_TRUE(fs::is_directory(AssetRoot)) << "no asset folder under " << fs::absolute(AssetRoot);
    EXPECT_GT(imageFiles().size(), 100u);
}

TEST(ImageQuality, NoTwoPicturesAreByteIdentical)
{
    std::map<std::string, std::vector<std::string>> byContent;
    for (const std::string& file : imageFiles()) {
        byContent[readBytes(AssetRoot / file)].push_back(file);
    }
    std::vector<std::string> offenders;
    for (const auto& [bytes, files] : byContent) {
        if (files.size() < 2) {
            continue;
        }
        bool allowed = true;
        for (size_t i = 1; i < files.size(); ++i) {
            allowed = allowed && IdenticalOnPurpose.count({files[0], files[i]}) > 0;
        }
        if (!allowed) {
            std::string group = files[0];
            for (size_t i = 1; i < files.size(); ++i) {
                group += " = " + files[i];
            }
            offenders.push_back(group);
        }
    }
    EXPECT_TRUE(offenders.empty()) << offenders.size() << " groups of identical pictures:" << joinLines(offenders);
}

// "Larger than 16 × 16" means more than 16 pixels in both directions: thin strips and tiny lights are exempt.
TEST(ImageQuality, EveryPictureLargerThanSixteenSquareUsesAtLeastEightColours)
{
    std::vector<std::string> offenders;
    for (const std::string& file : imageFiles()) {
        const sf::Image image = loadImage(file);
        const auto size = image.getSize();
        if (size.x <= 16 || size.y <= 16) {
            continue;
        }
        std::set<std::uint32_t> colours;
        const sf::Uint8* px = image.getPixelsPtr();
        for (size_t i = 0; i < static_cast<size_t>(size.x) * size.y && colours.size() < 8; ++i) {
            const sf::Uint8* p = px + 4 * i;
            // Every fully transparent pixel is the same colour, whatever its hidden RGB.
            const std::uint32_t key = p[3] == 0 ? 0u
                                                : (static_cast<std::uint32_t>(p[0]) << 24 | static_cast<std::uint32_t>(p[1]) << 16 |
                                                   static_cast<std::uint32_t>(p[2]) << 8 | p[3]);
            colours.insert(key);
        }
        if (colours.size() < 8) {
            offenders.push_back(file + " (" + std::to_string(colours.size()) + " colours, " + std::to_string(size.x) +
                                " x " + std::to_string(size.y) + ")");
        }
    }
    EXPECT_TRUE(offenders.empty()) << offenders.size() << " flat pictures:" << joinLines(offenders);
}

// Two planets whose reduced pictures differ by less than this (mean RGB distance of 16 × 16 cells,
// 0 to 441) would read as the same place on the map.
constexpr double MinimumPlanetDistance = 12.0;

TEST(ImageQuality, PlanetPicturesDifferClearlyFromEachOther)
{
    const fs::path folder = AssetRoot / "mapscreen" / "planets";
    const std::vector<std::string> planets = imageFiles(folder);
    ASSERT_GE(planets.size(), 12u) << "fewer than twelve planet and station pictures";
    std::vector<std::vector<ImageRgb>> thumbs;
    for (const std::string& file : planets) {
        thumbs.push_back(thumbnail(loadImage(file), 16));
    }
    std::vector<std::string> offenders;
    for (size_t i = 0; i < planets.size(); ++i) {
        for (size_t j = i + 1; j < planets.size(); ++j) {
            const double d = meanDistance(thumbs[i], thumbs[j]);
            if (d < MinimumPlanetDistance) {
                offenders.push_back(planets[i] + " ~ " + planets[j] + " (distance " + std::to_string(d) + ")");
            }
        }
    }
    EXPECT_TRUE(offenders.empty()) << offenders.size() << " pairs of planets look alike:" << joinLines(offenders);
}

// The map lays random cells side by side, so every cell's right edge must join every cell's left edge
// (and bottom to top) as smoothly as neighbouring pixels inside a cell join each other.
TEST(ImageQuality, SpaceTilesJoinWithoutSeams)
{
    const sf::Image sheet = loadImage("mapscreen/space_tiles.png");
    ASSERT_GE(sheet.getSize().x, 512u);
    ASSERT_GE(sheet.getSize().y, 512u);
    constexpr unsigned Cell = 128;

    double insideSum = 0.0;
    long insideCount = 0;
    for (unsigned y = 0; y < 512; ++y) {
        for (unsigned x = 0; x < 512; ++x) {
            if (x % Cell != Cell - 1) {
                insideSum += pixelDifference(sheet, x, y, x + 1, y);
                ++insideCount;
            }
            if (y % Cell != Cell - 1) {
                insideSum += pixelDifference(sheet, x, y, x, y + 1);
                ++insideCount;
            }
        }
    }
    const double inside = insideSum / static_cast<double>(insideCount);

    std::vector<std::string> offenders;
    for (unsigned a = 0; a < 16; ++a) {
        for (unsigned b = 0; b < 16; ++b) {
            const unsigned ax = (a % 4) * Cell;
            const unsigned ay = (a / 4) * Cell;
            const unsigned bx = (b % 4) * Cell;
            const unsigned by = (b / 4) * Cell;
            double across = 0.0; // cell a on the left of cell b
            double down = 0.0;   // cell a above cell b
            for (unsigned k = 0; k < Cell; ++k) {
                across += pixelDifference(sheet, ax + Cell - 1, ay + k, bx, by + k);
                down += pixelDifference(sheet, ax + k, ay + Cell - 1, bx + k, by);
            }
            across /= Cell;
            down /= Cell;
            for (const auto& [name, value] : {std::pair<const char*, double>{"beside", across}, {"above", down}}) {
                if (value > inside * 1.5 + 1.0) {
                    offenders.push_back("cell " + std::to_string(a) + " " + name + " cell " + std::to_string(b) +
                                        ": edge difference " + std::to_string(value) + " vs " + std::to_string(inside) +
                                        " inside");
                }
            }
        }
    }
    EXPECT_TRUE(offenders.empty()) << offenders.size() << " visible seams:" << joinLines(offenders);
}
