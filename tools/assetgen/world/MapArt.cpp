/*
 * Generates the star-map screen's art and writes every file under `dir`: tiling space backgrounds,
 * ship sprite frames, markers, icons, HUD panels, button sheets, status-light flashes, asteroid
 * layers and fog textures. writeMapArt calls one writer per asset group; each writer builds a
 * Canvas at a fixed size, paints it with the Canvas primitives and the shared painters, and saves
 * it. Every Rng and Noise is seeded with a constant or with a value drawn from such an Rng, so the
 * seeds repeat from run to run. The space sheet is built in two passes, a shared base across the
 * whole sheet and then per-cell layers weighted to zero at cell borders. The button sheets join
 * hud faces with labels drawn on the image after conversion.
 */
#include "world/MapArt.h"

#include "common/Noise.h"
#include "common/Rng.h"
#include "world/HudPainter.h"
#include "world/PlanetPainter.h"
#include "world/SaveCanvas.h"
#include "world/ShipPainter.h"
#include "world/SpacePainter.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {
constexpr float Pi = 3.14159265f;
// Side in pixels of one space tile; the tile sheet is 4 × 4 cells, so 512 × 512.
constexpr int Cell = 128;

float smoothstep(float e0, float e1, float x)
{
    // Hermite smoothstep: x clamped to [e0, e1] and eased; e.g. e0 2, e1 34, x 18 gives t 0.5 and
    // a result of 0.5.
    const float t = std::clamp((x - e0) / (e1 - e0), 0.f, 1.f);
    return t * t * (3.f - 2.f * t);
}

// Zero-pads to two digits, e.g. 7 becomes "07" and 12 stays "12"; only meant for 0 to 99.
std::string twoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// Weight of a cell's own features: zero along the cell's border, so that every cell shares the same
// edges (those of the periodic base layer) and any two cells can lie side by side without a seam.
struct CellWindow {
    int left;
    int top;
    float strength;
};

// Its signature is the weight callback taken by paintNebulaLayer, and `context` must point to a
// CellWindow. Pixels outside the 128 × 128 cell get weight 0, so one layer cannot spill into its
// neighbours.
float cellWindow(int x, int y, void* context)
{
    const auto* w = static_cast<const CellWindow*>(context);
    const int lx = x - w->left;
    const int ly = y - w->top;
    if (lx < 0 || ly < 0 || lx >= Cell || ly >= Cell) {
        return 0.f;
    }
    auto edge = [](int t) {
        // Distance to the nearer border of the cell: t 0 or 127 gives 0, t 63 gives 63.
        const float d = static_cast<float>(std::min(t, Cell - 1 - t));
        // Zero within 2 pixels of the border and full from 34 pixels in; e.g. 18 pixels in gives
        // 0.5.
        return smoothstep(2.f, 34.f, d);
    };
    // A product of both axes, so corners fade twice: lx 18 and ly 64 give 0.5 × 1 × strength.
    return edge(lx) * edge(ly) * w->strength;
}

