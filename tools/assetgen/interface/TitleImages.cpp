/*
 * Builds the title, options, pause-popup and credits images and saves each through kit.save.
 * lettering is the shared text effect. It draws the text white into a scratch mask, then builds a
 * dark outline from that mask's coverage and blends a gradient fill with a lit top edge over it.
 * The other builders combine Painter shapes, Surfaces panels and kit fonts and return their images
 * by value. drawTitleImages is the entry point and also builds the button sheets from caption
 * tables.
 */
#include "interface/ButtonSheet.h"
#include "interface/Icons.h"
#include "interface/ImageGroups.h"
#include "interface/InterfaceKit.h"
#include "interface/Palette.h"
#include "interface/Surfaces.h"

#include <algorithm>
#include <cmath>

namespace {
// Large lettering: the text in a vertical gradient, a dark outline and a one-pixel drop shadow.
sf::Image lettering(const PixelFont& font, const std::string& text, int w, int h, sf::Color top, sf::Color bottom,
                    int letterSpacing = 0)
{
    sf::Image mask = blankImage(w, h);
    int textWidth = 0;
    // Each character is measured and drawn on its own so that letterSpacing can go between
    // characters; the last spacing is taken off again.
    for (const char ch : text) {
        textWidth += font.width(std::string(1, ch)) + letterSpacing;
    }
    textWidth -= letterSpacing;
    int x = (w - textWidth) / 2;
    // Centres a band of capHeight rows, then moves up by ascent − capHeight.
    const int y = (h - font.capHeight()) / 2 - (font.ascent() - font.capHeight());
    for (const char ch : text) {
        font.draw(mask, x, y, std::string(1, ch), sf::Color::White);
        x += font.width(std::string(1, ch)) + letterSpacing;
    }
    sf::Image out = blankImage(w, h);
    Painter p(out);
    // Mask alpha is the coverage, and pixels outside the image count as empty.
    auto coverage = [&](int px, int py) -> int {
        if (px < 0 || py < 0 || px >= w || py >= h) {
            return 0;
        }
        return mask.getPixel(static_cast<unsigned>(px), static_cast<unsigned>(py)).a;
    };
    for (int py = 0; py < h; ++py) {
        for (int px = 0; px < w; ++px) {
            int around = 0;
            // The window spans three columns and four rows (py − 1..py + 2). A glyph pixel with
            // coverage over 60 darkens one column each side, two rows above and one row below it,
            // and the glyph pixel itself.
            for (int dy = -1; dy <= 2; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    around = std::max(around, coverage(px + dx, py + dy));
                }
            }
            if (around > 60) {
                p.set(px, py, sf::Color(6, 4, 10, 255));
            }
        }
    }
    for (int py = 0; py < h; ++py) {
        // The gradient runs over the full image height, not the glyph height.
        const double t = static_cast<double>(py) / std::max(1, h - 1);
        const sf::Color fill = mixColor(top, bottom, t);
        for (int px = 0; px < w; ++px) {
            const int a = coverage(px, py);
            if (a > 0) {
                // Quantised coverage keeps the edges crisp but not jagged.
                const int level = a > 200 ? 255 : a > 110 ? 170 : a > 40 ? 90 : 0;
                p.blend(px, py, withAlpha(fill, static_cast<sf::Uint8>(level)));
                // Fully covered pixels whose pixel above is nearly empty get a white wash, which
                // lights the top edge of each stroke.
                if (coverage(px, py - 1) < 60 && level == 255) {
                    p.blend(px, py, withAlpha(Palette::white, 150));
                }
            }
        }
    }
    return out;
}

ButtonLayout titleLayout()
{
    ButtonLayout l = regularLayout(53, 20);
    // The highlight rectangle is moved to (0, 40) and made 53 × 22.
    l.highlight = {0, 40, 53, 22};
    return l;
}

sf::Image titlePanelWide(const InterfaceKit& kit)
{
    const int w = 460, h = 42;
    sf::Image image = blankImage(w, h);
    Painter p(image);
    PanelStyle s = amberPanel();
    s.seed = 51;
    s.chamfer = 6;
    s.alpha = 235;
    drawPanel(p, 0, 0, w, h, s);
    // The well spans x 11..452 of 460.
    drawInset(p, 11, 12, 442, 24, Palette::amber, 220);
    // The two stripe strips each sit 8 pixels in from their side, leaving the middle of the top
    // edge for the caption.
    drawHazardStripes(p, 8, 4, 60, 3, Palette::amberDim, sf::Color(16, 16, 22), 3);
    drawHazardStripes(p, w - 68, 4, 60, 3, Palette::amberDim, sf::Color(16, 16, 22), 3);
    kit.small.drawCentred(p.target(), w / 2, 6, "FARWATCH COMMAND DECK", Palette::amber);
    return image;
}

