// Checks the built asset folder against tests/fixtures/asset-manifest.txt: every file the game reads
// exists under its exact name, images are large enough for their cuts, music is long enough, and the
// listed folders hold only what the game should find there.
#include <SFML/Audio/InputSoundFile.hpp>
#include <SFML/Graphics/Image.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Relative to the working directory, like every asset path here.
const fs::path assetRoot = "assets";

// One usable manifest line: its 1-based number in the file, its first word as kind and the
// remaining words as fields.
struct ManifestLine {
    int number = 0;
    std::string kind;
    std::vector<std::string> fields;
};

// malformed holds a readable message per rejected line, or one message if the file would not open.
struct Manifest {
    std::vector<ManifestLine> lines;
    std::vector<std::string> malformed;
};

// Field counts per kind: minimum and maximum number of fields after the kind (-1: no maximum).
const std::map<std::string, std::pair<int, int>> arity{
    {"image", {3, 4}}, {"sound", {1, 1}},  {"music", {2, 2}},  {"font", {1, 1}},  {"file", {1, 1}},
    {"same-size", {2, -1}}, {"count", {3, 3}}, {"tracks", {3, -1}}, {"longer", {2, 2}}, {"only", {2, 2}},
};

// Reads the manifest line by line: text from the first # onward is dropped, blank lines are
// skipped, and a line whose kind is unknown or whose field count falls outside its range is
// recorded as malformed instead of kept. For example a music line with one field, where two are
// needed, becomes malformed.
Manifest readManifest(const fs::path& path)
{
    Manifest manifest;
    std::ifstream in(path);
    if (!in) {
        manifest.malformed.push_back("cannot open " + path.string());
        return manifest;
    }
    std::string text;
    int number = 0;
    while (std::getline(in, text)) {
        ++number;
        // find returns npos when there is no #, and substr then keeps the whole line.
        const std::string content = text.substr(0, text.find('#'));
        std::istringstream words(content);
        ManifestLine line;
        line.number = number;
        // A line with no words once its comment is removed still counts toward numbering but is
        // not stored.
        if (!(words >> line.kind)) {
            continue;
        }
        for (std::string word; words >> word;) {
            line.fields.push_back(word);
        }
        const auto rule = arity.find(line.kind);
        const int count = static_cast<int>(line.fields.size());
        // A maximum of -1 skips the upper bound, so same-size and tracks accept any number of
        // fields above their minimum.
        if (rule == arity.end() || count < rule->second.first || (rule->second.second >= 0 && count > rule->second.second)) {
            manifest.malformed.push_back("line " + std::to_string(number) + ": " + text);
            continue;
        }
        manifest.lines.push_back(std::move(line));
    }
    return manifest;
}

const Manifest& manifest()
{
    // Read once on first use and shared by every test; a later change to the file in the same run
    // is not seen.
    static const Manifest loaded = readManifest(fs::path(FARWATCH_SOURCE_DIR) / "tests/fixtures/asset-manifest.txt");
    return loaded;
}

// The pointers refer into the static manifest, so they stay valid for the whole run.
std::vector<const ManifestLine*> linesOf(std::initializer_list<const char*> kinds)
{
    std::vector<const ManifestLine*> out;
    for (const ManifestLine& line : manifest().lines) {
        if (std::find(kinds.begin(), kinds.end(), line.kind) != kinds.end()) {
            out.push_back(&line);
        }
    }
    return out;
}

// Puts each problem on its own indented line for the failure message.
std::string joined(const std::vector<std::string>& problems)
{
    std::string out;
    for (const std::string& p : problems) {
        out += "\n  " + p;
    }
    return out;
}

// Duration in seconds of a sound file, or a negative value when it cannot be read.
double secondsOf(const fs::path& file)
{
    sf::InputSoundFile sound;
    // A file that is missing and one SFML cannot decode both give -1.
    if (!sound.openFromFile(file.string())) {
        return -1.0;
    }
    return sound.getDuration().asSeconds();
}