void writeSpaceTiles(const std::filesystem::path& dir)
{
    Canvas sheet(4 * Cell, 4 * Cell);
    NebulaStyle base;
    base.base = rgb(3, 4, 12);
    base.deep = rgb(16, 14, 42);
    base.mid = rgb(38, 54, 116);
    base.bright = rgb(90, 110, 180);
    base.coverage = 0.55f;
    base.glowGain = 0.8f;
    base.scale = 64.0;
    base.seed = 4101;
    // Painted over the whole sheet with Cell passed in, forming the base that the windowed layers
    // leave untouched along every cell border.
    paintNebula(sheet, base, Cell);

    // Each cell gets its own gas in one of four moods.
    const Rgba deeps[4] = {rgb(40, 16, 60), rgb(10, 40, 60), rgb(60, 24, 30), rgb(20, 30, 70)};
    const Rgba mids[4] = {rgb(110, 50, 140), rgb(30, 110, 130), rgb(150, 70, 60), rgb(60, 90, 170)};
    const Rgba brights[4] = {rgb(220, 150, 230), rgb(140, 230, 220), rgb(250, 180, 120), rgb(170, 200, 255)};
    Rng rng(4102);
    for (int cy = 0; cy < 4; ++cy) {
        for (int cx = 0; cx < 4; ++cx) {
            // Horizontal neighbours differ by 3 mod 4, and vertical neighbours by 2 or 3 (the cy /
            // 2 term adds 1 going from row 1 to row 2), so no two adjacent cells share a mood;
            // e.g. cx 1, cy 2 gives (3 + 4 + 1) % 4 = 0.
            const int mood = (cx * 3 + cy * 2 + cy / 2) % 4;
            NebulaStyle own;
            own.base = rgb(3, 4, 12);
            own.deep = deeps[mood];
            own.mid = mids[mood];
            own.bright = brights[mood];
            // The draws come from one Rng in cell order, so adding or reordering a draw changes
            // every later cell.
            own.coverage = static_cast<float>(rng.range(0.15, 0.6));
            own.glowGain = static_cast<float>(rng.range(0.45, 0.9));
            own.scale = rng.range(28.0, 52.0);
            // Seeds 4200 to 4215, one per cell in row-major order.
            own.seed = 4200u + static_cast<std::uint32_t>(cy * 4 + cx);
            CellWindow window{cx * Cell, cy * Cell, 1.f};
            // The window confines the layer to its own cell and fades it out before the border.
            paintNebulaLayer(sheet, own, 0, cellWindow, &window);
        }
    }
    // Stars: per cell, kept off the borders so that no star is cut by a seam.
    for (int cy = 0; cy < 4; ++cy) {
        for (int cx = 0; cx < 4; ++cx) {
            Canvas stars(Cell, Cell);
            // A separate Rng per cell, seeded by cell index, so one cell's extra draws do not
            // shift another cell's stars.
            Rng starRng(4300u + static_cast<std::uint64_t>(cy * 4 + cx));
            paintStars(stars, starRng, starRng.between(70, 120), 3);
            if (starRng.chance(0.35)) { // a distant galaxy
                // Centres 30 to 98 keep the whole galaxy at least 20 pixels from the 128-pixel
                // cell edges.
                const float gx = static_cast<float>(starRng.between(30, 98));
                const float gy = static_cast<float>(starRng.between(30, 98));
                // Thirteen glows along a line with slope 0.35, their radius falling from 3 at the
                // centre to 1.2 at the ends, form an elongated smudge before the bright core is
                // added.
                for (int i = -6; i <= 6; ++i) {
                    stars.glow(gx + static_cast<float>(i), gy + static_cast<float>(i) * 0.35f,
                               3.f - std::abs(static_cast<float>(i)) * 0.3f, rgb(230, 210, 255), 0.22f);
                }
                stars.glow(gx, gy, 3.f, rgb(255, 240, 220), 0.7f);
            }
            if (starRng.chance(0.3)) { // a small cluster
                const int gx = starRng.between(30, 98);
                const int gy = starRng.between(30, 98);
                for (int i = 0; i < 18; ++i) {
                    // Offsets of ±8 and ±6 around a centre of 30 to 98 keep the cluster inside the
                    // cell.
                    paintStar(stars, gx + starRng.between(-8, 8), gy + starRng.between(-6, 6), rgb(200, 220, 255),
                              static_cast<float>(starRng.range(0.3, 0.8)));
                }
            }
            // Stars are painted on their own cell canvas and drawn in afterwards, so nothing
            // crosses into another cell.
            sheet.draw(stars, cx * Cell, cy * Cell);
        }
    }
    saveCanvas(sheet, dir, "mapscreen/space_tiles.png");
}

void writeShipFrames(const std::filesystem::path& dir)
{
    // Three frames in idle and moving versions give six files, ship_idle0 to ship_moving2.
    for (int frame = 0; frame < 3; ++frame) {
        for (bool moving : {false, true}) {
            Canvas c(45, 40);
            ShipPose pose;
            pose.centreX = 22.5f;
            pose.centreY = 20.5f;
            pose.length = 32.f;
            // Flicker steps 0, 0.5, 1 across the three frames.
            pose.flicker = static_cast<float>(frame) / 2.f;
            // Moving flame is 0.22, 0.27, 0.32; idle flame is 0.04, 0.055, 0.07.
            pose.flame = moving ? 0.22f + 0.05f * static_cast<float>(frame) : 0.04f + 0.015f * static_cast<float>(frame);
            // Idle frame 1 drops the lights to 0.75, so an idle loop shows a blink.
            pose.lights = moving ? 1.f : (frame == 1 ? 0.75f : 1.f);
            paintShip(c, pose);
            saveCanvas(c, dir,
                       std::string("mapscreen/ship_") + (moving ? "moving" : "idle") + std::to_string(frame) + ".png");
        }
    }
}