sf::Image titleLogo()
{
    const int s = 72;
    sf::Image image = blankImage(s, s);
    Painter p(image);
    // An ink disc of radius 35 under a navy one of 33 leaves a 2-pixel dark rim.
    p.fillEllipse(36, 36, 35, 35, Palette::ink);
    p.fillEllipse(36, 36, 33, 33, sf::Color(14, 20, 38));
    // Faint rings at radii 30, 24, 18, 12 and 6.
    for (int r = 30; r > 4; r -= 6) {
        p.ringEllipse(36, 36, r, r, 1, sf::Color(40, 70, 120, 110));
    }
    // The 3-pixel amber ring gets a 1-pixel bright ring on its outer edge.
    p.ringEllipse(36, 36, 33, 33, 3, Palette::amber);
    p.ringEllipse(36, 36, 33, 33, 1, Palette::amberBright);
    // Ember: a glowing star low in the dial.
    p.fillEllipse(24, 48, 7, 7, sf::Color(255, 120, 30, 90));
    p.fillEllipse(24, 48, 4, 4, sf::Color(255, 160, 60));
    p.fillEllipse(24, 48, 2, 2, sf::Color(255, 240, 200));
    // The watch ship climbing away from it.
    p.fillPolygon({30, 44, 52, 20, 44, 44}, Palette::green);
    p.fillPolygon({52, 20, 36, 30, 44, 44}, Palette::greenMid);
    p.fillPolygon({52, 20, 30, 44, 36, 38}, sf::Color(160, 255, 160));
    p.line(29, 45, 25, 49, Palette::amberBright);
    // Tick marks of the dial.
    for (int i = 0; i < 12; ++i) {
        // Twelve ticks 30° apart at radius 29; the casts truncate toward zero.
        const double a = i * M_PI / 6;
        p.set(static_cast<int>(36 + 29 * std::cos(a)), static_cast<int>(36 + 29 * std::sin(a)), Palette::amber);
    }
    return image;
}

sf::Image optionsPanel(const InterfaceKit& kit)
{
    const int w = 464, h = 140;
    sf::Image image = blankImage(w, h);
    Painter p(image);
    PanelStyle s = greenPanel();
    s.seed = 61;
    s.alpha = 240;
    drawPanel(p, 0, 0, w, h, s);
    // The tab spans 170..293, centred on 232 = w / 2, where the heading is centred too.
    drawHeaderTab(p, 170, 4, 124, 16, Palette::greenMid);
    kit.label.drawCentred(p.target(), 232, 11, "SETTINGS", Palette::amber);
    // Three columns: labels at 18, 168 and 318 from the panel's left.
    for (int c = 0; c < 3; ++c) {
        // Wells at x 12, 162 and 312, each 142 wide with 8-pixel gaps; they run from row 24 to
        // 129.
        drawInset(p, 12 + 150 * c, 24, 142, h - 34, Palette::green, 210);
    }
    return image;
}

sf::Image cheatsPanel(const InterfaceKit& kit)
{
    const int w = 184, h = 60;
    sf::Image image = blankImage(w, h);
    Painter p(image);
    PanelStyle s = amberPanel();
    s.seed = 62;
    // Red replaces the amber preset's accent, so the trim line is red.
    s.accent = Palette::red;
    drawPanel(p, 0, 0, w, h, s);
    drawHazardStripes(p, 6, 5, w - 12, 4, Palette::amber, sf::Color(20, 18, 14), 4);
    kit.small.draw(p.target(), 10, 11, "DIAGNOSTICS", Palette::amber);
    return image;
}

