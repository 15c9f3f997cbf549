/*
 * Builds one overview image of every picture under the asset folder. The files are collected and
 * sorted, then laid out in a ten-column grid of fixed cells. Each picture is scaled into the top
 * of its cell over a checkerboard, with its wrapped path and pixel size printed below. The sheet
 * is saved beside the folder, not inside it, so a later run does not list the previous sheet.
 */
#include "images/ContactSheet.h"

#include "common/PixelFont.h"

#include <SFML/Graphics/Image.hpp>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

namespace {
// These are the cell width and the picture area's height in pixels; the caption area below is
// sized from the font's line height at run time.
constexpr int cellWidth = 192;
constexpr int pictureHeight = 132;
constexpr int captionLines = 3;
constexpr int columns = 10;
constexpr int margin = 6;

bool isPicture(const std::filesystem::path& file)
{
    const std::string ext = file.extension().string();
    return ext == ".png" || ext == ".jpg" || ext == ".jpeg";
}

// Paths stay relative to assetDir and are sorted in '/'-separated form, so the order is the same
// on every platform. A missing folder throws from the directory iterator.
std::vector<std::filesystem::path> picturesUnder(const std::filesystem::path& assetDir)
{
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(assetDir)) {
        if (entry.is_regular_file() && isPicture(entry.path())) {
            found.push_back(entry.path().lexically_relative(assetDir));
        }
    }
    std::sort(found.begin(), found.end(),
              [](const auto& a, const auto& b) { return a.generic_string() < b.generic_string(); });
    return found;
}

// A dark checkerboard, so transparent parts of an image stay visible.
sf::Color backing(int x, int y)
{
    return ((x / 4 + y / 4) % 2) ? sf::Color(34, 34, 40) : sf::Color(24, 24, 30);
}

void blendOnto(sf::Image& sheet, int x, int y, sf::Color c)
{
    // Blends c over the sheet using c's alpha alone and writes an opaque pixel; the sheet's own
    // alpha is ignored.
    const sf::Color under = sheet.getPixel(static_cast<unsigned>(x), static_cast<unsigned>(y));
    auto mix = [&](sf::Uint8 s, sf::Uint8 d) { return static_cast<sf::Uint8>((s * c.a + d * (255 - c.a)) / 255); };
    sheet.setPixel(static_cast<unsigned>(x), static_cast<unsigned>(y), sf::Color(mix(c.r, under.r), mix(c.g, under.g), mix(c.b, under.b)));
}

void placePicture(sf::Image& sheet, const sf::Image& picture, int cellX, int cellY)
{
    const auto size = picture.getSize();
    if (size.x == 0 || size.y == 0) {
        return;
    }
    // Fits the picture into 180 × 126 pixels, enlarging only by a whole factor of at most 3. A 32
    // × 32 sprite fits 3.9 times and is drawn at 96 × 96; 1280 × 720 shrinks by 0.14 to 180 × 101.
    double scale = std::min(static_cast<double>(cellWidth - 2 * margin) / size.x,
                            static_cast<double>(pictureHeight - margin) / size.y);
    scale = scale >= 1.0 ? std::min(3.0, std::floor(scale)) : scale;
    const int w = std::max(1, static_cast<int>(size.x * scale));
    const int h = std::max(1, static_cast<int>(size.y * scale));
    const int left = cellX + (cellWidth - w) / 2;
    const int top = cellY + margin + (pictureHeight - margin - h) / 2;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            blendOnto(sheet, left + x, top + y, backing(x, y));
            const auto sx = std::min(size.x - 1, static_cast<unsigned>(x / scale));
            const auto sy = std::min(size.y - 1, static_cast<unsigned>(y / scale));
            blendOnto(sheet, left + x, top + y, picture.getPixel(sx, sy));
        }
    }
}