// Destination marker: a ring that closes in on the point (frames 3, 2, 1, 0 are played in that order).
void writeDestinationMarkers(const std::filesystem::path& dir)
{
    for (int frame = 0; frame < 4; ++frame) {
        Canvas c(20, 20);
        // Radius 3, 5.2, 7.4, 9.6 and fade 1, 0.82, 0.64, 0.46 for frames 0 to 3; the largest ring
        // reaches pixel 19, the canvas edge.
        const float radius = 3.f + 2.2f * static_cast<float>(frame);
        const float fade = 1.f - 0.18f * static_cast<float>(frame);
        for (int i = 0; i < 64; ++i) {
            const float a = static_cast<float>(i) / 64.f * 2.f * Pi;
            // Four brackets rather than a full circle: the gaps turn with the frame.
            const float gapAngle = std::fmod(a + 0.3f * static_cast<float>(frame) + Pi / 4.f, Pi / 2.f);
            if (gapAngle < 0.45f) {
                continue;
            }
            // 64 samples around the ring, floored to pixels, so small rings repeat pixels rather
            // than leaving holes.
            c.blend(static_cast<int>(std::floor(10.f + std::cos(a) * radius)),
                    static_cast<int>(std::floor(10.f + std::sin(a) * radius)), withAlpha(hud::Green, fade));
        }
        c.fillRect(9, 9, 2, 2, rgb(200, 255, 200));
        c.glow(10.f, 10.f, 4.f, hud::Green, 0.5f);
        // Four dimmer dots 3 pixels out from the 2 × 2 centre, one per axis.
        c.blend(9, 6, rgb(0, 200, 0, 180));
        c.blend(9, 13, rgb(0, 200, 0, 180));
        c.blend(6, 9, rgb(0, 200, 0, 180));
        c.blend(13, 9, rgb(0, 200, 0, 180));
        saveCanvas(c, dir, "mapscreen/travel_location" + std::to_string(frame) + ".png");
    }
}

// Planet marker: a targeting reticle; the red one marks a completed mission.
void writePlanetMarker(const std::filesystem::path& dir, const std::string& name, const Rgba& colour)
{
    Canvas c(16, 16);
    for (int i = 0; i < 80; ++i) {
        const float a = static_cast<float>(i) / 80.f * 2.f * Pi;
        // 80 samples of a radius-6.5 circle around (8, 8).
        c.blend(static_cast<int>(std::floor(8.f + std::cos(a) * 6.5f)), static_cast<int>(std::floor(8.f + std::sin(a) * 6.5f)),
                withAlpha(colour, 0.9f));
    }
    const Rgba dim = scaled(colour, 0.55f);
    for (int t = 0; t < 3; ++t) { // tick marks at the four compass points
        // Rows 0 and 2 of each tick sit on column 7 and row 1 on column 8, so every tick is a
        // 3-pixel step from the edge inwards.
        c.blend(7 + (t == 1 ? 1 : 0), t, dim);
        c.blend(7 + (t == 1 ? 1 : 0), 15 - t, dim);
        c.blend(t, 7 + (t == 1 ? 1 : 0), dim);
        c.blend(15 - t, 7 + (t == 1 ? 1 : 0), dim);
    }
    c.fillRect(7, 7, 2, 2, mix(colour, rgb(255, 255, 255), 0.5f));
    c.glow(8.f, 8.f, 4.f, colour, 0.4f);
    saveCanvas(c, dir, "mapscreen/" + name);
}

