/*
 * Builds the ship-systems, sector-summary and achievement images and saves each through kit.save
 * under a path relative to the kit. Each builder starts from blankImage, draws with Painter and
 * the Surfaces helpers, writes text with the kit's fonts, and returns the image by value.
 * drawShipImages is the single entry point. It also builds a button sheet per ship system from a
 * caption table, and for one of them draws extra faces onto the finished sheet.
 */
#include "interface/ButtonSheet.h"
#include "interface/Icons.h"
#include "interface/ImageGroups.h"
#include "interface/InterfaceKit.h"
#include "interface/Palette.h"
#include "interface/Surfaces.h"

#include <cmath>

namespace {
// An opaque line colour and a translucent one (alpha 120); the translucent one is blended over the
// paper.
const sf::Color blueprintInk(170, 215, 255);
const sf::Color blueprintFaint(90, 150, 220, 120);

// Paper first: each pixel is set opaque blue with an equal grain of −2..2 on each channel (red
// 10..14, for example). The two grids and the border are then blended over it, so their alpha
// shows the paper through. The seed keeps each sheet's grain repeatable.
void blueprintPaper(Painter& p, int w, int h, std::uint32_t seed)
{
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const int g = grain(seed, x, y, 2);
            p.set(x, y, sf::Color(static_cast<sf::Uint8>(12 + g), static_cast<sf::Uint8>(34 + g),
                                  static_cast<sf::Uint8>(78 + g)));
        }
    }
    drawGrid(p, 0, 0, w, h, 8, sf::Color(60, 110, 190, 60));
    drawGrid(p, 0, 0, w, h, 40, sf::Color(90, 150, 230, 90));
    p.outline(0, 0, w, h, blueprintInk);
    p.outline(2, 2, w - 4, h - 4, blueprintFaint);
}

// The ship seen from behind: hull ring, four engine bells, fins and dimension marks.
sf::Image aftBlueprint(const InterfaceKit& kit)
{
    const int w = 530, h = 230;
    sf::Image image = blankImage(w, h);
    Painter p(image);
    blueprintPaper(p, w, h, 201);
    const double cx = 90, cy = 70;
    // The outer hull ring and a fainter inner ring share the centre (90, 70).
    p.ringEllipse(cx, cy, 52, 44, 1.2, blueprintInk);
    p.ringEllipse(cx, cy, 40, 33, 1, blueprintFaint);
    // i % 2 picks the left or right side and i / 2 the top or bottom, giving bells at offsets
    // (−18, −14), (18, −14), (−18, 14) and (18, 14).
    for (int i = 0; i < 4; ++i) {
        const double ex = cx + (i % 2 ? 18 : -18), ey = cy + (i / 2 ? 14 : -14);
        p.ringEllipse(ex, ey, 11, 11, 1.2, blueprintInk);
        p.ringEllipse(ex, ey, 6, 6, 1, sf::Color(255, 170, 60, 200));
        p.fillEllipse(ex, ey, 2.5, 2.5, sf::Color(255, 200, 120, 160));
    }
    // Extension lines leave the outer ring at ±52, its horizontal radius, and run out to ±80. The
    // vertical one rises from the ring's top at cy − 44 to row 8.
    p.line(static_cast<int>(cx) - 80, static_cast<int>(cy), static_cast<int>(cx) - 52, static_cast<int>(cy), blueprintInk);
    p.line(static_cast<int>(cx) + 52, static_cast<int>(cy), static_cast<int>(cx) + 80, static_cast<int>(cy), blueprintInk);
    p.line(static_cast<int>(cx), static_cast<int>(cy) - 44, static_cast<int>(cx), static_cast<int>(cy) - 62, blueprintInk);
    // The dimension line at row 128 spans the outer ring's width, cx ± 52 inclusive, with tick
    // marks at both ends.
    p.hline(static_cast<int>(cx) - 52, static_cast<int>(cx) + 52, 128, blueprintFaint);
    p.vline(static_cast<int>(cx) - 52, 124, 132, blueprintInk);
    p.vline(static_cast<int>(cx) + 52, 124, 132, blueprintInk);
    kit.small.drawCentred(image, static_cast<int>(cx), 136, "AFT VIEW  104 M", blueprintInk);
    // Section lines across the rest of the sheet.
    for (int x = 190; x < w - 10; x += 48) {
        // Alpha 40 keeps these lines faint. Columns 190, 238, … 478 are drawn, seven lines,
        // stopping before w − 10.
        p.vline(x, 10, h - 10, sf::Color(90, 150, 230, 40));
    }
    kit.small.draw(image, w - 92, h - 14, "DUVI / AFT", blueprintInk);
    return image;
}

