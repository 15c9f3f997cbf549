// The resolution list and what a saved window size becomes on a given monitor.
#include "support/SettingsFakes.h"

#include "settings/ResolutionRules.h"
#include "settings/SettingsStore.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Entries = std::vector<std::string>;

// buildList drops repeated sizes and keeps the order in which the system first reports them.
// defaultIndex is the position of 1280 x 720 in that list. When the system does not report that
// size, it is appended last, so the list is never empty.
TEST(ResolutionList, OneEntryPerSizeInTheSystemsOrderWithTheDefaultAppendedWhenAbsent)
{
    // 1280 x 720 is already reported, so nothing is appended. It sits second after duplicates
    // collapse, giving defaultIndex 1.
    const auto withDefault = ResolutionRules::buildList({{1920, 1080}, {1920, 1080}, {1280, 720}, {1280, 720}, {800, 600}});
    EXPECT_EQ(withDefault.entries, (Entries{"1920 x 1080", "1280 x 720", "800 x 600"}));
    EXPECT_EQ(withDefault.defaultIndex, 1);

    // A system that reports a single size twice gets one entry for it. The default is then
    // appended after it, so defaultIndex points at the last entry.
    const auto xvfb = ResolutionRules::buildList({{1280, 1024}, {1280, 1024}});
    EXPECT_EQ(xvfb.entries, (Entries{"1280 x 1024", "1280 x 720"}));
    EXPECT_EQ(xvfb.defaultIndex, 1);

    const auto none = ResolutionRules::buildList({});
    EXPECT_EQ(none.entries, (Entries{"1280 x 720"})) << "never empty";
    EXPECT_EQ(none.defaultIndex, 0);
}

TEST(ResolutionList, EntriesReadBackAsSizes)
{
    // Entries are written as width, " x ", height. Parsing accepts the x with or without
    // surrounding spaces and gives an empty optional when a number is missing or the text is not
    // numeric.
    EXPECT_EQ(ResolutionRules::entryFor({1366, 768}), "1366 x 768");
    EXPECT_EQ(ResolutionRules::parseEntry("1366 x 768"), (ScreenSize{1366, 768}));
    EXPECT_EQ(ResolutionRules::parseEntry("800x600"), (ScreenSize{800, 600}));
    EXPECT_FALSE(ResolutionRules::parseEntry("wide").has_value());
    EXPECT_FALSE(ResolutionRules::parseEntry("1280 x").has_value());
}

// `modes` is what the fake reports as listed sizes and `desktop` its desktop size.
// `alsoAcceptedFullscreen` holds sizes the fake accepts for fullscreen without listing them.
// `saved` and `savedFullscreen` go into the file. `expectedList` includes any entry the store
// appends, and `logsWindowedFallback` says whether the fallback line appears exactly once.
struct SavedSizeCase {
    const char* name;
    std::vector<ScreenSize> modes;
    ScreenSize desktop;
    std::vector<ScreenSize> alsoAcceptedFullscreen;
    ScreenSize saved;
    bool savedFullscreen;
    ScreenSize expected;
    bool expectedFullscreen;
    Entries expectedList;
    bool logsWindowedFallback;
};

// GoogleTest calls PrintTo for a parameter, so failures name the case instead of dumping the
// struct's bytes.
void PrintTo(const SavedSizeCase& c, std::ostream* out)
{
    *out << c.name;
}

class SavedResolution : public ::testing::TestWithParam<SavedSizeCase> {};