void writeMissionIcon(const std::filesystem::path& dir)
{
    Canvas c(24, 24);
    c.glow(12.f, 12.f, 11.f, hud::Amber, 0.45f);
    // Three nested diamonds with half-widths 9, 7 and 5 (dark rim, amber, light core), then a bar
    // and a dot forming an exclamation mark.
    c.fillPolygon({12.f, 3.f, 21.f, 12.f, 12.f, 21.f, 3.f, 12.f}, rgb(60, 40, 6));
    c.fillPolygon({12.f, 5.f, 19.f, 12.f, 12.f, 19.f, 5.f, 12.f}, hud::Amber);
    c.fillPolygon({12.f, 7.f, 17.f, 12.f, 12.f, 17.f, 7.f, 12.f}, rgb(240, 190, 60));
    c.fillRect(11, 8, 2, 6, rgb(40, 24, 0));
    c.fillRect(11, 15, 2, 2, rgb(40, 24, 0));
    saveCanvas(c, dir, "mapscreen/map_icon_small.png");
}

// The big ship picture of the deployment screen: the Duvi over a nebula; the dim one with cold engines
// and dark windows (the out-of-fuel event).
void writeBigShips(const std::filesystem::path& dir)
{
    // Two pictures from one routine, with different seeds, weaker gas, dimmer stars, no flame and
    // no lights for the dim one.
    for (bool dim : {false, true}) {
        Canvas c(117, 90);
        NebulaStyle neb;
        neb.seed = dim ? 5202 : 5201;
        neb.scale = 40.0;
        neb.coverage = dim ? 0.3f : 0.5f;
        neb.glowGain = dim ? 0.35f : 0.75f;
        neb.deep = rgb(20, 16, 50);
        neb.mid = rgb(50, 60, 130);
        neb.bright = rgb(140, 120, 210);
        paintNebula(c, neb);
        Rng rng(dim ? 5204 : 5203);
        paintStars(c, rng, 70, 0, dim ? 0.6f : 1.f);
        PlanetLook p;
        p.surface = Surface::Bands;
        p.low = rgb(120, 70, 50);
        p.mid = rgb(180, 130, 90);
        p.high = rgb(230, 210, 170);
        p.seed = 5205;
        p.ambient = 0.03f;
        p.atmosphere = rgb(255, 200, 150);
        p.atmosphereStrength = 0.3f;
        // Centre (100, 82) with radius 30 lies partly outside the 117 × 90 canvas, so only the
        // upper-left part of the planet shows.
        paintPlanet(c, 100.f, 82.f, 30.f, p);
        ShipPose pose;
        pose.centreX = 54.f;
        pose.centreY = 42.f;
        pose.length = 86.f;
        pose.angle = -0.18f;
        pose.flame = dim ? 0.f : 0.12f;
        pose.flicker = 0.5f;
        pose.lights = dim ? 0.f : 1.f;
        paintShip(c, pose);
        if (dim) {
            for (int y = 0; y < c.height(); ++y) {
                for (int x = 0; x < c.width(); ++x) {
                    Rgba& px = c.at(x, y);
                    // Red is cut most and blue least, giving a cold tint; alpha is kept.
                    px = {px.r * 0.55f, px.g * 0.6f, px.b * 0.75f, px.a};
                }
            }
            // Added after the dimming pass so the emergency light keeps its full strength.
            c.glow(20.f, 36.f, 3.f, rgb(255, 60, 40), 0.8f); // one red emergency light
        }
        saveCanvas(c, dir, dim ? "mapscreen/spaceship_big_dim.png" : "mapscreen/spaceship_big.png");
    }
}

void writePanels(const std::filesystem::path& dir)
{
    struct PanelFile {
        const char* name;
        int w;
        int h;
    };
    for (const PanelFile& f : {PanelFile{"mapscreen_panel_status.png", 160, 32}, PanelFile{"mapscreen_panel_top_left.png", 58, 26},
                               PanelFile{"mapscreen_panel_top.png", 64, 26},
                               PanelFile{"mapscreen_panel_bottom_wide.png", 145, 31}}) {
        Canvas c(f.w, f.h);
        hud::panel(c, 0, 0, f.w, f.h);
        // Two of the panels get extra details, chosen by file name.
        if (std::string(f.name) == "mapscreen_panel_top_left.png") {
            c.fillRect(33, 12, 14, 9, rgb(2, 4, 4)); // sockets of the two status lights
            c.fillRect(34, 13, 12, 7, rgb(10, 20, 12));
        }
        if (std::string(f.name) == "mapscreen_panel_status.png") {
            c.fillRect(44, 3, 1, 26, rgb(40, 54, 64)); // separators around the jump button
            c.fillRect(115, 3, 1, 26, rgb(40, 54, 64));
        }
        saveCanvas(c, dir, std::string("mapscreen/") + f.name);
    }
}

