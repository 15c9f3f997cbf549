#include "interface/ButtonSheet.h"
#include "interface/Icons.h"
#include "interface/ImageGroups.h"
#include "interface/InterfaceKit.h"
#include "interface/Palette.h"
#include "interface/Surfaces.h"

#include <cmath>
#include <cstdio>

namespace {
const char* const related = "general/character_related/";

sf::Image windowIcon()
{
    sf::Image image = blankImage(32, 32);
    Painter p(image);
    PanelStyle s = greenPanel();
    s.rivets = false;
    s.chamfer = 4;
    s.seed = 11;
    drawPanel(p, 0, 0, 32, 32, s);
    p.fillEllipse(16, 16, 11, 11, sf::Color(6, 10, 22));
    p.ringEllipse(16, 16, 11, 11, 2, Palette::amber);
    p.ringEllipse(16, 16, 8, 8, 1, withAlpha(Palette::amberDim, 200));
    // The watch: a ship heading up-right with an ember trail.
    p.fillPolygon({10, 22, 22, 10, 17, 21}, Palette::green);
    p.fillPolygon({22, 10, 14, 14, 17, 21}, Palette::greenMid);
    p.set(9, 23, Palette::amberBright);
    p.set(8, 24, Palette::amber);
    p.set(7, 25, Palette::amberDim);
    return image;
}

sf::Image cursor()
{
    // Hot spot at the top-left pixel: the arrow's tip is pixel (0, 0).
    sf::Image image = blankImage(11, 17);
    Painter p(image);
    const std::vector<double> outlinePts{0, 0, 10.5, 10.5, 6, 10.5, 8.5, 16, 6, 17, 3.5, 11.5, 0, 15};
    p.fillPolygon(outlinePts, Palette::ink);
    p.fillPolygon({1, 2.2, 8, 9.6, 4.8, 9.6, 7.2, 15, 6.3, 15.5, 3.8, 10.3, 1, 13}, Palette::green);
    for (int y = 2; y < 16; ++y) {
        for (int x = 1; x < 10; ++x) {
            if (p.get(x, y) == Palette::green) {
                p.set(x, y, mixColor(sf::Color(150, 255, 150), sf::Color(0, 150, 40), (x + y) / 20.0));
            }
        }
    }
    p.set(0, 0, Palette::green);
    return image;
}

sf::Image saveFrame(int frame, int frames)
{
    sf::Image image = blankImage(20, 20);
    Painter p(image);
    p.fillEllipse(10, 10, 9.5, 9.5, sf::Color(6, 10, 20, 200));
    // A data disk in the middle.
    p.fillRect(6, 6, 8, 8, Palette::steel);
    p.fillRect(7, 6, 6, 3, Palette::steelPale);
    p.fillRect(7, 10, 6, 4, Palette::shadow);
    p.hline(8, 11, 12, Palette::greenMid);
    // An orbiting arc with a fading tail.
    const double head = 2.0 * M_PI * frame / frames;
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 20; ++x) {
            const double dx = x + 0.5 - 10, dy = y + 0.5 - 10;
            const double r = std::sqrt(dx * dx + dy * dy);
            if (r < 7.2 || r > 9.6) {
                continue;
            }
            double behind = head - std::atan2(dy, dx);
            behind = std::fmod(behind + 4 * M_PI, 2 * M_PI);
            if (behind < 2.6) {
                const double f = 1.0 - behind / 2.6;
                p.blend(x, y, withAlpha(mixColor(Palette::greenDim, sf::Color(180, 255, 180), f),
                                        static_cast<sf::Uint8>(80 + 175 * f)));
            } else {
                p.blend(x, y, sf::Color(40, 60, 90, 90));
            }
        }
    }
    return image;
}