// The file holds only the three resolution keys. Every assertion runs right after construction, so
// the store must have read and settled the resolution by then.
TEST_P(SavedResolution, IsKeptOrReplaced)
{
    const SavedSizeCase& c = GetParam();
    TempFolder folder;
    folder.write("options.json", "{ \"Options\" : { \"ResolutionX\" : " + std::to_string(c.saved.width)
                                     + ", \"ResolutionY\" : " + std::to_string(c.saved.height)
                                     + ", \"Fullscreen\" : " + (c.savedFullscreen ? "true" : "false") + " } }");
    LogCapture log;
    SettingsStore store(std::make_unique<FakeVideoModes>(c.modes, c.desktop, c.alsoAcceptedFullscreen),
                        std::make_unique<FakeVolumes>(), (folder.path() / "options.json").string());

    EXPECT_EQ(store.resolutionX, c.expected.width);
    EXPECT_EQ(store.resolutionY, c.expected.height);
    EXPECT_EQ(store.fullscreen, c.expectedFullscreen);
    EXPECT_EQ(store.resolutions, c.expectedList);
    // The index must land on the entry that matches the outcome, including when the saved size was
    // appended to the list.
    EXPECT_EQ(store.resolutions.at(store.resolutionIndex), ResolutionRules::entryFor(c.expected));
    EXPECT_EQ(log.count("Saved resolution is not valid! Defaulting to windowed mode at 1280x720"),
              c.logsWindowedFallback ? 1 : 0);
}

const std::vector<ScreenSize> kFullHdModes{{1920, 1080}, {1600, 900}, {1280, 720}};
const Entries kFullHdList{"1920 x 1080", "1600 x 900", "1280 x 720"};
const ScreenSize kFullHd{1920, 1080};

// Worked cases: with only 1920 x 1080 listed, the default is appended before the kept 1280 x 800.
// An unlisted, unaccepted fullscreen 1440 x 900 and a 2560 x 1440 window both become fullscreen at
// the 1920 x 1080 desktop. When the desktop is not among the listed modes, or a 320 x 200 window
// is saved, the result is a logged 1280 x 720 window. The final lambda names each instantiation
// after its `name`.
INSTANTIATE_TEST_SUITE_P(
    Monitors, SavedResolution,
    ::testing::Values(
        SavedSizeCase{"ListedWindowedSizeIsKept", kFullHdModes, kFullHd, {}, {1600, 900}, false, {1600, 900}, false,
                      kFullHdList, false},
        SavedSizeCase{"ListedFullscreenSizeIsKept", kFullHdModes, kFullHd, {}, {1280, 720}, true, {1280, 720}, true,
                      kFullHdList, false},
        SavedSizeCase{"WindowedSizeThatFitsTheDesktopIsAppended", {{1920, 1080}}, kFullHd, {}, {1280, 800}, false,
                      {1280, 800}, false, {"1920 x 1080", "1280 x 720", "1280 x 800"}, false},
        SavedSizeCase{"FullscreenSizeTheSystemAcceptsIsAppended", kFullHdModes, kFullHd, {{1360, 768}}, {1360, 768},
                      true, {1360, 768}, true, {"1920 x 1080", "1600 x 900", "1280 x 720", "1360 x 768"}, false},
        SavedSizeCase{"UnknownFullscreenSizeBecomesTheDesktop", kFullHdModes, kFullHd, {}, {1440, 900}, true, kFullHd,
                      true, kFullHdList, false},
        SavedSizeCase{"WindowLargerThanTheDesktopBecomesDesktopFullscreen", kFullHdModes, kFullHd, {}, {2560, 1440},
                      false, kFullHd, true, kFullHdList, false},
        SavedSizeCase{"UnlistedDesktopGivesTheDefaultWindow", {{800, 600}}, kFullHd, {}, {1440, 900}, true,
                      {1280, 720}, false, {"800 x 600", "1280 x 720"}, true},
        SavedSizeCase{"ZeroSizeIsNeverUsed", kFullHdModes, kFullHd, {}, {0, 0}, false, kFullHd, true, kFullHdList,
                      false},
        SavedSizeCase{"TinyWindowIsNeverUsed", {{800, 600}}, {1024, 768}, {}, {320, 200}, false, {1280, 720}, false,
                      {"800 x 600", "1280 x 720"}, true}),
    [](const ::testing::TestParamInfo<SavedSizeCase>& info) { return std::string(info.param.name); });

} // namespace