// The ship from starboard: a long hull with cryo ring, sensor mast and engines.
sf::Image starboardBlueprint(const InterfaceKit& kit)
{
    const int w = 554, h = 112;
    sf::Image image = blankImage(w, h);
    Painter p(image);
    blueprintPaper(p, w, h, 202);
    const int mid = 54;
    // The hull is a translucent fill, symmetric about row mid; its edge is traced afterwards with
    // separate lines.
    p.fillPolygon({60, mid - 14.0, 420, mid - 18.0, 470, mid - 8.0, 490, double(mid), 470, mid + 8.0, 420, mid + 18.0,
                   60, mid + 14.0},
                  sf::Color(40, 80, 150, 140));
    p.line(60, mid - 14, 420, mid - 18, blueprintInk);
    p.line(420, mid - 18, 490, mid, blueprintInk);
    p.line(490, mid, 420, mid + 18, blueprintInk);
    p.line(420, mid + 18, 60, mid + 14, blueprintInk);
    p.vline(60, mid - 14, mid + 14, blueprintInk);
    // Three engine boxes 16 rows apart start at mid − 24. fillRect replaces, so the 8 × 8 squares
    // beside them carry alpha 160 in the saved image instead of being blended onto the paper.
    for (int i = 0; i < 3; ++i) {
        p.outline(28, mid - 24 + i * 16, 32, 14, blueprintInk);
        p.fillRect(20, mid - 21 + i * 16, 8, 8, sf::Color(255, 170, 60, 160));
    }
    // The ring is tall and narrow (rx 14, ry 30) at column 250; ribs follow every 30 columns from
    // 100 to 370.
    p.ringEllipse(250, mid, 14, 30, 1.2, blueprintInk);
    for (int x = 100; x < 400; x += 30) {
        p.vline(x, mid - 15, mid + 15, blueprintFaint);
    }
    // The mast runs from the hull up to a small ring at its tip.
    p.line(440, mid - 16, 450, mid - 40, blueprintInk);
    p.ringEllipse(452, mid - 42, 5, 5, 1, blueprintInk);
    kit.small.draw(image, 10, h - 14, "DUVI / STARBOARD", blueprintInk);
    kit.small.draw(image, w - 96, 6, "LENGTH 412 M", blueprintInk);
    return image;
}

sf::Image summaryBackground(const InterfaceKit& kit)
{
    // Over the blueprint at (62, 75): windows onto the drawing at the left, text wells to the right
    // and below (texts at (11, 131), (182, 27), (182, 64) and (354, 131) of this panel).
    const int w = 516, h = 220;
    sf::Image image = blankImage(w, h);
    Painter p(image);
    PanelStyle s = amberPanel();
    s.seed = 211;
    drawPanel(p, 0, 0, w, h, s);
    // clearRect makes this window fully transparent; the one-pixel outline drawn next sits just
    // outside it (7, 7, 166, 116 around 8, 8, 164, 114).
    p.clearRect(8, 8, 164, 114);
    p.outline(7, 7, 166, 116, Palette::amber);
    drawInset(p, 178, 8, w - 186, 114, Palette::amber);
    drawInset(p, 8, 127, 164, h - 135, Palette::amber);
    drawInset(p, 350, 127, w - 358, h - 135, Palette::amber);
    // A second transparent window between the two lower wells, outlined in dim amber.
    p.clearRect(178, 128, 166, h - 137);
    p.outline(177, 127, 168, h - 135, Palette::amberDim);
    kit.small.draw(image, 182, 10, "SECTOR REPORT", Palette::amberBright);
    return image;
}