sf::Image rankBadge(int rank)
{
    // The card draws the badge 14 units right of the portrait's corner and under the portrait;
    // the shield starts 14 columns further in, past the 28-wide portrait, so it stands whole
    // beside the head instead of peeking out from behind it. It also starts 8 rows down: the
    // selection marker's top-right bracket (7 rows tall) runs through the rows above, and the
    // badge, drawn after the marker, would hide it; below it the shield stays clear of the
    // marker's bottom bracket too.
    constexpr int in = 14;
    constexpr int down = 8;
    sf::Image image = blankImage(in + 13, down + 14);
    Painter p(image);
    p.fillPolygon({in, down, in + 13, down, in + 13, down + 10, in + 6.5, down + 14, in, down + 10}, Palette::ink);
    p.fillPolygon({in + 1, down + 1, in + 12, down + 1, in + 12, down + 9.5, in + 6.5, down + 12.8, in + 1, down + 9.5},
                  sf::Color(30, 34, 50));
    // The face darkens toward the point, as lit from above.
    for (int row = 2; row <= 9; ++row) {
        const int fade = 9 - row;
        p.hline(in + 1, in + 11, down + row, sf::Color(26 + 2 * fade, 30 + 2 * fade, 44 + 3 * fade));
    }
    p.hline(in + 1, in + 11, down + 1, Palette::steelLight);
    // One bar per deployment, the newest on top, stacked from the point of the shield.
    for (int i = 0; i < rank; ++i) {
        const int y = down + 10 - 3 * i;
        const sf::Color c = i == rank - 1 ? Palette::amberBright : Palette::amber;
        p.hline(in + 3, in + 9, y, c);
        p.hline(in + 4, in + 8, y + 1, scaleColor(c, 0.6));
    }
    return image;
}

enum class PadTone { Online, Offline, Leader, Medic, Engineer, CrewOnline, CrewOffline };

sf::Image platform(PadTone tone)
{
    const int w = 54, h = 34;
    sf::Image image = blankImage(w, h);
    Painter p(image);
    sf::Color glow = Palette::green;
    bool lit = true;
    switch (tone) {
    case PadTone::Online: glow = Palette::green; break;
    case PadTone::Offline: glow = Palette::steelLight; lit = false; break;
    case PadTone::Leader: glow = Palette::amberBright; break;
    case PadTone::Medic: glow = sf::Color(255, 96, 84); break;
    case PadTone::Engineer: glow = sf::Color(80, 190, 255); break;
    case PadTone::CrewOnline: glow = sf::Color(120, 255, 200); break;
    case PadTone::CrewOffline: glow = sf::Color(70, 110, 100); lit = false; break;
    }
    // A faint light column over the pad when it is powered.
    if (lit) {
        for (int y = 4; y < 28; ++y) {
            const auto a = static_cast<sf::Uint8>(6 + y * 1.6);
            p.blendRect(13, y, 28, 1, withAlpha(glow, a / 3));
            p.blendRect(17, y, 20, 1, withAlpha(glow, a / 3));
        }
    }
    // The pad: a bevelled disc seen from above at a slant.
    p.fillEllipse(27, 27.5, 24, 6, Palette::ink);
    p.fillEllipse(27, 26.5, 23, 5.5, sf::Color(44, 54, 76));
    p.fillEllipse(27, 25.5, 21, 4.6, sf::Color(62, 76, 104));
    p.ringEllipse(27, 25.5, 18, 3.6, 1.2, lit ? glow : scaleColor(glow, 0.7));
    p.fillEllipse(27, 25.5, 12, 2.4, lit ? withAlpha(glow, 120) : sf::Color(26, 32, 46));
    p.hline(12, 42, 31, sf::Color(20, 24, 36));
    // Side lamps.
    p.fillRect(3, 26, 2, 2, lit ? glow : Palette::shadow);
    p.fillRect(49, 26, 2, 2, lit ? glow : Palette::shadow);
    // Role glyph on the front rim.
    if (tone == PadTone::Leader) {
        Icons::star(p, 27, 29.5, 3.5, Palette::amberBright);
    } else if (tone == PadTone::Medic) {
        p.fillRect(25, 28, 5, 1, sf::Color(255, 230, 230));
        p.fillRect(27, 26, 1, 5, sf::Color(255, 230, 230));
    } else if (tone == PadTone::Engineer) {
        p.ringEllipse(27.5, 28.5, 2.6, 2.6, 1.2, sf::Color(200, 235, 255));
    }
    return image;
}

sf::Image selectedMarker()
{
    sf::Image image = blankImage(46, 30);
    Painter p(image);
    for (int y = 1; y < 29; ++y) {
        p.blendRect(1, y, 44, 1, withAlpha(Palette::green, static_cast<sf::Uint8>(4 + y)));
    }
    drawCornerBrackets(p, 0, 0, 46, 30, 7, Palette::green);
    drawCornerBrackets(p, 1, 1, 44, 28, 5, withAlpha(Palette::greenMid, 180));
    p.fillPolygon({20, 0, 26, 0, 23, 3}, Palette::amberBright);
    return image;
}

