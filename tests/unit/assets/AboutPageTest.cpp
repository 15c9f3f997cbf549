// The about page is what a player reads before anything else: every file it names must ship, every
// command-line option it names must be one the game reads, and every font that ships needs its
// licence text beside the asset folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// Reads a whole file into a string; a missing file gives an empty string rather than an error,
// which SetUp turns into a failure.
std::string readAll(const fs::path& path)
{
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Collects the first capture group of every match, so repeats in the text appear once.
std::set<std::string> matches(const std::string& text, const std::regex& pattern)
{
    std::set<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern); it != std::sregex_iterator(); ++it) {
        found.insert((*it)[1].str());
    }
    return found;
}

// The flags the game's code tests, read from its sources.
std::set<std::string> flagsTheGameReads()
{
    // Matches only literal flags made of lowercase letters and dashes passed directly to
    // containsArgFlag; a flag built any other way is not found.
    const std::regex flagTest(R"re(containsArgFlag\("(--[a-z-]+)"\))re");
    std::set<std::string> flags;
    // FARWATCH_SOURCE_DIR is a build definition; every regular file under its src folder is
    // scanned, whatever its extension.
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(FARWATCH_SOURCE_DIR) / "src")) {
        if (entry.is_regular_file()) {
            const std::set<std::string> found = matches(readAll(entry.path()), flagTest);
            flags.insert(found.begin(), found.end());
        }
    }
    return flags;
}

class AboutPage : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The path is relative to the working directory, so the test must run from the build
        // folder that holds the copied assets.
        page = readAll(fs::path("assets") / "about" / "index.html");
        ASSERT_FALSE(page.empty()) << "assets/about/index.html is missing from the build folder";
    }
    std::string page;
};

} // namespace

TEST_F(AboutPage, NamesOnlyAssetFilesThatShip)
{
    // Only names inside code tags under fonts, sounds or about are taken, and each is looked up
    // below the assets folder.
    const std::set<std::string> named = matches(page, std::regex(R"(<code>((fonts|sounds|about)/[^<]+)</code>)"));
    ASSERT_FALSE(named.empty());
    for (const std::string& file : named) {
        EXPECT_TRUE(fs::is_regular_file(fs::path("assets") / file)) << "the about page names " << file;
    }
}

TEST_F(AboutPage, NamesOnlyLicenceTextsThatShip)
{
    // Licence names are bare lowercase .txt names and are looked up in the licenses folder beside
    // assets.
    const std::set<std::string> named = matches(page, std::regex(R"(<code>([a-z0-9-]+\.txt)</code>)"));
    ASSERT_FALSE(named.empty());
    for (const std::string& file : named) {
        EXPECT_TRUE(fs::is_regular_file(fs::path("licenses") / file)) << "the about page names licenses/" << file;
    }
}

TEST_F(AboutPage, NamesOnlyCommandLineOptionsTheGameReads)
{
    const std::set<std::string> known = flagsTheGameReads();
    // If the scan found nothing, every documented flag would fail for the wrong reason; this stops
    // early with the real cause.
    ASSERT_TRUE(known.count("--windowed")) << "the flag scan found nothing";
    const std::set<std::string> named = matches(page, std::regex(R"(<code>(--[a-z-]+)</code>)"));
    for (const std::string& flag : named) {
        EXPECT_TRUE(known.count(flag)) << "the about page documents " << flag << ", which the game does not read";
    }
}

TEST(ShippedLicences, EveryBundledFontHasItsFullLicenceText)
{
    // The fonts folder holds copies under the game's own names; each maps to its package's text.
    const std::map<std::string, std::string> licenceOf{
        {"monofur.ttf", "monofur.txt"},
        {"gtfo.ttf", "bebas-neue.txt"},
        {"hack.ttf", "hack.txt"},
        {"inconsolata.ttf", "inconsolata.txt"},
    };
    int fonts = 0;
    for (const auto& entry : fs::directory_iterator(fs::path("assets") / "fonts")) {
        ++fonts;
        const std::string name = entry.path().filename().string();
        const auto found = licenceOf.find(name);
        // Any file in the fonts folder without a map entry stops the test.
        ASSERT_NE(found, licenceOf.end()) << "no licence is known for the bundled font " << name;
        const std::string text = readAll(fs::path("licenses") / found->second);
        EXPECT_NE(text.find("Copyright"), std::string::npos) << found->second << " lacks its copyright statement";
        EXPECT_GT(text.size(), 1000u) << found->second << " is not a full licence text";
    }
    // Every counted file has its own map entry, so equal counts mean every mapped font was found.
    EXPECT_EQ(fonts, static_cast<int>(licenceOf.size()));
}