sf::Image systemsBackground()
{
    const int w = 618, h = 200;
    sf::Image image = blankImage(w, h);
    Painter p(image);
    PanelStyle s = amberPanel();
    s.seed = 221;
    drawPanel(p, 0, 0, w, h, s);
    // Wells with alpha 220 and 235 keep the saved background partly see-through there.
    drawInset(p, 30, 13, 548, 28, Palette::green, 220);
    drawInset(p, 8, 44, w - 16, h - 52, Palette::amber, 235);
    return image;
}

sf::Image connectors()
{
    // Clamps between neighbouring system buttons (buttons every 60 pixels, this image 41 pixels left of
    // the first one) and feed lines up to the blueprint.
    const int w = 446, h = 28;
    sf::Image image = blankImage(w, h);
    Painter p(image);
    for (int i = 0; i < 8; ++i) {
        // Clamps sit at x = 15, 75, … 435; the last one ends at 440, inside the 446-pixel width.
        const int x = 15 + 60 * i;
        // Each clamp body is rows 9..18: an ink block, a lighter face inset by one pixel, a
        // highlight row and an amber dot.
        p.fillRect(x, 9, 6, 10, Palette::ink);
        p.fillRect(x + 1, 10, 4, 8, Palette::steelLight);
        p.hline(x + 1, x + 4, 10, Palette::steelPale);
        p.fillRect(x + 2, 13, 2, 2, Palette::amber);
        // Above the body, two columns from row 0 to 8 go from dim to bright downward, with y / 8
        // running from 0 to 1.
        for (int y = 0; y <= 8; ++y) {
            p.set(x + 2, y, mixColor(Palette::greenDim, Palette::green, y / 8.0));
            p.set(x + 3, y, mixColor(Palette::greenDeep, Palette::greenMid, y / 8.0));
        }
    }
    return image;
}

ButtonContent arrowContent(int direction)
{
    // The arrow is centred in the face rectangle, half a pixel up, in the ink passed in; the
    // button state is ignored. The calls below pass 2 for the up sheet and 3 for the down sheet.
    return [direction](Painter& p, const sf::IntRect& f, ButtonState, sf::Color ink) {
        Icons::arrow(p, f.left + f.width / 2.0, f.top + f.height / 2.0 - 0.5, 12, direction, ink);
    };
}

sf::Image challengesPanel()
{
    const int w = 584, h = 236;
    sf::Image image = blankImage(w, h);
    Painter p(image);
    PanelStyle s = greenPanel();
    s.seed = 231;
    s.alpha = 240;
    drawPanel(p, 0, 0, w, h, s);
    for (int col = 0; col < 2; ++col) {
        for (int row = 0; row < 3; ++row) {
            // Two columns 290 apart and three rows 69 apart: wells start at (14, 18), (304, 18)
            // and so on, and the last row ends at 224 of 236.
            const int x = 18 + 290 * col, y = 22 + 69 * row;
            // Nearly opaque: the title wordmark of the background must not show behind the texts.
            drawInset(p, x - 4, y - 4, 276, 68, Palette::green, 248);
            // The brackets frame a 68 × 68 square at the left end of each well.
            drawCornerBrackets(p, x - 2, y - 2, 68, 68, 5, withAlpha(Palette::greenMid, 200));
        }
    }
    return image;
}

sf::Image recentPanel(const InterfaceKit& kit)
{
    const int w = 160, h = 90;
    sf::Image image = blankImage(w, h);
    Painter p(image);
    PanelStyle s = amberPanel();
    s.seed = 232;
    drawPanel(p, 0, 0, w, h, s);
    for (const int x : {13, 81}) {
        // Two 66 × 66 wells at x 13 and 81, starting at row 21.
        drawInset(p, x, 21, 66, 66, Palette::amber);
    }
    (void)kit;
    return image;
}

sf::Image emptyAchievement()
{
    const int s = 64;
    sf::Image image = blankImage(s, s);
    Painter p(image);
    // A muted 64-pixel placeholder: a sunken well, a faint 6-pixel grid, a ring, and a head, bar
    // and dot all in one colour.
    drawInset(p, 0, 0, s, s, sf::Color(60, 80, 120));
    drawGrid(p, 2, 2, s - 4, s - 4, 6, sf::Color(80, 100, 140, 30));
    p.ringEllipse(32, 32, 18, 18, 2, sf::Color(60, 74, 100));
    p.fillEllipse(32, 27, 5, 6, sf::Color(70, 86, 116));
    p.fillRect(30, 34, 4, 8, sf::Color(70, 86, 116));
    p.fillRect(30, 44, 4, 4, sf::Color(70, 86, 116));
    return image;
}
} // namespace