sf::Image nameTag()
{
    // Tall enough for a first and a last name on two lines (drawn from 3 units below its top).
    // No trim line or rivets inside: the names fill the plate down to the green rim line, and a
    // trim line there would run through the second line.
    const int w = 56, h = 21;
    sf::Image image = blankImage(w, h);
    Painter p(image);
    PanelStyle s = plainPanel();
    s.chamfer = 2;
    s.seed = 5;
    s.trim = false;
    s.rivets = false;
    s.fillTop = {24, 32, 50};
    s.fillBottom = {12, 16, 28};
    drawPanel(p, 0, 0, w, h, s);
    p.hline(3, w - 4, h - 3, withAlpha(Palette::greenDim, 220));
    p.set(2, h / 2 - 1, Palette::greenMid);
    p.set(w - 3, h / 2 - 1, Palette::greenMid);
    return image;
}

sf::Image deathIcon()
{
    sf::Image image = blankImage(44, 30);
    Painter p(image);
    p.fillEllipse(22, 15, 15, 13, sf::Color(60, 10, 10, 90));
    Icons::skull(p, 22, 14, 16, sf::Color(196, 190, 176), sf::Color(40, 6, 6));
    p.fillRect(17, 17, 10, 1, sf::Color(150, 140, 126));
    p.line(6, 26, 38, 26, withAlpha(Palette::red, 200));
    p.line(6, 27, 38, 27, withAlpha(Palette::redDim, 200));
    return image;
}

sf::Image smallPanel(int w, int h, const PanelStyle& style)
{
    sf::Image image = blankImage(w, h);
    Painter p(image);
    drawPanel(p, 0, 0, w, h, style);
    return image;
}

sf::Image popupPanel(bool error, const InterfaceKit& kit)
{
    const int w = 260, h = 148;
    sf::Image image = blankImage(w, h);
    Painter p(image);
    PanelStyle s = error ? amberPanel() : greenPanel();
    s.seed = error ? 41 : 40;
    s.chamfer = 5;
    if (error) {
        s.accent = Palette::red;
    }
    drawPanel(p, 0, 0, w, h, s);
    drawInset(p, 10, 12, w - 20, 92, error ? Palette::red : Palette::green, 255);
    if (error) {
        drawHazardStripes(p, 8, 4, w - 16, 4, Palette::amber, sf::Color(20, 16, 10), 4);
        kit.small.draw(p.target(), 14, 108, "FAULT", Palette::red);
    } else {
        p.hline(8, w - 9, 6, withAlpha(Palette::greenMid, 160));
        kit.small.draw(p.target(), 14, 108, "NOTICE", Palette::greenDim);
    }
    return image;
}

sf::Image infoScreen()
{
    // The details texts run from (11, 13) to about (125, 165); the experience panel joins at 166.
    // Opaque: the panel opens over the landing party's cards.
    const int w = 136, h = 166;
    sf::Image image = blankImage(w, h);
    Painter p(image);
    PanelStyle s = greenPanel();
    s.seed = 21;
    drawPanel(p, 0, 0, w, h, s);
    drawInset(p, 8, 10, w - 16, h - 16, Palette::green);
    drawCornerBrackets(p, 8, 10, w - 16, h - 16, 5, withAlpha(Palette::greenMid, 200));
    return image;
}

sf::Image crewTeamPanel(const InterfaceKit& kit)
{
    const int w = 256, h = 254;
    sf::Image image = blankImage(w, h);
    Painter p(image);
    PanelStyle s = greenPanel();
    s.seed = 23;
    drawPanel(p, 0, 0, w, h, s);
    drawInset(p, 8, 20, w - 16, h - 28, Palette::green, 230);
    drawGrid(p, 9, 21, w - 18, h - 30, 12, sf::Color(0, 255, 0, 10));
    drawHeaderTab(p, 70, 4, 116, 14, Palette::greenMid);
    kit.small.drawCentred(p.target(), 128, 10, "LANDING ROSTER", Palette::amber);
    return image;
}