// Regular files of a folder whose name contains `part` (the game's listings match by "contains").
std::vector<fs::path> filesIn(const fs::path& folder, const std::string& part)
{
    std::vector<fs::path> out;
    std::error_code error;
    // The error_code form means a missing folder yields an empty list instead of throwing.
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        if (entry.is_regular_file() && entry.path().filename().string().find(part) != std::string::npos) {
            out.push_back(entry.path());
        }
    }
    // Sorted so failure messages list files in a stable order.
    std::sort(out.begin(), out.end());
    return out;
}

class AssetManifest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Set-up stops each test on a malformed or empty manifest, or a missing asset folder,
        // before any file is checked.
        ASSERT_TRUE(manifest().malformed.empty()) << "malformed manifest lines:" << joined(manifest().malformed);
        ASSERT_FALSE(manifest().lines.empty()) << "the manifest lists nothing";
        ASSERT_TRUE(fs::is_directory(assetRoot)) << "no asset folder in " << fs::current_path();
    }
};

TEST_F(AssetManifest, EveryListedFileExistsUnderItsExactName)
{
    std::vector<std::string> missing;
    for (const ManifestLine* line : linesOf({"image", "sound", "music", "font", "file"})) {
        const fs::path file = assetRoot / line->fields[0];
        std::error_code error;
        // file_size is only reached for a regular file; a zero-byte file counts as missing.
        if (!fs::is_regular_file(file, error) || fs::file_size(file, error) == 0) {
            missing.push_back(line->fields[0]);
        }
    }
    EXPECT_TRUE(missing.empty()) << missing.size() << " listed files are missing or empty:" << joined(missing);
}

TEST_F(AssetManifest, ImagesAreLargeEnoughForTheirCutsAndPlacement)
{
    std::vector<std::string> problems;
    for (const ManifestLine* line : linesOf({"image"})) {
        const fs::path file = assetRoot / line->fields[0];
        if (!fs::exists(file)) {
            continue; // reported by the existence test
        }
        sf::Image image;
        if (!image.loadFromFile(file.string())) {
            problems.push_back(line->fields[0] + ": not a readable image");
            continue;
        }
        // stoul throws on a non-numeric field, which gtest reports as an exception in this test.
        const unsigned minW = static_cast<unsigned>(std::stoul(line->fields[1]));
        const unsigned minH = static_cast<unsigned>(std::stoul(line->fields[2]));
        const std::string rule = line->fields.size() > 3 ? line->fields[3] : "";
        const sf::Vector2u size = image.getSize();
        // Only exact-size makes the width exact, while any rule at all makes the height exact.
        // With fields 64 32 exact-size, a 64 x 32 image passes and 65 x 32 fails; with no rule, 65
        // x 40 passes.
        const bool wideEnough = rule == "exact-size" ? size.x == minW : size.x >= minW;
        const bool tallEnough = rule.empty() ? size.y >= minH : size.y == minH;
        if (!wideEnough || !tallEnough) {
            problems.push_back(line->fields[0] + " is " + std::to_string(size.x) + " x " + std::to_string(size.y) + ", needs " +
                               (rule.empty() ? "at least " : rule + " ") + line->fields[1] + " x " + line->fields[2]);
        }
    }
    EXPECT_TRUE(problems.empty()) << joined(problems);
}

TEST_F(AssetManifest, ImagesThatShareASizeDo)
{
    std::vector<std::string> problems;
    for (const ManifestLine* line : linesOf({"same-size"})) {
        std::map<std::pair<unsigned, unsigned>, std::vector<std::string>> bySize;
        for (const std::string& path : line->fields) {
            sf::Image image;
            // Missing or unreadable images are left out of the grouping; the other tests report
            // them.
            if (fs::exists(assetRoot / path) && image.loadFromFile((assetRoot / path).string())) {
                bySize[{image.getSize().x, image.getSize().y}].push_back(path);
            }
        }
        // One group means all readable images share a size; the message names each size with its
        // first file and how many more share it, such as 64x64 (a.png and 2 more).
        if (bySize.size() > 1) {
            std::ostringstream sizes;
            for (const auto& [size, files] : bySize) {
                sizes << " " << size.first << "x" << size.second << " (" << files.front();
                if (files.size() > 1) {
                    sizes << " and " << files.size() - 1 << " more";
                }
                sizes << ")";
            }
            problems.push_back("line " + std::to_string(line->number) + " mixes sizes:" + sizes.str());
        }
    }
    EXPECT_TRUE(problems.empty()) << joined(problems);
}

