/*
 * Paints and saves the art of the new-game screen, the crew creator and the crew screen.
 * drawCrewImages is the only entry point outside the anonymous namespace. It combines local
 * builders (framed panels, locks, seat tags, field boxes, dropdowns, the memento grid and the
 * arrow strip) with the shared backdrop, panel and button-sheet helpers. Each finished image goes
 * to kit.save with its relative path. Most button sheets use regularLayout, and a few have their
 * highlight cut adjusted by hand.
 */
#include "interface/Backdrop.h"
#include "interface/ButtonSheet.h"
#include "interface/Icons.h"
#include "interface/ImageGroups.h"
#include "interface/InterfaceKit.h"
#include "interface/Palette.h"
#include "interface/Surfaces.h"

#include <algorithm>

namespace {
sf::Image framedPanel(const InterfaceKit& kit, int w, int h, const std::string& heading, std::uint32_t seed,
                      bool amber = false)
{
    sf::Image image = blankImage(w, h);
    Painter p(image);
    PanelStyle s = amber ? amberPanel() : greenPanel();
    s.seed = seed;
    drawPanel(p, 0, 0, w, h, s);
    // With a heading, the inset starts at row 20 to leave room for the tab; without one, it starts
    // at row 8.
    const int top = heading.empty() ? 8 : 20;
    drawInset(p, 7, top, w - 14, h - top - 7, amber ? Palette::amber : Palette::green, 225);
    if (!heading.empty()) {
        // The tab is the heading's width in the small font plus 34, but never wider than the panel
        // less 16; for example, a 248-wide panel caps it at 232.
        const int tabWidth = std::min(w - 16, kit.small.width(heading) + 34);
        drawHeaderTab(p, (w - tabWidth) / 2, 4, tabWidth, 14, amber ? Palette::amber : Palette::greenMid);
        kit.small.drawCentred(p.target(), w / 2, 10, heading, Palette::amber);
    }
    return image;
}


// Wraps a plain icon function as button content, centred on the face and raised half a pixel; only
// the ink changes with the state.
ButtonContent iconContent(void (*icon)(Painter&, double, double, double, sf::Color), double size)
{
    return [icon, size](Painter& p, const sf::IntRect& f, ButtonState, sf::Color ink) {
        icon(p, f.left + f.width / 2.0, f.top + f.height / 2.0 - 0.5, size, ink);
    };
}

ButtonContent arrowContent(int direction, double size)
{
    return [direction, size](Painter& p, const sf::IntRect& f, ButtonState, sf::Color ink) {
        Icons::arrow(p, f.left + f.width / 2.0, f.top + f.height / 2.0 - 0.5, size, direction, ink);
    };
}

sf::Image lockIcon(sf::Color body)
{
    sf::Image image = blankImage(22, 24);
    Painter p(image);
    p.fillEllipse(11, 14, 10, 10, sf::Color(0, 0, 0, 110));
    Icons::padlock(p, 11, 12, 20, body, Palette::steelPale);
    return image;
}

// The border is hazard stripes in a 35% shade of tone, and a dark plate in columns 8–41 sits
// behind the caption, which is centred at (25, 6).
sf::Image seatTag(const InterfaceKit& kit, const std::string& caption, sf::Color tone)
{
    sf::Image image = blankImage(50, 14);
    Painter p(image);
    p.fillRect(0, 0, 50, 14, Palette::ink);
    drawHazardStripes(p, 1, 1, 48, 12, scaleColor(tone, 0.35), sf::Color(14, 12, 14), 3);
    p.gradientRect(8, 2, 34, 10, sf::Color(30, 26, 34), sf::Color(8, 6, 10));
    p.outline(0, 0, 50, 14, tone);
    kit.small.drawCentred(image, 25, 6, caption, tone);
    return image;
}

sf::Image fieldBox(int w, int h, sf::Color tint)
{
    sf::Image image = blankImage(w, h);
    Painter p(image);
    drawInset(p, 0, 0, w, h, tint, 245);
    p.outline(1, 1, w - 2, h - 2, withAlpha(tint, 60));
    return image;
}

sf::Image dropdown(int w)
{
    // The box starts a few pixels in from the image's left edge: a label that ends just before
    // the dropdown's position (a wide font) keeps clear of its frame.
    const int h = 13, margin = 5;
    sf::Image image = blankImage(w, h);
    Painter p(image);
    drawInset(p, margin, 0, w - margin, h, Palette::green, 245);
    // The 13-pixel button at the right end is drawn after the inset and covers its right edge; the
    // triangle points down between f.top + 4.5 and f.top + 8.5.
    drawButtonFace(p, {w - 13, 0, 13, h}, ButtonState::Up, ButtonTone::Green,
                   [](Painter& q, const sf::IntRect& f, ButtonState, sf::Color ink) {
                       q.fillPolygon({f.left + 3.0, f.top + 4.5, f.left + 10.0, f.top + 4.5, f.left + 6.5, f.top + 8.5},
                                     ink);
                   });
    return image;
}

sf::Image mementoGrid()
{
    // Covers the memento cards: 4 × 5 slots from (9, 14), steps 41 × 45.
    const int w = 182, h = 242;
    sf::Image image = blankImage(w, h);
    Painter p(image);
    PanelStyle s = amberPanel();
    s.seed = 91;
    drawPanel(p, 0, 0, w, h, s);
    drawInset(p, 5, 9, w - 10, h - 14, Palette::amber, 225);
    for (int r = 0; r < 5; ++r) {
        for (int c = 0; c < 4; ++c) {
            // The last slot reaches x 168 and y 231, inside the inset that spans x 5–176 and y
            // 9–236.
            const int x = 9 + 41 * c, y = 14 + 45 * r;
            p.blendRect(x, y, 37, 38, sf::Color(40, 50, 80, 50));
            drawCornerBrackets(p, x, y, 37, 38, 4, withAlpha(Palette::amberDim, 200));
        }
    }
    return image;
}

sf::Image arrowStrip(int w, int h, std::uint32_t seed)
{
    sf::Image image = blankImage(w, h);
    Painter p(image);
    PanelStyle s = plainPanel();
    s.seed = seed;
    s.chamfer = 4;
    drawPanel(p, 0, 0, w, h, s);
    // Dots every 4 pixels run across the middle, leaving 54 pixels clear at each end; at width 150
    // they fall at 54, 58, …, 94.
    for (int x = 54; x < w - 54; x += 4) {
        p.fillRect(x, h / 2 - 1, 2, 2, withAlpha(Palette::greenDim, 200));
    }
    return image;
}
} // namespace