void drawShipImages(InterfaceKit& kit)
{
    kit.save(aftBlueprint(kit), "sector_summary/ship_aft_blueprints.png");
    kit.save(summaryBackground(kit), "sector_summary/sector_summary_bg.png");

    kit.save(starboardBlueprint(kit), "ship_systems/ship_starboard_blueprints.png");
    kit.save(systemsBackground(), "ship_systems/ship_systems_background.png");
    kit.save(connectors(), "ship_systems/button_connectors.png");
    // Each entry gives the file stem and the caption printed on that button.
    const struct {
        const char* file;
        const char* caption;
    } systems[] = {
        {"ai_housing", "AI CORE"},  {"astrogation", "NAVIGATION"}, {"cryonics", "CRYONICS"},
        {"engines", "ENGINES"},     {"overview", "OVERVIEW"},       {"quarters", "QUARTERS"},
        {"sensors", "SENSORS"},     {"structure", "STRUCTURE"},     {"upgrade_log", "UPGRADES"},
    };
    for (const auto& sys : systems) {
        // A fresh layout for each sheet, with the highlight rectangle widened to the full 58
        // pixels.
        ButtonLayout layout = regularLayout(58, 20);
        layout.highlight.width = 58;
        const std::string file = sys.file;
        // labelFor receives the caption and 52, six less than the button width. Only the upgrade
        // log is amber.
        sf::Image sheet = buildButtonSheet(layout, labelContent(sys.caption, kit.labelFor(sys.caption, 52)),
                                           file == "upgrade_log" ? ButtonTone::Amber : ButtonTone::Green);
        if (file == "sensors") {
            // This sheet's highlight is cut at (0, 20, 58, 22): draw it there too, under the pressed face.
            Painter p(sheet);
            // The highlight face is drawn first and the down face second, so where the two
            // rectangles overlap the down face wins.
            drawButtonFace(p, {0, 20, 58, 22}, ButtonState::Highlight, ButtonTone::Green,
                           labelContent(sys.caption, kit.labelFor(sys.caption, 52)));
            drawButtonFace(p, layout.down, ButtonState::Down, ButtonTone::Green,
                           labelContent(sys.caption, kit.labelFor(sys.caption, 52)));
        }
        kit.save(sheet, "ship_systems/button_" + file + ".png");
    }
    // Both arrow sheets use a 24 × 26 layout and the tone that buildButtonSheet uses when none is
    // given.
    kit.save(buildButtonSheet(regularLayout(24, 26), arrowContent(2)), "ship_systems/button_arrow_up.png");
    kit.save(buildButtonSheet(regularLayout(24, 26), arrowContent(3)), "ship_systems/button_arrow_down.png");

    kit.save(challengesPanel(), "achievements_screen/achievements_panel_challenges.png");
    kit.save(recentPanel(kit), "achievements_screen/recent_panel.png");
    {
        // A small plain panel with rivets off and a 3-pixel chamfer.
        sf::Image panel = blankImage(94, 22);
        Painter p(panel);
        PanelStyle s = plainPanel();
        s.seed = 233;
        s.chamfer = 3;
        drawPanel(p, 0, 0, 94, 22, s);
        // The box ends on the screen's last row, where a shadowed bottom edge would melt into the
        // dark below and the box would look cut off: its bottom and right edges get a lit rim.
        // (Inside the chamfered corners, which stay cut.)
        p.hline(2, 91, 20, scaleColor(Palette::steelLight, 0.8));
        // The outer bottom row starts and ends one pixel further in than the rim above it,
        // following the chamfer.
        p.hline(3, 90, 21, Palette::steel);
        p.vline(92, 2, 19, scaleColor(Palette::steelLight, 0.8));
        // A 4 × 4 green lamp near the left end.
        p.fillRect(6, 9, 4, 4, Palette::green);
        kit.save(panel, "achievements_screen/unlocked_panel.png");
    }
    kit.save(emptyAchievement(), "achievements_screen/empty_achievement.png");
}