// Food: a ration tin with a leaf; starvation: an empty bowl; fuel: a canister. The cannibal versions
// turn the same things grim.
void writeSupplyIcons(const std::filesystem::path& dir)
{
    // The lambdas capture nothing, so the unary + below turns each one into a plain function
    // pointer for the Icon table.
    auto tin = [](Canvas& c, bool cannibal) {
        c.fillRect(3, 3, 12, 11, cannibal ? rgb(120, 40, 36) : rgb(70, 110, 60));
        c.fillRect(3, 3, 12, 2, cannibal ? rgb(170, 70, 60) : rgb(130, 170, 110));
        c.fillRect(3, 12, 12, 2, cannibal ? rgb(70, 20, 20) : rgb(40, 66, 36));
        c.fillRect(5, 6, 8, 4, rgb(220, 210, 180));
        if (cannibal) {
            c.fillRect(6, 7, 6, 2, rgb(140, 20, 20)); // a bone-white label with a red mark
        } else {
            c.fillPolygon({7.f, 9.f, 9.f, 6.f, 11.f, 7.f, 9.f, 9.f}, rgb(60, 150, 50));
        }
    };
    auto bowl = [](Canvas& c, bool cannibal) {
        c.fillEllipse(9.f, 8.f, 7.f, 2.f, rgb(40, 36, 34));
        c.fillPolygon({2.f, 8.f, 16.f, 8.f, 13.f, 13.f, 5.f, 13.f}, rgb(150, 140, 130));
        c.fillRect(4, 9, 10, 1, rgb(190, 180, 170));
        if (cannibal) {
            c.fillRect(6, 6, 7, 1, rgb(230, 220, 200)); // a bone across the bowl
            c.fillRect(5, 5, 2, 3, rgb(230, 220, 200));
            c.fillRect(12, 5, 2, 3, rgb(230, 220, 200));
        }
        // The red cross is drawn over the bowl in both versions, after the bone.
        c.line(3, 1, 15, 13, rgb(220, 40, 30), 0.85f);
        c.line(15, 1, 3, 13, rgb(220, 40, 30), 0.85f);
    };
    auto canister = [](Canvas& c, bool cannibal) {
        const Rgba body = cannibal ? rgb(150, 50, 40) : rgb(190, 130, 20);
        c.fillRect(4, 3, 10, 11, body);
        c.fillRect(4, 3, 10, 2, mix(body, rgb(255, 255, 255), 0.35f));
        c.fillRect(4, 12, 10, 2, scaled(body, 0.6f));
        c.fillRect(11, 1, 3, 2, rgb(110, 110, 120));
        c.line(5, 6, 12, 12, scaled(body, 0.7f));
        c.line(12, 6, 5, 12, scaled(body, 0.7f));
        if (cannibal) {
            c.fillCircle(9.f, 9.f, 2.f, rgb(235, 225, 205)); // a skull stamp
            c.blend(8, 9, rgb(40, 10, 10));
            c.blend(10, 9, rgb(40, 10, 10));
        }
    };
    struct Icon {
        const char* name;
        void (*paint)(Canvas&, bool);
        bool cannibal;
    };
    const Icon icons[] = {{"food_icon.png", +tin, false},       {"food_icon_cannibal.png", +tin, true},
                          {"starvation_icon.png", +bowl, false}, {"starvation_icon_cannibal.png", +bowl, true},
                          {"fuel_icon.png", +canister, false},   {"fuel_icon_cannibal.png", +canister, true}};
    for (const Icon& icon : icons) {
        Canvas c(18, 15);
        icon.paint(c, icon.cannibal);
        // The outline goes around whatever the icon painted, using the default alpha threshold of
        // 0.5.
        c.outline(rgb(6, 8, 10));
        saveCanvas(c, dir, std::string("mapscreen/") + icon.name);
    }
}