void drawCrewImages(InterfaceKit& kit)
{
    // New-game screen.
    kit.save(framedBackdrop(worldBackdropStyle(101, sf::Color(30, 70, 120), 560, 420, 190, sf::Color(110, 170, 210), sf::Color(6, 12, 26)), Palette::greenMid), "crewselection_screen/crew_bg.png");
    kit.save(framedPanel(kit, 248, 262, "AVAILABLE CREW", 102), "crewselection_screen/libary_screen.png");
    {
        // An amber hazard band with a bright top line and a dim bottom line inside a one-pixel ink
        // border.
        sf::Image stripes = blankImage(160, 10);
        Painter p(stripes);
        p.fillRect(0, 0, 160, 10, Palette::ink);
        drawHazardStripes(p, 1, 1, 158, 8, Palette::amber, sf::Color(20, 16, 8), 4);
        p.hline(1, 158, 1, Palette::amberBright);
        p.hline(1, 158, 8, Palette::amberDim);
        kit.save(stripes, "crewselection_screen/yellowstripes.png");
    }
    kit.save(framedPanel(kit, 128, 228, "LANDING PARTY", 103), "crewselection_screen/choosen_crew_screen.png");
    // No heading: the difficulty buttons stand where its tab would be.
    kit.save(framedPanel(kit, 62, 92, "", 104, true), "crewselection_screen/difficulty_screen.png");
    kit.save(lockIcon(Palette::amber), "crewselection_screen/lock_medium.png");
    kit.save(lockIcon(Palette::red), "crewselection_screen/lock_easy.png");
    kit.save(seatTag(kit, "MEDIUM", Palette::amber), "crewselection_screen/nametag_medium.png");
    kit.save(seatTag(kit, "EASY", Palette::red), "crewselection_screen/nametag_easy.png");
    kit.save(buildButtonSheet(regularLayout(45, 22), labelContent("EASY", kit.label)), "crewselection_screen/button_easy.png");
    // MEDIUM takes its font from kit.labelFor with 40, while EASY and HARD use kit.label.
    kit.save(buildButtonSheet(regularLayout(45, 22), labelContent("MEDIUM", kit.labelFor("MEDIUM", 40)), ButtonTone::Amber),
             "crewselection_screen/button_medium.png");
    kit.save(buildButtonSheet(regularLayout(45, 22), labelContent("HARD", kit.label), ButtonTone::Red),
             "crewselection_screen/button_hard.png");
    // A die icon sits at the face's left, and RANDOM is centred 33 pixels in.
    kit.save(buildButtonSheet(regularLayout(54, 24),
                              [&](Painter& p, const sf::IntRect& f, ButtonState, sf::Color ink) {
                                  Icons::die(p, f.left + 9, f.top + f.height / 2.0 - 0.5, 9, ink);
                                  kit.label.drawCentred(p.target(), f.left + 33, f.top + f.height / 2 - 1, "RANDOM", ink);
                              }),
             "crewselection_screen/randomize_button.png");
    kit.save(buildButtonSheet(regularLayout(38, 22), arrowContent(0, 11)), "crewselection_screen/button_arrow_left.png");
    kit.save(buildButtonSheet(regularLayout(38, 22), arrowContent(1, 11)), "crewselection_screen/button_arrow_right.png");

    // Crew creator and character picker.
    kit.save(framedPanel(kit, 395, 276, "CREW CREATOR", 111), "crew_creator/crew_creator_bg.png");
    {
        sf::Image heading = blankImage(136, 14);
        Painter p(heading);
        drawHeaderTab(p, 0, 0, 136, 14, Palette::greenMid);
        kit.small.drawCentred(heading, 68, 6, "PREVIEW", Palette::amber);
        kit.save(heading, "crew_creator/crew_preview_heading.png");
    }
    kit.save(framedPanel(kit, 40, 212, "", 112, true), "crew_creator/crew_creator_random_bg.png");
    kit.save(framedPanel(kit, 240, 262, "CHARACTERS", 113), "crew_creator/char_list_bg.png");
    // No heading: the picker's four file buttons start 12 units below the panel's top.
    kit.save(framedPanel(kit, 94, 140, "", 114, true), "crew_creator/new_edit_copy_bg.png");
    {
        // A 2 × 9 caret whose right column is slightly darker.
        sf::Image caret = blankImage(2, 9);
        Painter p(caret);
        p.fillRect(0, 0, 2, 9, sf::Color(240, 240, 240));
        p.vline(1, 0, 8, sf::Color(200, 200, 200));
        kit.save(caret, "crew_creator/fontcursor.png");
    }
    kit.save(dropdown(92), "crew_creator/dropdown.png");
    kit.save(dropdown(120), "crew_creator/dropdown_wide.png");
    kit.save(fieldBox(56, 20, Palette::green), "crew_creator/text_area_small.png");
    kit.save(fieldBox(24, 12, Palette::amber), "crew_creator/text_area_tiny.png");
    kit.save(fieldBox(180, 100, Palette::green), "crew_creator/text_area_large.png");

    kit.save(buildButtonSheet(regularLayout(25, 22), iconContent(Icons::die, 11)), "crew_creator/button_random.png");
    // The refresh highlight cut is narrowed from 27 to 25 pixels, so its face draws at 23 × 22.
    ButtonLayout refresh = regularLayout(25, 22);
    refresh.highlight.width = 25;
    kit.save(buildButtonSheet(refresh, iconContent(Icons::refresh, 11)), "crew_creator/button_refresh.png");
    ButtonLayout openFolder = regularLayout(25, 22);
    // The folder highlight is a 27 × 24 cut moved 2 pixels right, so the sheet widens to 2 + 27 =
    // 29.
    openFolder.highlight = {2, 44, 27, 24};
    openFolder.sheetWidth = 29;
    kit.save(buildButtonSheet(openFolder, iconContent(Icons::folder, 13), ButtonTone::Amber),
             "crew_creator/button_open_folder.png");
    kit.save(buildButtonSheet(regularLayout(25, 16), iconContent(Icons::cross, 8), ButtonTone::Red),
             "crew_creator/button_clear.png");
    kit.save(buildButtonSheet(regularLayout(43, 24), labelContent("SAVE", kit.label)), "crew_creator/button_save.png");
    kit.save(buildButtonSheet(regularLayout(62, 24), labelContent("UPDATE", kit.label)), "crew_creator/button_update.png");
    kit.save(buildButtonSheet(regularLayout(62, 24), labelContent("UPLOAD", kit.label), ButtonTone::Amber),
             "crew_creator/button_upload.png");
    kit.save(buildButtonSheet(regularLayout(54, 24), labelContent("NEW", kit.label)), "crew_creator/button_new.png");
    kit.save(buildButtonSheet(regularLayout(54, 24), labelContent("EDIT", kit.label)), "crew_creator/button_edit.png");
    kit.save(buildButtonSheet(regularLayout(54, 24), labelContent("COPY", kit.label)), "crew_creator/button_copy.png");
    kit.save(buildButtonSheet(regularLayout(62, 24), labelContent("DELETE", kit.label), ButtonTone::Red),
             "crew_creator/button_delete.png");

    // Crew screen.
    kit.save(framedBackdrop(worldBackdropStyle(121, sf::Color(70, 40, 110), 80, 430, 160, sf::Color(200, 140, 110), sf::Color(16, 8, 20)), Palette::amber), "crew_screen/crew_screen_bg.png");
    kit.save(mementoGrid(), "crew_screen/empty.png");
    kit.save(arrowStrip(150, 28, 122), "crew_screen/memento_panel_botton.png");
}