// Splits a path into lines that fit the cell, breaking after '/' or '_' where possible.
std::vector<std::string> captionOf(const std::string& path, const sf::Vector2u& size, const PixelFont& font)
{
    std::vector<std::string> lines;
    std::string rest = path;
    // At most two measured lines are split off, and any rest becomes one further line even if it
    // is too wide. The size line follows, for at most four lines, which matches captionHeight.
    while (!rest.empty() && static_cast<int>(lines.size()) < captionLines - 1) {
        std::size_t take = rest.size();
        // Drops characters until the prefix fits the cell's inner width, keeping at least one so
        // the loop always advances.
        while (take > 1 && font.width(rest.substr(0, take)) > cellWidth - 2 * margin) {
            --take;
        }
        if (take < rest.size()) {
            const std::size_t cut = rest.find_last_of("/_", take - 1);
            // Breaks after the last '/' or '_' only when it lies past half the fitted length, so a
            // break never leaves a line under half that length.
            if (cut != std::string::npos && cut > take / 2) {
                take = cut + 1;
            }
        }
        lines.push_back(rest.substr(0, take));
        rest.erase(0, take);
    }
    if (!rest.empty()) {
        lines.push_back(rest);
    }
    lines.push_back(std::to_string(size.x) + " x " + std::to_string(size.y));
    return lines;
}
} // namespace

std::filesystem::path contactSheetPath(const std::filesystem::path& assetDir)
{
    std::filesystem::path folder = std::filesystem::absolute(assetDir).lexically_normal();
    if (folder.filename().empty()) {
        folder = folder.parent_path();
    }
    return folder.parent_path() / "contact-sheet.png";
}

void writeContactSheet(const std::filesystem::path& assetDir)
{
    const std::vector<std::filesystem::path> pictures = picturesUnder(assetDir);
    const PixelFont font(PixelFont::Face::Ui, 9);
    // Leaves room for four caption lines plus a margin. The 9-pixel interface face uses the
    // hand-drawn alphabet with an 11-pixel line, giving 50 pixels and cells 182 high.
    const int captionHeight = (captionLines + 1) * font.lineHeight() + margin;
    const int cellHeight = pictureHeight + captionHeight;
    // Rounds the row count up, keeping at least one row so an empty folder still yields a valid
    // image.
    const int rows = std::max(1, static_cast<int>((pictures.size() + columns - 1) / columns));
    sf::Image sheet;
    sheet.create(static_cast<unsigned>(columns * cellWidth), static_cast<unsigned>(rows * cellHeight), sf::Color(12, 12, 16));
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const int cellX = static_cast<int>(i % columns) * cellWidth;
        const int cellY = static_cast<int>(i / columns) * cellHeight;
        for (int x = cellX; x < cellX + cellWidth; ++x) {
            sheet.setPixel(static_cast<unsigned>(x), static_cast<unsigned>(cellY), sf::Color(48, 48, 60));
        }
        sf::Image picture;
        const std::string name = pictures[i].generic_string();
        const bool loaded = picture.loadFromFile((assetDir / pictures[i]).string());
        if (loaded) {
            placePicture(sheet, picture, cellX, cellY);
        }
        int y = cellY + pictureHeight + 2;
        const auto lines = captionOf(name, loaded ? picture.getSize() : sf::Vector2u(0, 0), font);
        for (std::size_t k = 0; k < lines.size(); ++k) {
            const bool sizeLine = k + 1 == lines.size();
            // A picture that fails to load keeps its path lines but shows UNREADABLE in place of
            // its size.
            font.draw(sheet, cellX + margin, y, loaded || !sizeLine ? lines[k] : "UNREADABLE",
                      sizeLine ? sf::Color(150, 150, 170) : sf::Color(200, 230, 200));
            y += font.lineHeight();
        }
    }
    const std::filesystem::path target = contactSheetPath(assetDir);
    if (!sheet.saveToFile(target.string())) {
        throw std::runtime_error("could not write " + target.string());
    }
}
