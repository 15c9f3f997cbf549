/*
 * Builds the deployment, briefing and in-mission interface images and writes each through
 * InterfaceKit::save under a relative path. Most local helpers start from a blank transparent
 * image, draw a seeded panel, inset, brackets or Icons pictogram, and return the image. Button
 * sheets come from buildButtonSheet, given a layout and a content callback such as labelContent or
 * transportContent. drawMissionImages is the single entry point and calls the helpers screen by
 * screen, passing a different seed to each panel.
 */
#include "interface/Backdrop.h"
#include "interface/ButtonSheet.h"
#include "interface/Icons.h"
#include "interface/ImageGroups.h"
#include "interface/InterfaceKit.h"
#include "interface/Palette.h"
#include "interface/Surfaces.h"

#include <algorithm>
#include <map>

namespace {

sf::Image panelWithInset(int w, int h, std::uint32_t seed, sf::Color tint, int inset = 7, bool amber = false)
{
    sf::Image image = blankImage(w, h);
    Painter p(image);
    PanelStyle s = amber ? amberPanel() : greenPanel();
    s.seed = seed;
    drawPanel(p, 0, 0, w, h, s);
    // The inset is skipped unless both sides exceed twice the inset, so it never gets a zero or
    // negative size; with the default 7, a panel must be at least 15 wide and 15 tall.
    if (w > 2 * inset && h > 2 * inset) {
        drawInset(p, inset, inset, w - 2 * inset, h - 2 * inset, tint, 235);
    }
    return image;
}

// A 3 × 5 pixel alphabet for the 5-pixel-high ready strips.
void tinyText(Painter& p, int x, int y, const std::string& text, sf::Color ink)
{
    // Each string holds 15 digits read row by row, three per row, and each '1' sets a pixel. Only
    // the listed characters may be passed, since at() throws std::out_of_range for any other.
    static const std::map<char, const char*> glyphs{
        {'A', "010101111101101"}, {'D', "110101101101110"}, {'E', "111100110100111"},
        {'N', "101111111111101"}, {'O', "111101101101111"}, {'R', "110101110101101"},
        {'T', "111010010010010"}, {'Y', "101101010010010"}, {' ', "000000000000000"},
    };
    for (const char ch : text) {
        const char* bits = glyphs.at(ch);
        for (int i = 0; i < 15; ++i) {
            if (bits[i] == '1') {
                p.set(x + i % 3, y + i / 3, ink);
            }
        }
        // Glyphs advance 4 pixels, leaving a 1-pixel gap, so nine characters take 35 columns.
        x += 4;
    }
}

sf::Image readyText()
{
    sf::Image image = blankImage(41, 10);
    Painter p(image);
    // The top 5 rows form a red strip and the bottom 5 a green one. Each caption is centred in the
    // 41-pixel width: "NOT READY" is 35 wide and starts at 3, and "READY" is 19 wide and starts at
    // 11.
    p.gradientRect(0, 0, 41, 5, sf::Color(60, 12, 12, 210), sf::Color(24, 4, 4, 210));
    p.gradientRect(0, 5, 41, 5, sf::Color(8, 56, 20, 210), sf::Color(2, 20, 8, 210));
    tinyText(p, 3, 0, "NOT READY", sf::Color(255, 80, 64));
    tinyText(p, 11, 5, "READY", Palette::green);
    // Single pixels on both end columns, at each strip's middle row, mark its edges.
    p.set(0, 2, Palette::red);
    p.set(40, 2, Palette::red);
    p.set(0, 7, Palette::greenMid);
    p.set(40, 7, Palette::greenMid);
    return image;
}

sf::Image experiencePanel(const InterfaceKit& kit)
{
    const int w = 136, h = 46;
    sf::Image image = blankImage(w, h);
    Painter p(image);
    PanelStyle s = amberPanel();
    s.seed = 131;
    drawPanel(p, 0, 0, w, h, s);
    drawInset(p, 5, 5, w - 10, h - 10, Palette::amber); // opaque: drawn over the party's cards
    for (int row = 0; row < 3; ++row) {
        // Three faint rows at y 15, 25 and 35 divide the inset, which covers rows 5 to 40.
        p.hline(8, w - 9, 15 + row * 10, withAlpha(Palette::amberDim, 120));
    }
    (void)kit;
    return image;
}

sf::Image pip(bool full)
{
    sf::Image image = blankImage(8, 6);
    Painter p(image);
    // Filling the whole 8×6 cell with ink first leaves a one-pixel border around the 6×4 fill; the
    // four corner pixels are cleared afterwards.
    p.fillRect(0, 0, 8, 6, Palette::ink);
    if (full) {
        p.gradientRect(1, 1, 6, 4, sf::Color(160, 255, 160), Palette::greenMid);
        p.hline(1, 6, 1, sf::Color(220, 255, 220));
    } else {
        p.fillRect(1, 1, 6, 4, sf::Color(20, 28, 36));
        p.hline(1, 6, 4, Palette::steel);
    }
    p.set(0, 0, sf::Color::Transparent);
    p.set(7, 0, sf::Color::Transparent);
    p.set(0, 5, sf::Color::Transparent);
    p.set(7, 5, sf::Color::Transparent);
    return image;
}

sf::Image deploySheet(const InterfaceKit& kit)
{
    // The face is 63 wide for the new-game screen's cuts; its right edge is doubled into column 63 so
    // that the deployment screen's 62-wide cuts end on an edge too.
    ButtonLayout layout = regularLayout(63, 24);
    sf::Image sheet = buildButtonSheet(layout, labelContent("DEPLOY", kit.label), ButtonTone::Amber);
    // Reading column 64 needs the sheet to be at least 65 pixels wide, and the copy covers rows 0
    // to 47 only.
    for (unsigned y = 0; y < 48; ++y) {
        sheet.setPixel(63, y, sheet.getPixel(64, y));
    }
    return sheet;
}

sf::Image blueStripes()
{
    sf::Image image = blankImage(28, 170);
    Painter p(image);
    // A one-pixel ink border surrounds the stripes, with a light line on their left column and a
    // dark one on their right.
    p.fillRect(0, 0, 28, 170, Palette::ink);
    drawHazardStripes(p, 1, 1, 26, 168, sf::Color(30, 90, 170), sf::Color(10, 18, 36), 5);
    p.vline(1, 1, 168, sf::Color(90, 160, 240));
    p.vline(26, 1, 168, sf::Color(16, 40, 80));
    return image;
}

sf::Image pictureFrame()
{
    // Frames the 117 × 90 ship picture placed 5 pixels in, and planet pictures near (45, 15).
    const int w = 127, h = 100;
    sf::Image image = blankImage(w, h);
    Painter p(image);
    PanelStyle s = greenPanel();
    s.seed = 141;
    // Rivets are off for this frame. The inset and the 6-pixel corner brackets sit 4 pixels in,
    // and the faint 10-pixel grid starts one pixel further in.
    s.rivets = false;
    drawPanel(p, 0, 0, w, h, s);
    drawInset(p, 4, 4, w - 8, h - 8, Palette::green, 255);
    drawGrid(p, 5, 5, w - 10, h - 10, 10, sf::Color(0, 255, 0, 14));
    drawCornerBrackets(p, 4, 4, w - 8, h - 8, 6, Palette::greenMid);
    return image;
}

sf::Image missionMainFrame()
{
    // A frame only: the text backgrounds show through its middle.
    const int w = 502, h = 360;
    sf::Image image = blankImage(w, h);
    Painter p(image);
    PanelStyle s = greenPanel();
    s.seed = 151;
    drawPanel(p, 0, 0, w, h, s);
    // Clearing the middle leaves a border 5 pixels wide at the sides and 7 at the top and bottom;
    // the two outlines then redraw its inner edge.
    p.clearRect(5, 7, w - 10, h - 14);
    p.outline(4, 6, w - 8, h - 12, Palette::ink);
    p.outline(3, 5, w - 6, h - 10, withAlpha(Palette::greenDim, 220));
    // Marks go every 60 pixels from x = 40 while x < 462, giving 8 pairs along the top and bottom
    // borders; the last covers 460 to 479.
    for (int x = 40; x < w - 40; x += 60) {
        p.fillRect(x, 2, 20, 2, withAlpha(Palette::greenMid, 200));
        p.fillRect(x, h - 4, 20, 2, withAlpha(Palette::greenMid, 200));
    }
    return image;
}

sf::Image textBackground(bool light)
{
    const int w = 494, h = 344;
    sf::Image image = blankImage(w, h);
    Painter p(image);
    // Each pixel blends from the top colour to the bottom one by row. Odd rows are darkened, to
    // 0.97 for light and 0.75 for dark, and grain is added after that.
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            sf::Color c;
            if (light) {
                c = mixColor(sf::Color(206, 212, 200), sf::Color(186, 194, 182), static_cast<double>(y) / h);
                if (y % 2) {
                    c = scaleColor(c, 0.97);
                }
            } else {
                c = mixColor(sf::Color(6, 16, 12), sf::Color(3, 8, 8), static_cast<double>(y) / h);
                if (y % 2) {
                    c = scaleColor(c, 0.75);
                }
            }
            // The light and dark variants call grain with different arguments. Adding in int and
            // clamping keeps each channel from wrapping past 0 or 255.
            const int g = grain(light ? 17 : 18, x, y, light ? 3 : 1);
            c.r = static_cast<sf::Uint8>(std::clamp(c.r + g, 0, 255));
            c.g = static_cast<sf::Uint8>(std::clamp(c.g + g, 0, 255));
            c.b = static_cast<sf::Uint8>(std::clamp(c.b + g, 0, 255));
            p.set(x, y, c);
        }
    }
    p.outline(0, 0, w, h, light ? sf::Color(120, 130, 120) : Palette::greenDim);
    // Brackets at the lower corners only: the first line of text starts 4 pixels from the top
    // left corner, and a long one reaches within 7 pixels of the top right corner.
    const sf::Color bracket = light ? sf::Color(90, 100, 90) : Palette::greenMid;
    // Each bracket is 10 pixels long, with its corner 2 pixels in from the side and bottom edges:
    // left column 2, right column 491, bottom row 341.
    const int len = 10, left = 2, right = w - 3, bottom = h - 3;
    p.hline(left, left + len - 1, bottom, bracket);
    p.vline(left, bottom - len + 1, bottom, bracket);
    p.hline(right - len + 1, right, bottom, bracket);
    p.vline(right, bottom - len + 1, bottom, bracket);
    return image;
}