sf::Image topBorder()
{
    const int w = 82, h = 18;
    sf::Image image = blankImage(w, h);
    Painter p(image);
    p.fillPolygon({0, 0, 82, 0, 74, 17, 8, 17}, Palette::ink);
    for (int y = 0; y < 16; ++y) {
        p.hline(1 + y / 2, 80 - y / 2, y, mixColor(sf::Color(44, 56, 84), sf::Color(16, 20, 34), y / 15.0));
    }
    p.hline(9, 72, 15, Palette::amber);
    p.hline(2, 79, 0, Palette::steelLight);
    p.line(1, 0, 8, 16, Palette::steelLight);
    p.line(80, 0, 73, 16, Palette::shadow);
    return image;
}
} // namespace

void drawGeneralImages(InterfaceKit& kit)
{
    kit.save(windowIcon(), "icon.png");
    kit.save(cursor(), "general/cursor.png");

    kit.save(buildButtonSheet(regularLayout(50, 24),
                              [&](Painter& p, const sf::IntRect& f, ButtonState, sf::Color ink) {
                                  Icons::arrow(p, f.left + 8.5, f.top + f.height / 2.0, 7, 0, ink);
                                  kit.label.drawCentred(p.target(), f.left + 29, f.top + f.height / 2 - 1, "LEAVE", ink);
                              },
                              ButtonTone::Amber),
             "general/button_leave.png");
    kit.save(buildButtonSheet(regularLayout(31, 21), labelContent("MENU", kit.label)), "general/button_menu.png");

    PanelStyle panel = greenPanel();
    panel.seed = 31;
    kit.save(smallPanel(68, 40, panel), "general/small_panel.png");
    panel.seed = 32;
    panel.accent = Palette::amberDim;
    kit.save(smallPanel(96, 48, panel), "general/small_panel_2.png");
    kit.save(popupPanel(false, kit), "general/small_panel_3.png");
    kit.save(popupPanel(true, kit), "general/small_panel_4.png");
    kit.save(infoScreen(), "general/character_infoscreen.png");
    kit.save(crewTeamPanel(kit), "general/crewteam_panel.png");
    kit.save(topBorder(), "general/topborder_screen.png");

    for (int i = 1; i <= 25; ++i) {
        char name[64];
        std::snprintf(name, sizeof name, "general/save/save_%02d.png", i);
        kit.save(saveFrame(i - 1, 25), name);
    }
    for (int rank = 1; rank <= 4; ++rank) {
        kit.save(rankBadge(rank), "general/ranks/rank_" + std::to_string(rank) + ".png");
    }

    const std::string dir = related;
    kit.save(platform(PadTone::Online), dir + "character_baseplatform_normal_online.png");
    kit.save(platform(PadTone::Offline), dir + "character_baseplatform_normal_offline.png");
    kit.save(platform(PadTone::Leader), dir + "character_baseplatform_leader_online.png");
    kit.save(platform(PadTone::Medic), dir + "character_baseplatform_medic_online.png");
    kit.save(platform(PadTone::Engineer), dir + "character_baseplatform_engineer_online.png");
    kit.save(platform(PadTone::CrewOnline), dir + "character_baseplatform_crew_online.png");
    kit.save(platform(PadTone::CrewOffline), dir + "character_baseplatform_crew_offline.png");
    // A free role seat: the role's glyph on an unpowered pad.
    for (const auto& [tone, name] : {std::pair{PadTone::Leader, "leader"}, std::pair{PadTone::Medic, "medic"},
                                     std::pair{PadTone::Engineer, "engineer"}}) {
        sf::Image off = platform(tone);
        Painter p(off);
        // Power the pad down: keep the glyph, dim the light column and ring.
        for (int y = 0; y < 34; ++y) {
            for (int x = 0; x < 54; ++x) {
                sf::Color c = p.get(x, y);
                if (c.a == 0) {
                    continue;
                }
                if (y < 20) {
                    p.set(x, y, sf::Color::Transparent);
                    continue;
                }
                const int grey = (c.r + c.g + c.b) / 3;
                p.set(x, y, mixColor(c, sf::Color(grey, grey, grey + 10, c.a), 0.65));
            }
        }
        kit.save(off, dir + "character_baseplatform_" + name + "_offline.png");
    }
    kit.save(selectedMarker(), dir + "character_baseplatform_selected.png");
    kit.save(nameTag(), dir + "character_nametag.png");
    kit.save(deathIcon(), dir + "character_death_icon.png");
}