TEST_F(AssetManifest, SoundsAndMusicAreReadableAndLongEnough)
{
    std::vector<std::string> problems;
    for (const ManifestLine* line : linesOf({"sound", "music"})) {
        const fs::path file = assetRoot / line->fields[0];
        if (!fs::exists(file)) {
            continue;
        }
        const double seconds = secondsOf(file);
        if (seconds < 0.0) {
            problems.push_back(line->fields[0] + ": not a readable sound file");
        } else if (line->kind == "music" && !(seconds > std::stod(line->fields[1]))) {
            problems.push_back(line->fields[0] + " lasts " + std::to_string(seconds) + " s, must be longer than " +
                               line->fields[1] + " s");
        }
    }
    EXPECT_TRUE(problems.empty()) << joined(problems);
}

TEST_F(AssetManifest, FolderRulesHold)
{
    std::vector<std::string> problems;
    for (const ManifestLine* line : linesOf({"count", "tracks", "longer", "only"})) {
        const fs::path folder = assetRoot / line->fields[0];
        const std::string where = line->fields[0] + " (line " + std::to_string(line->number) + ")";
        if (line->kind == "count") {
            // count: field 1 is a name part, field 2 the least number of files whose names contain
            // it.
            const auto found = filesIn(folder, line->fields[1]).size();
            if (found < std::stoul(line->fields[2])) {
                problems.push_back(where + ": " + std::to_string(found) + " files contain \"" + line->fields[1] +
                                   "\", needs " + line->fields[2]);
            }
        } else if (line->kind == "tracks") {
            // tracks: field 1 is the least number of tracks, field 2 the least seconds each, and
            // any further fields name tracks that never count.
            const std::vector<std::string> excluded(line->fields.begin() + 3, line->fields.end());
            std::size_t longEnough = 0;
            for (const fs::path& track : filesIn(folder, ".ogg")) {
                const std::string name = track.filename().string();
                if (std::find(excluded.begin(), excluded.end(), name) == excluded.end() &&
                    secondsOf(track) >= std::stod(line->fields[2])) {
                    ++longEnough;
                }
            }
            if (longEnough < std::stoul(line->fields[1])) {
                problems.push_back(where + ": " + std::to_string(longEnough) + " tracks of at least " + line->fields[2] +
                                   " s, needs " + line->fields[1]);
            }
        } else if (line->kind == "longer") {
            for (const fs::path& track : filesIn(folder, ".ogg")) {
                const double seconds = secondsOf(track);
                // longer: every .ogg in the folder must last strictly longer than field 1; an
                // unreadable one reads -1 and fails.
                if (!(seconds > std::stod(line->fields[1]))) {
                    problems.push_back(where + ": " + track.filename().string() + " lasts " + std::to_string(seconds) +
                                       " s, must be longer than " + line->fields[1] + " s");
                }
            }
        } else if (line->kind == "only") {
            // An empty part matches every regular file in the folder.
            for (const fs::path& file : filesIn(folder, "")) {
                const std::string name = file.filename().string();
                const std::string& ext = line->fields[1];
                // The name must be longer than the extension, end with it and hold exactly one
                // dot: with .png, a.png passes while .png and a.b.png fail.
                const bool endsRight = name.size() > ext.size() && name.compare(name.size() - ext.size(), ext.size(), ext) == 0;
                if (!endsRight || std::count(name.begin(), name.end(), '.') != 1) {
                    problems.push_back(where + ": " + name + " does not belong here (only <name>" + ext + ")");
                }
            }
        }
    }
    EXPECT_TRUE(problems.empty()) << joined(problems);
}

} // namespace