sf::Image foodIcon(bool starving, bool cannibal)
{
    sf::Image image = blankImage(13, 13);
    Painter p(image);
    // Starving picks grey whatever cannibal is. Otherwise cannibal gives red with a pale band, and
    // neither gives green with amber.
    const sf::Color tin = starving ? sf::Color(90, 90, 96) : cannibal ? sf::Color(150, 40, 40) : Palette::greenMid;
    const sf::Color band = starving ? sf::Color(60, 60, 66) : cannibal ? sf::Color(230, 200, 180) : Palette::amber;
    Icons::ration(p, 6.5, 6.5, 11, tin, band);
    // The cross is drawn after the tin so it lies on top; the cannibal dot goes last, at the lower
    // right, over both.
    if (starving) {
        Icons::cross(p, 6.5, 7, 9, cannibal ? sf::Color(255, 60, 40) : Palette::red);
    }
    if (cannibal) {
        p.fillEllipse(10.5, 10.5, 2, 2, sf::Color(200, 0, 0));
    }
    return image;
}

sf::Image fuelIcon(bool cannibal)
{
    sf::Image image = blankImage(13, 13);
    Painter p(image);
    // Cannibal switches the canister to dark red with a pale trim and adds the same lower-right
    // red dot as the food icon.
    Icons::fuelCell(p, 6.5, 6.5, 12, cannibal ? sf::Color(140, 30, 30) : Palette::amber,
                    cannibal ? sf::Color(255, 200, 190) : sf::Color(255, 240, 170));
    if (cannibal) {
        p.fillEllipse(10.5, 10.5, 2, 2, sf::Color(200, 0, 0));
    }
    return image;
}