// The three small icon sheets (17 × 38): the icon in the top cell, its pressed look in the bottom cell.
void writeButtonIcons(const std::filesystem::path& dir)
{
    // `oy` moves the drawing down into the lower cell of the sheet.
    auto crew = [](Canvas& c, int oy, const Rgba& col) {
        c.fillCircle(6.f, 5.f + static_cast<float>(oy), 2.5f, col);
        c.fillRect(3, 9 + oy, 7, 6, col);
        c.fillCircle(11.5f, 6.f + static_cast<float>(oy), 2.f, scaled(col, 0.75f));
        c.fillRect(9, 10 + oy, 6, 5, scaled(col, 0.75f));
    };
    auto ship = [](Canvas& c, int oy, const Rgba& col) {
        c.fillPolygon({2.f, 9.f + static_cast<float>(oy), 6.f, 6.f + static_cast<float>(oy), 14.f, 6.f + static_cast<float>(oy),
                       14.f, 13.f + static_cast<float>(oy), 6.f, 13.f + static_cast<float>(oy)},
                      col);
        c.fillRect(14, 5 + oy, 2, 9, scaled(col, 0.7f));
        c.fillRect(4, 9 + oy, 2, 1, rgb(255, 255, 255));
    };
    auto sector = [](Canvas& c, int oy, const Rgba& col) {
        for (int i = 0; i < 4; ++i) {
            c.fillRect(2 + 4 * i, 3 + oy, 1, 13, scaled(col, 0.5f));
            c.fillRect(2, 3 + oy + 4 * i, 13, 1, scaled(col, 0.5f));
        }
        c.fillCircle(10.f, 8.f + static_cast<float>(oy), 2.f, col);
    };
    struct IconSheet {
        const char* name;
        void (*paint)(Canvas&, int, const Rgba&);
    };
    for (const IconSheet& s : {IconSheet{"button_crew_icon.png", +crew}, IconSheet{"button_ship_icon.png", +ship},
                               IconSheet{"button_sector_icon.png", +sector}}) {
        Canvas c(17, 38);
        hud::buttonFace(c, 0, 0, 17, 19, hud::ButtonState::Up);
        hud::buttonFace(c, 0, 19, 17, 19, hud::ButtonState::Down);
        // The pressed icon uses oy 20, one pixel below the lower cell's top at 19, so it sinks by
        // a pixel as pressed labels do.
        s.paint(c, 0, hud::Green);
        s.paint(c, 20, hud::Amber);
        saveCanvas(c, dir, std::string("mapscreen/") + s.name);
    }
}

void writeButtons(const std::filesystem::path& dir)
{
    // Each 36 × 19 sheet comes out 38 × 59.
    saveImage(hud::regularSheet(36, 19, "CREW"), dir, "mapscreen/button_crew.png");
    saveImage(hud::regularSheet(36, 19, "SHIP"), dir, "mapscreen/button_ship.png");
    saveImage(hud::regularSheet(47, 19, "SECTOR"), dir, "mapscreen/button_sector.png");
    // The jump button's highlight is 72 wide, two more than the regular formula gives.
    sf::Image jump = hud::regularSheet(70, 21, "JUMP");
    sf::Image sheet;
    // 65 rows: two 21-row cells plus the 23-row highlight cell.
    sheet.create(72, 65, sf::Color::Transparent);
    sheet.copy(jump, 0, 0, sf::IntRect(0, 0, 72, 42));
    {
        Canvas hi(72, 23);
        hud::buttonFace(hi, 0, 0, 72, 23, hud::ButtonState::Highlight);
        sf::Image hiImage = hi.toImage();
        hud::label(hiImage, 0, 0, 72, 23, "LIGHT JUMP", hud::ButtonState::Highlight);
        // The highlight with the long label goes below the two 21-row cells, at y 42.
        sheet.copy(hiImage, 0, 42);
    }
    // Up and down cells are 68 wide at x 2: redraw them at that width with the long label.
    {
        Canvas cells(72, 42);
        hud::buttonFace(cells, 2, 0, 68, 21, hud::ButtonState::Up);
        hud::buttonFace(cells, 2, 21, 68, 21, hud::ButtonState::Down);
        sf::Image cellImage = cells.toImage();
        hud::label(cellImage, 2, 0, 68, 21, "LIGHT JUMP", hud::ButtonState::Up);
        hud::label(cellImage, 2, 21, 68, 21, "LIGHT JUMP", hud::ButtonState::Down);
        // sf::Image::copy without alpha blending replaces pixels outright, transparent ones
        // included, so these cells take the place of rows 0 to 41 copied earlier.
        sheet.copy(cellImage, 0, 0);
    }
    saveImage(sheet, dir, "mapscreen/button_lightjump.png");
}

