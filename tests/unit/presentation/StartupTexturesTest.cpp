// The start-up texture table as data: its size, its make-up and the cuts that are not regular.
#include "presentation/resources/StartupTextures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>

namespace {

// A linear search that returns a copy of the first row with that key, or nullopt when none
// matches.
std::optional<StartupTexture> row(std::string_view key)
{
    for (const StartupTexture& entry : startupTextureTable()) {
        if (entry.key == key) {
            return entry;
        }
    }
    return std::nullopt;
}

// The position of the first row with the key in table order, or -1 when it is absent.
std::ptrdiff_t indexOf(std::string_view key)
{
    const auto table = startupTextureTable();
    const auto found = std::find_if(table.begin(), table.end(), [key](const StartupTexture& e) { return e.key == key; });
    return found == table.end() ? -1 : found - table.begin();
}

// A missing key makes the ASSERT end only this helper, not the calling test. The area is then
// compared field by field, and each failure is tagged with the key.
void expectCut(std::string_view key, std::string_view file, StartupTextureArea area)
{
    const auto entry = row(key);
    ASSERT_TRUE(entry) << key;
    EXPECT_EQ(entry->kind, StartupTextureKind::Cut) << key;
    EXPECT_EQ(entry->file, file) << key;
    EXPECT_EQ(entry->area.left, area.left) << key;
    EXPECT_EQ(entry->area.top, area.top) << key;
    EXPECT_EQ(entry->area.width, area.width) << key;
    EXPECT_EQ(entry->area.height, area.height) << key;
}

TEST(StartupTextureTable, HasItsRegistrationsInTheirKinds)
{
    const auto table = startupTextureTable();
    // The totals fit together: 141 cuts + 33 wholes + 2 aliases = 176 rows, and there are 176
    // distinct keys.
    ASSERT_EQ(table.size(), 176u);

    std::set<std::string_view> keys;
    std::set<std::string_view> files;
    std::set<std::string_view> sheets;
    int cuts = 0;
    int wholes = 0;
    int aliases = 0;
    for (const StartupTexture& entry : table) {
        keys.insert(entry.key);
        files.insert(entry.file);
        switch (entry.kind) {
        case StartupTextureKind::Cut:
            ++cuts;
            sheets.insert(entry.file);
            break;
        case StartupTextureKind::Whole:
            ++wholes;
            EXPECT_EQ(entry.key, entry.file) << "a whole image is stored under its own path";
            break;
        case StartupTextureKind::Alias:
            ++aliases;
            EXPECT_NE(entry.key, entry.file);
            break;
        }
    }
    EXPECT_EQ(keys.size(), 176u) << "every registration has a key of its own";
    EXPECT_EQ(cuts, 141);
    EXPECT_EQ(sheets.size(), 49u);
    EXPECT_EQ(wholes, 33);
    EXPECT_EQ(aliases, 2);
    // The 33 whole rows have distinct keys equal to their files, so 84 = 49 sheets + 33 + 2 holds
    // only if no file is shared between kinds.
    EXPECT_EQ(files.size(), 84u);
}

TEST(StartupTextureTable, RegularSheetsFollowTheCellFormula)
{
    // In these sheets Up sits 2 pixels in at the top and Down one cell height below it. The
    // highlight sits at two cell heights and is 2 pixels wider and taller: 50x24 cells give a
    // 52x26 highlight at y 48.
    expectCut("general/button_leave.png_Up", "general/button_leave.png", {2, 0, 50, 24});
    expectCut("general/button_leave.png_Down", "general/button_leave.png", {2, 24, 50, 24});
    expectCut("general/button_leave.png_HI", "general/button_leave.png", {0, 48, 52, 26});
    expectCut("crew_creator/button_save.png_HI", "crew_creator/button_save.png", {0, 48, 45, 26});
    // A 38x22 cell puts the highlight at y 44, 40x24.
    expectCut("crewselection_screen/button_arrow_left.png_HI", "crewselection_screen/button_arrow_left.png",
              {0, 44, 40, 24});
}

TEST(StartupTextureTable, IrregularCutsAreKeptAsDrawn)
{
    // The deeds button's states are cut from the challenges sheet.
    expectCut("title_screen/button_deeds.png_UP", "title_screen/button_challenges.png", {2, 0, 53, 20});
    expectCut("title_screen/button_deeds.png_DOWN", "title_screen/button_challenges.png", {2, 20, 53, 20});
    expectCut("title_screen/button_deeds.png_HI", "title_screen/button_challenges.png", {0, 40, 53, 22});
    // No row loads from a deeds image at all.
    for (const StartupTexture& entry : startupTextureTable()) {
        EXPECT_NE(entry.file, "title_screen/button_deeds.png");
    }
    // Ship systems: the sensors highlight sits higher than its sisters'.
    expectCut("ship_systems/button_sensors.png_HI", "ship_systems/button_sensors.png", {0, 20, 58, 22});
    expectCut("ship_systems/button_engines.png_HI", "ship_systems/button_engines.png", {0, 40, 58, 22});
    // Pause: one pixel in, highlight at the down cell's top and 35 wide.
    expectCut("ingamescreen/button_pause.png_Up", "ingamescreen/button_pause.png", {1, 0, 34, 22});
    // The pause highlight starts at the Up cell's height, 22, rather than at two cell heights.
    expectCut("ingamescreen/button_pause.png_HI", "ingamescreen/button_pause.png", {0, 22, 35, 24});
    expectCut("mapscreen/button_lightjump.png_HI", "mapscreen/button_lightjump.png", {0, 42, 72, 23});
    expectCut("menu_popup/button_mainmenu.png_HI", "menu_popup/button_mainmenu.png", {0, 48, 52, 26});
    // Cuts that rely on being trimmed at the image's bottom edge.
    expectCut("mapscreen/button_ship_icon.png_Down", "mapscreen/button_ship_icon.png", {0, 19, 17, 38});
    expectCut("deploymanager/deploymanager_ready_text.png_NotReady", "deploymanager/deploymanager_ready_text.png",
              {0, 0, 41, 5});
    expectCut("deploymanager/deploymanager_ready_text.png_Ready", "deploymanager/deploymanager_ready_text.png",
              {0, 5, 41, 10});
    // The key names one starfield image, while its pixels come from another file.
    expectCut("credits/starfield.png", "credits/starfield1.png", {0, 0, 512, 512});
}

TEST(StartupTextureTable, KeysThatAreNotThere)
{
    for (const char* icon : {"mapscreen/button_crew_icon.png_HI", "mapscreen/button_ship_icon.png_HI",
                             "mapscreen/button_sector_icon.png_HI"}) {
        EXPECT_FALSE(row(icon)) << "icon sheets have no highlight";
    }
    // Only the mixed-case deploy keys; the setup screen registers the upper-case ones itself.
    EXPECT_TRUE(row("deploymanager/button_deploy.png_Up"));
    // Keys match case-sensitively, so the upper-case spellings are absent here.
    EXPECT_FALSE(row("deploymanager/button_deploy.png_UP"));
    EXPECT_FALSE(row("general/button_leave.png_UP"));
}

TEST(StartupTextureTable, WholeImagesAndAliasesInTheirPlaces)
{
    // An alias key is a plain name that stands for a file path, whereas a whole image's key is its
    // path.
    const auto dark = row("mission_bg_dark");
    ASSERT_TRUE(dark);
    EXPECT_EQ(dark->kind, StartupTextureKind::Alias);
    EXPECT_EQ(dark->file, "ingamescreen/mission_text_background_dark.png");
    const auto base = row("mapscreen/mapscreen_base.png");
    ASSERT_TRUE(base);
    EXPECT_EQ(base->kind, StartupTextureKind::Whole);

    // Order fixes the order of the run log's lines for missing files.
    const auto table = startupTextureTable();
    // Fixed indices pin the order, so inserting or moving a row breaks these checks.
    EXPECT_EQ(table.front().key, "general/button_leave.png_Up");
    EXPECT_EQ(table.back().key, "crewselection_screen/button_arrow_left.png_HI");
    EXPECT_EQ(indexOf("general/character_related/character_baseplatform_medic_online.png"), 24);
    EXPECT_EQ(indexOf("title_screen/button_deeds.png_UP"), 72);
    EXPECT_EQ(indexOf("credits/starfield.png"), 137);
    EXPECT_EQ(indexOf("mission_bg_dark"), 147);
    // The deeds rows sit between the website highlight and the quit button.
    EXPECT_LT(indexOf("title_screen/button_website.png_HI"), indexOf("title_screen/button_deeds.png_UP"));
    EXPECT_LT(indexOf("title_screen/button_deeds.png_HI"), indexOf("title_screen/button_quit.png_UP"));
}

} // namespace