ButtonContent transportContent(int kind)
{
    // The lambda captures kind by value, ignores the button state and uses only the ink it is
    // given. Kind 0 draws play, 1 pause, and any other value fast forward, centred half a pixel
    // above the face's middle.
    return [kind](Painter& p, const sf::IntRect& f, ButtonState, sf::Color ink) {
        const double cx = f.left + f.width / 2.0, cy = f.top + f.height / 2.0 - 0.5;
        if (kind == 0) {
            Icons::play(p, cx, cy, 11, ink);
        } else if (kind == 1) {
            Icons::pause(p, cx, cy, 10, ink);
        } else {
            Icons::fastForward(p, cx, cy, 11, ink);
        }
    };
}
} // namespace

// Makes 31 calls to save, each adding one to the kit's count.
void drawMissionImages(InterfaceKit& kit)
{
    // Deployment screen.
    kit.save(framedBackdrop(worldBackdropStyle(161, sf::Color(20, 80, 110), 330, 470, 230, sf::Color(120, 200, 170), sf::Color(4, 16, 18)), Palette::greenMid), "deploymanager/deploymanager_bg.png");
    kit.save(blueStripes(), "deploymanager/stripes_blue.png");
    {
        sf::Image panel = panelWithInset(140, 238, 162, Palette::green);
        Painter p(panel);
        // The tab spans x 30 to 109, so the caption is centred on its middle column, x 70.
        drawHeaderTab(p, 30, 4, 80, 12, Palette::greenMid);
        kit.small.drawCentred(panel, 70, 9, "FARWATCH", Palette::amber);
        kit.save(panel, "deploymanager/deploymanager_panel_farwatch.png");
    }
    kit.save(panelWithInset(140, 44, 163, Palette::amber, 5, true), "deploymanager/deploymanager_panel_deploy.png");
    kit.save(readyText(), "deploymanager/deploymanager_ready_text.png");
    kit.save(experiencePanel(kit), "deploymanager/experience_panel_bg.png");
    kit.save(pip(true), "deploymanager/experience_pip_full.png");
    kit.save(pip(false), "deploymanager/experience_pip_empty.png");
    kit.save(deploySheet(kit), "deploymanager/button_deploy.png");
    // labelFor keeps the label face only if "BRIEFING" fits 45 pixels of the 51-wide face;
    // otherwise it uses the small face.
    kit.save(buildButtonSheet(regularLayout(51, 20), labelContent("BRIEFING", kit.labelFor("BRIEFING", 45))),
             "deploymanager/button_missiondetails.png");

    // Briefing.
    kit.save(framedBackdrop(worldBackdropStyle(171, sf::Color(90, 50, 30), 600, 60, 70, sf::Color(230, 170, 100), sf::Color(24, 12, 8)), Palette::amber), "briefing/missiondetails_bg.png");
    {
        sf::Image panel = panelWithInset(566, 226, 172, Palette::green);
        Painter p(panel);
        // The grid lines fall every 16 pixels over a 550×210 area, 8 pixels in from the top and
        // left edges.
        drawGrid(p, 8, 8, 550, 210, 16, sf::Color(0, 255, 0, 8));
        kit.save(panel, "briefing/missiondetails_panel_mainscreen.png");
    }
    kit.save(pictureFrame(), "briefing/missiondetails_panel_smallscreen.png");
    kit.save(buildButtonSheet(regularLayout(49, 24), labelContent("CREW", kit.label)), "briefing/button_crew_deploy.png");
    kit.save(buildButtonSheet(regularLayout(51, 24), labelContent("PROCEED", kit.labelFor("PROCEED", 45)), ButtonTone::Amber),
             "briefing/button_proceed.png");

    // Mission screen.
    kit.save(missionMainFrame(), "ingamescreen/ingamescreen_panel_mainscreen.png");
    kit.save(textBackground(false), "ingamescreen/mission_text_background_dark.png");
    kit.save(textBackground(true), "ingamescreen/mission_text_background_light.png");
    {
        sf::Image panel = panelWithInset(132, 248, 181, Palette::green);
        kit.save(panel, "ingamescreen/ingamescreen_panel_character.png");
    }
    {
        sf::Image panel = panelWithInset(132, 78, 182, Palette::amber, 5, true);
        kit.save(panel, "ingamescreen/ingamescreen_panel_controls.png");
    }
    {
        sf::Image strip = blankImage(128, 13);
        Painter p(strip);
        drawInset(p, 0, 0, 128, 13, Palette::green);
        // A 2×7 marker sits at the left end of the strip.
        p.fillRect(2, 3, 2, 7, Palette::greenMid);
        kit.save(strip, "ingamescreen/location_panel.png");
    }
    {
        sf::Image strip = blankImage(128, 14);
        Painter p(strip);
        drawInset(p, 0, 0, 128, 14, Palette::amber);
        // A divider down column 64 splits the strip into two halves.
        p.vline(64, 2, 11, withAlpha(Palette::amberDim, 200));
        kit.save(strip, "ingamescreen/ingamescreen_panel_smallscreen.png");
    }
    kit.save(foodIcon(false, false), "ingamescreen/food_icon_small.png");
    kit.save(foodIcon(false, true), "ingamescreen/food_icon_small_cannibal.png");
    kit.save(foodIcon(true, false), "ingamescreen/starvation_icon_small.png");
    kit.save(foodIcon(true, true), "ingamescreen/starvation_icon_small_cannibal.png");
    kit.save(fuelIcon(false), "ingamescreen/fuel_icon_small.png");
    kit.save(fuelIcon(true), "ingamescreen/fuel_icon_small_cannibal.png");
    kit.save(buildButtonSheet(regularLayout(32, 22), transportContent(0)), "ingamescreen/button_play.png");
    // The pause sheet is laid out by hand. The up and down faces are 34×22, stacked at x 1 with y
    // 0 and 22. The highlight is 35×24 from (0, 22), so the sheet is 35 by 46.
    ButtonLayout pause;
    pause.up = {1, 0, 34, 22};
    pause.down = {1, 22, 34, 22};
    pause.highlight = {0, 22, 35, 24};
    pause.sheetWidth = 35;
    pause.sheetHeight = 46;
    kit.save(buildButtonSheet(pause, transportContent(1), ButtonTone::Amber), "ingamescreen/button_pause.png");
    kit.save(buildButtonSheet(regularLayout(32, 22), transportContent(2)), "ingamescreen/button_fastforward.png");
}