// The two status lights: a green flash that decays over sixteen frames, every frame a different brightness.
void writeFlashFrames(const std::filesystem::path& dir)
{
    for (int i = 0; i < 16; ++i) {
        Canvas c(6, 6);
        // Level 1 at i 0, about 0.44 at i 3.5, and never below the 0.12 floor (about 0.13 at i
        // 15).
        const float level = 0.12f + 0.88f * std::exp(-static_cast<float>(i) / 3.5f);
        c.fillRect(1, 1, 4, 4, rgb(4, 20, 6));
        c.fillRect(1, 1, 4, 4, withAlpha(hud::Green, level));
        // The core's alpha is squared, so it fades faster than the body of the light.
        c.fillRect(2, 2, 2, 2, withAlpha(rgb(220, 255, 220), level * level));
        c.blend(0, 2, withAlpha(hud::Green, level * 0.4f));
        c.blend(5, 3, withAlpha(hud::Green, level * 0.4f));
        c.blend(2, 0, withAlpha(hud::Green, level * 0.4f));
        c.blend(3, 5, withAlpha(hud::Green, level * 0.4f));
        // twoDigits gives names flashy_00 to flashy_15, which sort in frame order.
        saveCanvas(c, dir, "mapscreen/flash_frames_green/flashy_" + twoDigits(i) + ".png");
    }
}

// One rock: a lumpy disc lit from the upper left, with a few craters.
void paintRock(Canvas& c, float cx, float cy, float r, std::uint32_t seed, float brightness, const Rgba& tint)
{
    const Noise rim(seed);
    const Noise grain(seed + 1u);
    // The box reaches 1.4 r each side plus a pixel, enough room for the noisy rim's outward
    // bulges.
    const int x0 = static_cast<int>(cx - r * 1.4f) - 1;
    const int y0 = static_cast<int>(cy - r * 1.4f) - 1;
    for (int y = y0; y <= y0 + static_cast<int>(r * 2.8f) + 2; ++y) {
        for (int x = x0; x <= x0 + static_cast<int>(r * 2.8f) + 2; ++x) {
            const float dx = static_cast<float>(x) + 0.5f - cx;
            const float dy = static_cast<float>(y) + 0.5f - cy;
            const float a = std::atan2(dy, dx);
            // The rim radius changes with the angle around the centre, sampled from one noise row,
            // which gives the lumpy outline.
            const float limit = r * (0.75f + 0.45f * static_cast<float>(rim.value(a * 1.3 + 20.0, 0.5)));
            const float d = std::sqrt(dx * dx + dy * dy);
            if (d > limit) {
                continue;
            }
            // Normalising by the local limit makes the sphere shading follow the lumpy outline; nz
            // is the height of a unit hemisphere there.
            const float nx = dx / limit;
            const float ny = dy / limit;
            const float nz = std::sqrt(std::max(0.f, 1.f - nx * nx - ny * ny));
            // The light comes from upper left and towards the viewer; the 0.08 floor keeps the
            // shaded side from going black.
            float light = std::clamp(-0.55f * nx - 0.5f * ny + 0.6f * nz, 0.08f, 1.f);
            // Quantised to quarter steps for banded pixel-art shading: 0.6 × 4 + 0.5 = 2.9,
            // floored to 2, gives 0.5.
            light = std::floor(light * 4.f + 0.5f) / 4.f;
            const float g = static_cast<float>(grain.fractal(x * 0.5, y * 0.5, 3));
            Rgba col = scaled(mix(tint, rgb(150, 140, 130), g * 0.5f), (0.35f + 0.8f * light) * brightness);
            // Forced opaque, since scaled may also scale alpha.
            col.a = 1.f;
            c.blend(x, y, col);
        }
    }
}