sf::Image toggle(bool on)
{
    const int w = 20, h = 10;
    sf::Image image = blankImage(w, h);
    Painter p(image);
    p.fillRect(0, 0, w, h, Palette::ink);
    p.gradientRect(1, 1, w - 2, h - 2, on ? sf::Color(0, 70, 30) : sf::Color(30, 20, 22),
                   on ? sf::Color(0, 120, 50) : sf::Color(18, 14, 18));
    // The four corner pixels are cleared to round the switch.
    p.set(0, 0, sf::Color::Transparent);
    p.set(w - 1, 0, sf::Color::Transparent);
    p.set(0, h - 1, sf::Color::Transparent);
    p.set(w - 1, h - 1, sf::Color::Transparent);
    // The knob covers columns 11..18 when on and 1..8 when off.
    const int kx = on ? w - 9 : 1;
    p.gradientRect(kx, 1, 8, h - 2, Palette::steelPale, Palette::steel);
    p.vline(kx, 1, h - 2, Palette::white);
    p.vline(kx + 7, 1, h - 2, Palette::shadow);
    // The lamp sits on the side opposite the knob: column 4 in green when on, column 14 in red
    // when off.
    const int lx = on ? 4 : w - 6;
    p.fillRect(lx, 3, 2, 4, on ? Palette::green : Palette::red);
    return image;
}

sf::Image sliderTrack(bool speed)
{
    // Ends before the toggles' column at x 392 of the settings panel (the track starts at 320).
    const int w = 70, h = 6;
    sf::Image image = blankImage(w, h);
    Painter p(image);
    p.fillRect(0, 0, w, h, Palette::ink);
    for (int x = 1; x < w - 1; ++x) {
        const double t = static_cast<double>(x) / (w - 1);
        const sf::Color c = speed ? mixColor(Palette::greenDeep, Palette::greenMid, t)
                                  : mixColor(sf::Color(30, 24, 8), Palette::amber, t);
        // The speed track has a constant top at row 2. The volume track's top falls from row 4 at
        // the left (x = 1 gives 3.96, rounded to 4) to row 1 at the right (x = 68 gives 1.04,
        // rounded to 1), a wedge. max keeps it off the frame row.
        const int top = speed ? 2 : static_cast<int>(std::round(4 - 3 * t));
        p.vline(x, std::max(1, top), h - 2, c);
    }
    // Tick marks: on the speed track one at each of its eight speeds (3 at the left end, 10 at the
    // right), where the knob stands for it; on a volume track every tenth of the track.
    const int ticks = speed ? 7 : 10;
    for (int i = 0; i <= ticks; ++i) {
        // Ticks fall at round(i · 69 / ticks); on the speed track these are 0, 10, 20, 30, 39, 49,
        // 59 and 69, and min keeps the last one inside the image.
        const int x = std::min(w - 1, static_cast<int>(std::lround(static_cast<double>(i) * (w - 1) / ticks)));
        p.set(x, 0, Palette::steelLight);
        p.set(x, h - 1, Palette::steelLight);
    }
    return image;
}

sf::Image sliderKnob()
{
    sf::Image image = blankImage(5, 10);
    Painter p(image);
    // Ink frame, gradient body, a green centre line on rows 2..7, and cleared corners.
    p.fillRect(0, 0, 5, 10, Palette::ink);
    p.gradientRect(1, 1, 3, 8, Palette::steelPale, Palette::steel);
    p.vline(2, 2, 7, Palette::green);
    p.set(0, 0, sf::Color::Transparent);
    p.set(4, 0, sf::Color::Transparent);
    p.set(0, 9, sf::Color::Transparent);
    p.set(4, 9, sf::Color::Transparent);
    return image;
}

sf::Image iconButton(bool folder)
{
    const int w = 16, h = 14;
    sf::Image image = blankImage(w, h);
    Painter p(image);
    // A single up-state face; the content ignores the given ink and draws its own colours centred
    // at (8, 6.5).
    drawButtonFace(p, {0, 0, w, h}, ButtonState::Up, ButtonTone::Green,
                   [folder](Painter& q, const sf::IntRect& f, ButtonState, sf::Color) {
                       if (folder) {
                           Icons::folder(q, f.left + 8, f.top + 6.5, 10, Palette::amber);
                       } else {
                           Icons::document(q, f.left + 8, f.top + 6.5, 9, sf::Color(190, 230, 190));
                       }
                   });
    return image;
}

sf::Image blackout()
{
    const int w = 640, h = 360;
    sf::Image image = blankImage(w, h);
    Painter p(image);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const double dx = (x - w / 2.0) / (w / 2.0);
            const double dy = (y - h / 2.0) / (h / 2.0);
            // dx and dy run from −1 to 1, so edge is 0 at the centre and reaches the cap of 1
            // toward the corners.
            const double edge = std::min(1.0, dx * dx * 0.5 + dy * dy * 0.5);
            int alpha = 150 + static_cast<int>(60 * edge) + (y % 2 ? 8 : 0);
            // The centre on an even row gives 150, rounded down to 148. A corner on an odd row
            // gives 150 + 60 + 8 = 218, then 216. The cap of 230 is never reached, since the
            // largest sum is 218.
            alpha = std::min(alpha, 230) / 4 * 4;
            p.set(x, y, sf::Color(2, 4, 10, static_cast<sf::Uint8>(alpha)));
        }
    }
    return image;
}

sf::Image pauseMenu(const InterfaceKit& kit)
{
    const int w = 132, h = 208;
    sf::Image image = blankImage(w, h);
    Painter p(image);
    PanelStyle s = greenPanel();
    s.seed = 71;
    s.chamfer = 6;
    drawPanel(p, 0, 0, w, h, s);
    // Tab, heading and well are all centred on x 66 = w / 2; the well ends 4 rows above the
    // bottom.
    drawHeaderTab(p, 16, 6, 100, 18, Palette::greenMid);
    kit.heading.drawCentred(p.target(), w / 2, 14, "PAUSED", Palette::amberBright);
    drawInset(p, 26, 58, 80, 146, Palette::green, 200);
    // Stripes run across row 32 from x 10 to 121.
    drawHazardStripes(p, 10, 32, w - 20, 3, Palette::amberDim, sf::Color(16, 16, 22), 3);
    kit.small.drawCentred(p.target(), w / 2, 44, "SHIP SYSTEMS HELD", Palette::greenMid);
    return image;
}

sf::Image studioLogo(const InterfaceKit& kit)
{
    const int w = 240, h = 80;
    sf::Image image = blankImage(w, h);
    Painter p(image);
    // A bright keel: a hull seen from the side, its keel line glowing.
    p.fillPolygon({8, 30, 64, 30, 56, 50, 18, 50}, sf::Color(40, 56, 84));
    p.fillPolygon({8, 30, 64, 30, 62, 34, 10, 34}, Palette::steelPale);
    p.fillPolygon({18, 50, 56, 50, 52, 54, 22, 54}, Palette::amberBright);
    p.fillPolygon({22, 54, 52, 54, 37, 66}, Palette::amber);
    p.fillEllipse(37, 58, 16, 6, sf::Color(255, 170, 40, 60));
    // A mast at x 36 carries two triangular sails on either side of it.
    p.vline(36, 10, 30, Palette::steelLight);
    p.fillPolygon({37, 12, 58, 27, 37, 27}, sf::Color(200, 214, 230));
    p.fillPolygon({35, 16, 18, 27, 35, 27}, sf::Color(150, 164, 190));
    const sf::Image word = lettering(kit.display, "BRIGHTKEEL", 168, 44, Palette::amberBright, Palette::amber);
    // An empty source rectangle makes copy take the whole word image, and applyAlpha blends it
    // over the drawing.
    image.copy(word, 70, 8, sf::IntRect(0, 0, 0, 0), true);
    // The caption is centred at 154 = 70 + 168 / 2, under the word.
    kit.label.drawCentred(image, 154, 62, "S T U D I O", Palette::steelPale);
    return image;
}

sf::Image wordmarkLogo(const InterfaceKit& kit, int w, int h, const std::string& word, const std::string& caption,
                       sf::Color top, sf::Color bottom)
{
    sf::Image image = blankImage(w, h);
    Painter p(image);
    PanelStyle s = plainPanel();
    // Seeding with w + h gives logos of different sizes different grain.
    s.seed = static_cast<std::uint32_t>(w + h);
    s.chamfer = 5;
    s.alpha = 220;
    drawPanel(p, 0, 0, w, h, s);
    // The letters fill a band 16 narrower than the panel, placed at (8, 6), and are blended on by
    // copy; the caption sits 12 rows from the bottom.
    const sf::Image letters = lettering(kit.display, word, w - 16, 46, top, bottom);
    image.copy(letters, 8, 6, sf::IntRect(0, 0, 0, 0), true);
    kit.small.drawCentred(image, w / 2, h - 12, caption, Palette::steelPale);
    return image;
}

sf::Image luaLogo(const InterfaceKit& kit)
{
    const int w = 150, h = 74;
    sf::Image image = wordmarkLogo(kit, w, h, "Lua", "powered by Lua 5.1", sf::Color(150, 170, 255),
                                   sf::Color(60, 70, 200));
    Painter p(image);
    // A small planet and its moon beside the word.
    p.fillEllipse(26, 30, 13, 13, sf::Color(30, 36, 120));
    p.fillEllipse(24, 28, 11, 11, sf::Color(50, 60, 170));
    p.fillEllipse(29, 25, 3.5, 3.5, Palette::white);
    p.fillEllipse(44, 14, 4, 4, sf::Color(50, 60, 170));
    p.ringEllipse(26, 30, 20, 20, 1, sf::Color(120, 130, 220, 90));
    return image;
}
} // namespace