void writeAsteroids(const std::filesystem::path& dir)
{
    for (int i = 0; i < 3; ++i) {
        Canvas bg(45, 45);
        Rng rng(6100u + static_cast<std::uint64_t>(i));
        // Rock counts 11, 13 and 15 for the three backgrounds.
        const int count = 11 + i * 2;
        for (int k = 0; k < count; ++k) {
            paintRock(bg, static_cast<float>(rng.between(4, 40)), static_cast<float>(rng.between(4, 40)),
                      static_cast<float>(rng.range(1.4, 3.6)), static_cast<std::uint32_t>(rng.next() & 0xFFFF), 0.85f,
                      rgb(92, 94, 110));
        }
        for (int k = 0; k < 14; ++k) { // dust
            // Dust draws from the same Rng after the rocks, so changing the rock count moves the
            // dust.
            bg.blend(rng.between(0, 44), rng.between(0, 44), rgb(120, 120, 140, 110));
        }
        saveCanvas(bg, dir, "mapscreen/environment/asteroids_bg_" + std::to_string(i) + ".png");

        Canvas fg(45, 45);
        // Two, three, two large rocks for i 0, 1, 2.
        const int big = 2 + i % 2;
        for (int k = 0; k < big; ++k) {
            // Centres 9 to 36 keep most of a large rock on the 45-pixel canvas.
            paintRock(fg, static_cast<float>(rng.between(9, 36)), static_cast<float>(rng.between(9, 36)),
                      static_cast<float>(rng.range(4.0, 7.0)), static_cast<std::uint32_t>(rng.next() & 0xFFFF), 1.f,
                      i == 1 ? rgb(110, 90, 70) : rgb(100, 96, 92));
        }
        for (int k = 0; k < 4; ++k) {
            paintRock(fg, static_cast<float>(rng.between(4, 40)), static_cast<float>(rng.between(4, 40)),
                      static_cast<float>(rng.range(1.5, 2.5)), static_cast<std::uint32_t>(rng.next() & 0xFFFF), 0.9f,
                      rgb(96, 92, 90));
        }
        // Only the foreground rocks get a dark outline.
        fg.outline(rgb(8, 8, 12));
        saveCanvas(fg, dir, "mapscreen/environment/asteroids_fg_" + std::to_string(i) + ".png");
    }
}

// Fog textures, sampled once per 7.5-unit quad: both tile in every direction.
void writeFog(const std::filesystem::path& dir)
{
    const Noise n(7100);
    Canvas edge(16, 16);
    Canvas fog(32, 32);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            // Both textures span 4 noise units across (16 / 4 and 32 / 8), matching the final
            // argument passed to fractal, which the comment above ties to tiling.
            const float v = static_cast<float>(n.fractal(x / 4.0, y / 4.0, 3, 0.5, 4));
            // A greyscale mask, fully opaque, with the value in every channel.
            edge.at(x, y) = {v, v, v, 1.f};
        }
    }
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const float v = static_cast<float>(n.fractal(x / 8.0 + 3.0, y / 8.0, 3, 0.55, 4));
            fog.at(x, y) = mix(rgb(2, 3, 8), rgb(16, 20, 40), v);
        }
    }
    saveCanvas(edge, dir, "FOW/EdgeMask.png");
    saveCanvas(fog, dir, "FOW/Unexplored.png");
}
} // namespace

void writeMapArt(const std::filesystem::path& dir)
{
    // Each writer seeds its own Rng or Noise, so their order here does not change any output.
    writeSpaceTiles(dir);
    writeShipFrames(dir);
    writeDestinationMarkers(dir);
    writePlanetMarker(dir, "mapscreen_base.png", hud::Green);
    writePlanetMarker(dir, "mapscreen_base_red.png", rgb(230, 40, 30));
    writeMissionIcon(dir);
    writeBigShips(dir);
    writePanels(dir);
    writeSupplyIcons(dir);
    writeButtonIcons(dir);
    writeButtons(dir);
    writeFlashFrames(dir);
    writeAsteroids(dir);
    writeFog(dir);
}