void drawTitleImages(InterfaceKit& kit)
{
    kit.save(titlePanelWide(kit), "title_screen/title_panel_wide.png");
    // The title word is spaced one extra pixel between letters.
    kit.save(lettering(kit.display, "FARWATCH", 164, 34, Palette::amberBright, sf::Color(190, 70, 10), 1),
             "title_screen/farwatch_title.png");
    {
        // A font built only for this title; the block ends its lifetime right after the save.
        const PixelFont ember(PixelFont::Face::Title, 20, false);
        kit.save(lettering(ember, "EMBERFALL", 154, 20, sf::Color(255, 150, 60), sf::Color(200, 40, 20), 4),
                 "title_screen/emberfall_title.png");
    }
    kit.save(titleLogo(), "title_screen/title_logo.png");

    const struct {
        const char* file;
        const char* caption;
        ButtonTone tone;
    } titleButtons[] = {
        {"button_continue.png", "CONTINUE", ButtonTone::Green}, {"button_newgame.png", "NEW GAME", ButtonTone::Green},
        {"button_characters.png", "CREW", ButtonTone::Green},   {"button_options.png", "OPTIONS", ButtonTone::Green},
        {"button_challenges.png", "DEEDS", ButtonTone::Amber},  {"button_credits.png", "CREDITS", ButtonTone::Green},
        {"button_website.png", "WEBSITE", ButtonTone::Green},   {"button_quit.png", "QUIT", ButtonTone::Red},
    };
    for (const auto& b : titleButtons) {
        // labelFor receives the caption and 47, six less than the 53-pixel button.
        kit.save(buildButtonSheet(titleLayout(), labelContent(b.caption, kit.labelFor(b.caption, 47)), b.tone),
                 std::string("title_screen/") + b.file);
    }

    kit.save(optionsPanel(kit), "options_screen/options_panel.png");
    kit.save(cheatsPanel(kit), "options_screen/cheats_panel.png");
    kit.save(toggle(true), "options_screen/toggle_on.png");
    kit.save(toggle(false), "options_screen/toggle_off.png");
    kit.save(sliderTrack(true), "options_screen/textspeedslider_bg.png");
    kit.save(sliderTrack(false), "options_screen/soundslider_bg.png");
    kit.save(sliderKnob(), "options_screen/slider_point.png");
    kit.save(iconButton(false), "options_screen/file_button.png");
    kit.save(iconButton(true), "options_screen/folder_button.png");

    kit.save(blackout(), "menu_popup/blackout_wholescreen.png");
    kit.save(pauseMenu(kit), "menu_popup/menu.png");
    // Save and main-menu share a 52 × 24 layout with a full-width highlight; resume is a separate
    // 66-pixel layout.
    ButtonLayout pauseButton = regularLayout(52, 24);
    pauseButton.highlight.width = 52;
    // SAVE uses kit.label as is, while MAIN MENU goes through labelFor with 46.
    kit.save(buildButtonSheet(pauseButton, labelContent("SAVE", kit.label)), "menu_popup/button_savegame.png");
    kit.save(buildButtonSheet(pauseButton, labelContent("MAIN MENU", kit.labelFor("MAIN MENU", 46)), ButtonTone::Amber),
             "menu_popup/button_mainmenu.png");
    kit.save(buildButtonSheet(regularLayout(66, 24), labelContent("RESUME", kit.label)), "menu_popup/button_resume.png");

    kit.save(studioLogo(kit), "credits/brightkeel.png");
    kit.save(wordmarkLogo(kit, 196, 72, "SFML", "Simple and Fast Multimedia Library", sf::Color(150, 255, 150),
                          sf::Color(40, 160, 60)),
             "thirdpartylogos/sfml-logo-small.png");
    // The roll places this logo 221 left of the centre and the Lua logo 220 right of it: two units
    // narrower than the Lua logo, the row of three stands centred on the screen.
    kit.save(wordmarkLogo(kit, 148, 74, "{JsonCpp}", "JSON for C++", sf::Color(255, 220, 140), Palette::amber),
             "thirdpartylogos/jsoncpp.png");
    kit.save(luaLogo(kit), "thirdpartylogos/powered-by-lua.png");
}
