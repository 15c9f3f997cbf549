/*
 * Generates the sector-map pictures of planets, moons, stations and sky objects and saves each as
 * a PNG under the mapscreen/planets/ folder of the asset directory. Worlds go through paintPlanet
 * with a PlanetLook that the local look helper fills in and then tweaks per picture. Stations and
 * the more unusual objects are drawn by hand on a Canvas in a set layering order: back parts
 * first, then whatever covers them, then the outline, then lights and glows. Nothing is shared
 * between the writers except the constants and helpers in the anonymous namespace, so
 * writePlanetPictures can call them in any order.
 */
#include "world/PlanetArt.h"

#include "common/Noise.h"
#include "common/Rng.h"
#include "world/PlanetPainter.h"
#include "world/SaveCanvas.h"
#include "world/ShipPainter.h"
#include "world/SpacePainter.h"

#include <cmath>
#include <string>

namespace {
constexpr float Pi = 3.14159265f;
// Prefixed to every file name by save, so every picture here lands in the same subfolder of the
// asset directory.
const char* const Folder = "mapscreen/planets/";

void save(const Canvas& c, const std::filesystem::path& dir, const std::string& name)
{
    saveCanvas(c, dir, std::string(Folder) + name);
}

// A 37 × 37 picture with one world centred in it.
void writeWorld(const std::filesystem::path& dir, const std::string& name, float radius, const PlanetLook& look)
{
    Canvas c(37, 37);
    paintPlanet(c, 18.5f, 18.5f, radius, look);
    save(c, dir, name);
}

// Sets only surface, the three palette colours and the noise seed. Every other PlanetLook field
// keeps its default until the caller changes it.
PlanetLook look(Surface s, Rgba low, Rgba mid, Rgba high, std::uint32_t seed)
{
    PlanetLook p;
    p.surface = s;
    p.low = low;
    p.mid = mid;
    p.high = high;
    p.seed = seed;
    return p;
}

// Hub-and-ring station seen at an angle: the habitat ring, four spokes, docking mast and lights.
void writeRingStation(const std::filesystem::path& dir)
{
    Canvas c(53, 37);
    const float cx = 26.5f;
    const float cy = 18.5f;
    const Rgba metal = rgb(160, 168, 180);
    const Rgba shadow = rgb(70, 76, 92);
    // Back half of the ring, then spokes and hub, then the front half over them.
    auto ring = [&](bool front) {
        for (int y = 0; y < 37; ++y) {
            for (int x = 0; x < 53; ++x) {
                const float dx = (static_cast<float>(x) + 0.5f - cx) / 17.f;
                const float dy = (static_cast<float>(y) + 0.5f - cy) / 7.f;
                const float d = std::sqrt(dx * dx + dy * dy);
                if (d < 0.78f || d > 1.f || (dy > 0.f) != front) {
                    continue;
                }
                const float lit = std::clamp(0.55f - dy * 0.5f - dx * 0.25f + (d - 0.78f) * 1.5f, 0.f, 1.f);
                Rgba col = mix(shadow, metal, lit);
                const int seg = static_cast<int>(std::floor((std::atan2(dy, dx) + Pi) / (2.f * Pi) * 16.f));
                if (seg % 2 == 0) {
                    col = scaled(col, 0.85f);
                }
                col.a = 1.f;
                c.blend(x, y, col);
            }
        }
    };
    ring(false);
    // Four spokes, 90° apart and offset by 0.4 rad. They end at radii 14 × 5.8, which is about
    // 0.82 of the ring ellipse and so inside the ring band. The front pass then covers their outer
    // ends.
    for (float a : {0.4f, 0.4f + Pi / 2.f, 0.4f + Pi, 0.4f + 3.f * Pi / 2.f}) {
        c.line(static_cast<int>(cx), static_cast<int>(cy), static_cast<int>(cx + std::cos(a) * 14.f),
               static_cast<int>(cy + std::sin(a) * 5.8f), rgb(110, 118, 132));
    }
    c.fillRect(25, 6, 3, 25, rgb(118, 124, 138));    // docking mast
    c.fillRect(25, 6, 1, 25, rgb(180, 186, 198));
    c.fillEllipse(cx, cy, 5.f, 4.f, rgb(128, 136, 150)); // hub
    c.fillEllipse(cx - 1.f, cy - 1.f, 3.f, 2.f, rgb(196, 204, 214));
    c.fillRect(22, 3, 9, 3, rgb(46, 70, 120)); // solar panel on top of the mast
    c.line(22, 4, 30, 4, rgb(90, 130, 200));
    // The front half is drawn last so it passes over the lower spokes, mast and hub, which gives
    // the tilted look.
    ring(true);
    c.outline(rgb(10, 12, 20));
    // The windows and beacon go on after the outline so the outline cannot cover them. The fixed
    // seed decides which windows are gold (chance 0.7) and which are pale blue.
    Rng rng(404);
    for (int i = 0; i < 14; ++i) { // lit windows round the ring
        const float a = static_cast<float>(i) / 14.f * 2.f * Pi;
        // Radii 15.5 × 6.2 sit at about 0.9 of the ring ellipse, in the middle of the band.
        const int x = static_cast<int>(cx + std::cos(a) * 15.5f);
        const int y = static_cast<int>(cy + std::sin(a) * 6.2f);
        // The near half and a little above it (sin a > −0.2) get every window. On the far side
        // only every third index is lit, so fewer lights show through from behind.
        if (std::sin(a) > -0.2f || i % 3 == 0) {
            c.blend(x, y, rng.chance(0.7) ? rgb(255, 214, 120) : rgb(150, 230, 255));
        }
    }
    // Red beacon one pixel above the solar panel, which covers rows 3–5 over the mast at columns
    // 25–27.
    c.blend(26, 2, rgb(255, 60, 60));
    c.glow(26.5f, 2.5f, 2.5f, rgb(255, 80, 60), 0.5f);
    save(c, dir, "spacestation.png");
}

// A long spindle station with solar wings, wider than tall.
void writeSpindleStation(const std::filesystem::path& dir)
{
    // A 37 × 21 canvas: the spine runs along rows 9–12, with a highlight row on top and a shadow
    // row underneath.
    Canvas c(37, 21);
    const Rgba metal = rgb(150, 156, 170);
    c.fillRect(4, 9, 29, 4, metal);              // spine
    c.fillRect(4, 9, 29, 1, rgb(200, 206, 216));
    c.fillRect(4, 12, 29, 1, rgb(90, 96, 110));
    // Wings cover columns 7–12, 15–20 and 23–28. The strut at x + 2 runs from row 8 to 13, so it
    // crosses the spine and joins each upper and lower wing.
    for (int x : {7, 15, 23}) {                  // solar wings above and below
        c.fillRect(x, 2, 6, 6, rgb(40, 64, 120));
        c.fillRect(x, 14, 6, 6, rgb(34, 54, 104));
        c.line(x, 4, x + 5, 4, rgb(90, 130, 210));
        c.line(x, 17, x + 5, 17, rgb(70, 110, 190));
        c.line(x + 2, 8, x + 2, 13, rgb(110, 116, 130));
    }
    c.fillEllipse(31.f, 10.5f, 4.f, 4.f, rgb(170, 176, 188)); // habitat sphere
    c.fillEllipse(30.f, 9.5f, 2.f, 2.f, rgb(220, 226, 234));
    c.fillRect(1, 10, 4, 2, rgb(110, 100, 90));   // docking nose
    c.outline(rgb(10, 12, 20));
    // Running lights every third column from 6 to 27 on row 11, added after the outline so they
    // stay visible.
    for (int x = 6; x < 30; x += 3) {
        c.blend(x, 11, rgb(255, 205, 110));
    }
    c.blend(32, 12, rgb(120, 255, 160));
    c.glow(1.5f, 10.5f, 2.5f, rgb(255, 90, 60), 0.6f);
    save(c, dir, "spacestation_2.png");
}

// An irregular asteroid fitted out as a fuel depot: tanks, gantries and landing lights.
void writeAsteroidDepot(const std::filesystem::path& dir)
{
    Canvas c(37, 37);
    const Noise shape(55);
    for (int y = 0; y < 37; ++y) {
        for (int x = 0; x < 37; ++x) {
            // The rock is an ellipse with half-axes 15 × 11 pixels centred at (18, 19). Its edge
            // radius wobbles with angle from noise. The noise input a × 2 + 10 keeps the sample
            // positive, about 3.7 to 16.3 for a in [−π, π].
            const float dx = (static_cast<float>(x) - 18.f) / 15.f;
            const float dy = (static_cast<float>(y) - 19.f) / 11.f;
            const float a = std::atan2(dy, dx);
            const float edge = 0.8f + 0.25f * static_cast<float>(shape.value(a * 2.f + 10.f, 1.f));
            const float d = std::sqrt(dx * dx + dy * dy);
            if (d > edge) {
                continue;
            }
            // Lit from the upper left. The lower clamp of 0.1 keeps the far edge from going fully
            // black.
            const float lit = std::clamp(0.75f - dx * 0.35f - dy * 0.45f, 0.1f, 1.f);
            const float grain = static_cast<float>(shape.fractal(x * 0.3, y * 0.3, 3));
            Rgba col = scaled(mix(rgb(86, 74, 66), rgb(140, 122, 104), grain), lit);
            col.a = 1.f;
            c.blend(x, y, col);
        }
    }
    for (int i = 0; i < 3; ++i) { // fuel tanks
        // Three tanks of radius 3 at columns 10, 17 and 24 on row 12, each with a small highlight
        // one pixel up and to the left.
        const float tx = 10.f + 7.f * static_cast<float>(i);
        c.fillEllipse(tx, 12.f, 3.f, 3.f, rgb(190, 150, 60));
        c.fillEllipse(tx - 1.f, 11.f, 1.f, 1.f, rgb(240, 210, 130));
    }
    c.fillRect(8, 15, 22, 2, rgb(120, 126, 140)); // gantry
    c.line(29, 15, 33, 8, rgb(140, 146, 160));
    c.outline(rgb(10, 10, 16));
    // Landing lights at columns 9, 13, 17, 21, 25 and 29 on the gantry's lower row, drawn after
    // the outline.
    for (int x = 9; x < 30; x += 4) {
        c.blend(x, 16, rgb(255, 220, 120));
    }
    c.glow(33.f, 8.f, 3.f, rgb(120, 255, 140), 0.7f);
    save(c, dir, "asteroid_depot.png");
}

void writeDerelict(const std::filesystem::path& dir)
{
    Canvas c(37, 37);
    // The wreck uses the shared ship painter with its lights at zero and damage at 0.45. The ember
    // and its glow are then added on top.
    ShipPose pose;
    pose.centreX = 18.5f;
    pose.centreY = 18.5f;
    pose.length = 34.f;
    pose.angle = 0.62f;
    pose.lights = 0.f;
    pose.damage = 0.45f;
    paintShip(c, pose);
    c.blend(14, 15, rgb(255, 120, 60));
    c.glow(22.f, 22.f, 3.f, rgb(255, 110, 50), 0.35f);
    save(c, dir, "derelict_ship.png");
}

// TEODRA's sentry ring: black pylons round a pale core.
void writeWardenArray(const std::filesystem::path& dir)
{
    Canvas c(37, 37);
    c.glow(18.5f, 18.5f, 9.f, rgb(220, 235, 255), 0.9f);
    c.fillCircle(18.5f, 18.5f, 3.5f, rgb(235, 242, 255));
    // Eight pylons, one every 45°, offset by 0.2 rad, on a circle of radius 13 around the glowing
    // core.
    for (int i = 0; i < 8; ++i) {
        const float a = static_cast<float>(i) / 8.f * 2.f * Pi + 0.2f;
        const float x = 18.5f + std::cos(a) * 13.f;
        const float y = 18.5f + std::sin(a) * 13.f;
        // A flat x, y list of four corners forming a diamond: 3.5 px out along the radius, 2 px to
        // one side, 3.5 px in, and 2 px to the other side.
        const std::vector<float> pylon = {x + std::cos(a) * 3.5f, y + std::sin(a) * 3.5f,
                                          x - std::sin(a) * 2.f,  y + std::cos(a) * 2.f,
                                          x - std::cos(a) * 3.5f, y - std::sin(a) * 3.5f,
                                          x + std::sin(a) * 2.f,  y - std::cos(a) * 2.f};
        c.fillPolygon(pylon, rgb(30, 30, 40));
        c.blend(static_cast<int>(x - std::cos(a) * 2.f), static_cast<int>(y - std::sin(a) * 2.f),
                rgb(255, 255, 255));
        // A faint beam (0.35) from 3 px inside each pylon to 5 px from the centre ties the pylons
        // visually to the core.
        c.line(static_cast<int>(x - std::cos(a) * 3.f), static_cast<int>(y - std::sin(a) * 3.f),
               static_cast<int>(18.5f + std::cos(a) * 5.f), static_cast<int>(18.5f + std::sin(a) * 5.f),
               rgb(160, 200, 255), 0.35f);
    }
    c.outline(rgb(90, 100, 130), 0.9f);
    save(c, dir, "warden_array.png");
}

void writeBlackHole(const std::filesystem::path& dir)
{
    Canvas c(37, 37);
    const float cx = 18.5f;
    const float cy = 18.5f;
    // The disk behind, the shadow, then the near side of the disk over it.
    auto disk = [&](bool front) {
        for (int y = 0; y < 37; ++y) {
            for (int x = 0; x < 37; ++x) {
                const float dx = static_cast<float>(x) + 0.5f - cx;
                // Dividing dy by 0.3 squashes the disk vertically. Its inner and outer radii of 7
                // and 17.5 pixels across become 2.1 and 5.25 pixels up and down.
                const float dy = (static_cast<float>(y) + 0.5f - cy) / 0.3f;
                const float d = std::sqrt(dx * dx + dy * dy);
                if (d < 7.f || d > 17.5f || (dy > 0.f) != front) {
                    continue;
                }
                // heat is 1 at the inner edge and 0 at the outer edge. At d 12.25, heat is 0.5,
                // the colour mix is 0.25 and the alpha is 0.7. Squaring heat keeps the bright
                // colour near the hole.
                const float heat = 1.f - (d - 7.f) / 10.5f;
                Rgba col = mix(rgb(150, 40, 20), rgb(255, 230, 170), heat * heat);
                col.a = 0.4f + 0.6f * heat;
                c.blend(x, y, col);
            }
        }
    };
    disk(false);
    // The lensed far side of the disk arcs over the top of the shadow.
    for (int x = 0; x < 37; ++x) {
        for (int y = 0; y < 37; ++y) {
            const float dx = static_cast<float>(x) + 0.5f - cx;
            const float dy = static_cast<float>(y) + 0.5f - cy;
            const float d = std::sqrt(dx * dx + dy * dy);
            // Annulus from 6.5 to 9 px, brightest at 7.7 with weight 0.75. The weight falls to 0
            // at 9 and to about 0.06 at 6.5, just outside the black circle drawn next.
            if (d > 6.5f && d < 9.f) {
                c.addLight(x, y, rgb(255, 190, 120), 0.75f * (1.f - std::abs(d - 7.7f) / 1.3f));
            }
        }
    }
    // The shadow covers the back half of the disk and stops where the lensed arc begins. Then the
    // near half of the disk is drawn over it.
    c.fillCircle(cx, cy, 6.5f, rgb(0, 0, 0));
    disk(true);
    save(c, dir, "blackhole_disk.png");
}

void writePulsar(const std::filesystem::path& dir)
{
    Canvas c(37, 37);
    // Two beams from the poles, tilted, fading outward.
    for (int i = 0; i < 40; ++i) {
        // Each beam has 40 glows from the centre outward, up to 9 px across and 18 px up (or down
        // for the other side). The radius grows from 1.5 to about 4.4 while the strength falls
        // from 0.5 toward 0.
        const float t = static_cast<float>(i) / 40.f;
        for (float side : {-1.f, 1.f}) {
            const float x = 18.5f + side * t * 20.f * 0.45f;
            const float y = 18.5f - side * t * 20.f * 0.9f;
            c.glow(x, y, 1.5f + t * 3.f, rgb(140, 200, 255), 0.5f * (1.f - t));
        }
    }
    c.glow(18.5f, 18.5f, 9.f, rgb(120, 170, 255), 0.8f);
    c.glow(18.5f, 18.5f, 5.f, rgb(220, 240, 255), 1.f);
    c.fillCircle(18.5f, 18.5f, 2.f, rgb(255, 255, 255));
    // 37 points on a flat 13 × 4 ellipse, added as light, not drawn opaque.
    for (int i = 0; i < 37; ++i) { // a faint ring of swept gas
        const float a = static_cast<float>(i) / 37.f * 2.f * Pi;
        c.addLight(static_cast<int>(18.5f + std::cos(a) * 13.f), static_cast<int>(18.5f + std::sin(a) * 4.f),
                   rgb(120, 150, 255), 0.4f);
    }
    save(c, dir, "pulsar.png");
}

// The object that travels between suns: a dark icy nucleus with a thin tail.
void writeWanderer(const std::filesystem::path& dir)
{
    Canvas c(37, 37);
    // The tail is 30 glows along the diagonal from (14, 14) toward the lower right. They widen
    // from 2 to 6 px and fade from 0.35 to 0, so the tail points away from the nucleus.
    for (int i = 0; i < 30; ++i) {
        const float t = static_cast<float>(i) / 30.f;
        c.glow(14.f + t * 20.f, 14.f + t * 20.f, 2.f + t * 4.f, rgb(150, 210, 255), 0.35f * (1.f - t));
    }
    PlanetLook p = look(Surface::Ice, rgb(50, 60, 80), rgb(120, 140, 170), rgb(200, 220, 240), 717);
    p.featureScale = 2.f;
    // The nucleus is painted on its own canvas so that trimming its rim to transparent, and
    // outlining it, cannot touch the tail already on c.
    Canvas body(37, 37);
    paintPlanet(body, 13.f, 13.f, 7.f, p);
    // Squash the nucleus into a potato shape by dropping an irregular rim.
    const Noise rim(718);
    for (int y = 0; y < 37; ++y) {
        for (int x = 0; x < 37; ++x) {
            const float dx = static_cast<float>(x) - 13.f;
            const float dy = static_cast<float>(y) - 13.f;
            const float d = std::sqrt(dx * dx + dy * dy);
            // The allowed radius varies with angle around 5.2 + 2 × noise. Pixels of the radius-7
            // sphere beyond it are made transparent, which leaves an uneven lump.
            const float limit = 5.2f + 2.f * static_cast<float>(rim.value(std::atan2(dy, dx) * 1.5 + 5.0, 0.0));
            if (d > limit) {
                body.at(x, y).a = 0.f;
            }
        }
    }
    body.outline(rgb(10, 14, 24));
    c.draw(body, 0, 0);
    save(c, dir, "wanderer.png");
}

void writeFlareMoon(const std::filesystem::path& dir)
{
    Canvas c(37, 37);
    // The raging star sits just off the upper left corner; a flare loops out of it.
    c.glow(-3.f, -3.f, 20.f, rgb(255, 180, 90), 1.f);
    // 41 glows along a quarter turn, from angle 0 to π/2. The radius bulges from 14 to 17 at π/4
    // and back to 14, which makes an arc that leaves and rejoins the star.
    for (int i = 0; i <= 40; ++i) {
        const float a = static_cast<float>(i) / 40.f * Pi / 2.f;
        const float r = 14.f + 3.f * std::sin(a * 2.f);
        c.glow(-3.f + std::cos(a) * r, -3.f + std::sin(a) * r, 2.f, rgb(255, 120, 50), 0.35f);
    }
    PlanetLook p = look(Surface::Rocky, rgb(70, 40, 30), rgb(130, 80, 50), rgb(210, 150, 90), 1010);
    // The light direction points up and to the left, toward the star. A very low ambient of 0.04
    // leaves the far side nearly black.
    p.lightX = -0.75f;
    p.lightY = -0.55f;
    p.ambient = 0.04f;
    p.atmosphere = rgb(255, 140, 60);
    p.atmosphereStrength = 0.5f;
    paintPlanet(c, 21.f, 21.f, 12.f, p);
    save(c, dir, "flare_moon.png");
}
} // namespace

void writePlanetPictures(const std::filesystem::path& dir)
{
    {
        // The barren moon uses a wider 49 × 37 canvas, centred at 24.5 so the disc stays in the
        // middle.
        Canvas c(49, 37);
        PlanetLook p = look(Surface::Rocky, rgb(70, 70, 74), rgb(128, 126, 124), rgb(190, 188, 184), 301);
        p.featureScale = 4.f;
        paintPlanet(c, 24.5f, 18.5f, 13.f, p);
        save(c, dir, "barren_moon.png");
    }
    writeRingStation(dir);
    writeSpindleStation(dir);
    writeAsteroidDepot(dir);
    writeDerelict(dir);
    writeWardenArray(dir);
    writeBlackHole(dir);
    writePulsar(dir);
    writeWanderer(dir);
    writeFlareMoon(dir);

    PlanetLook ice = look(Surface::Ice, rgb(80, 120, 170), rgb(170, 205, 230), rgb(236, 246, 255), 302);
    ice.featureScale = 4.f;
    ice.atmosphere = rgb(180, 220, 255);
    ice.atmosphereStrength = 0.25f;
    writeWorld(dir, "ice_moon.png", 13.f, ice);

    // Brightwater's moon: pale farmland round shallow seas, patched with the rust that killed its grain.
    PlanetLook greenMoon = look(Surface::Ocean, rgb(90, 170, 190), rgb(120, 200, 210), rgb(200, 210, 110), 303);
    greenMoon.featureScale = 3.5f;
    greenMoon.atmosphere = rgb(220, 240, 180);
    greenMoon.atmosphereStrength = 0.4f;
    {
        Canvas c(37, 37);
        paintPlanet(c, 18.5f, 18.5f, 14.f, greenMoon);
        const Noise blight(3031);
        for (int y = 0; y < 37; ++y) {
            for (int x = 0; x < 37; ++x) {
                Rgba& px = c.at(x, y);
                // Of this palette only the high colour (200, 210, 110) has more green than blue,
                // so the test selects the painted land. The alpha test skips pixels with alpha at
                // or below 0.9.
                const bool land = px.g > px.b && px.a > 0.9f;
                if (land && blight.fractal(x / 5.0, y / 5.0, 3) > 0.6) {
                    // The rust is scaled by the pixel's own luminance × 1.4 so the lighting of the
                    // disc survives, then mixed in at 70 %.
                    px = mix(px, scaled(rgb(170, 90, 40), luminance(px) * 1.4f), 0.7f);
                }
            }
        }
        save(c, dir, "green_moon.png");
    }

    PlanetLook swamp = look(Surface::Swamp, rgb(40, 50, 30), rgb(84, 96, 52), rgb(130, 140, 80), 304);
    swamp.atmosphere = rgb(170, 190, 130);
    swamp.atmosphereStrength = 0.7f;
    writeWorld(dir, "swamp_world.png", 15.f, swamp);

    PlanetLook ocean = look(Surface::Ocean, rgb(14, 40, 100), rgb(30, 80, 160), rgb(200, 200, 160), 305);
    ocean.atmosphere = rgb(110, 170, 255);
    ocean.atmosphereStrength = 0.6f;
    writeWorld(dir, "ocean_moon.png", 12.f, ocean);

    PlanetLook rogue = look(Surface::Rocky, rgb(20, 22, 34), rgb(40, 44, 60), rgb(70, 78, 100), 306);
    rogue.ambient = 0.18f;
    rogue.lightX = 0.1f;
    rogue.lightY = -0.2f;
    rogue.atmosphere = rgb(90, 120, 200);
    rogue.atmosphereStrength = 0.5f;
    rogue.nightLights = true;
    rogue.nightLightColour = rgb(140, 200, 255); // the cairns' beacons
    writeWorld(dir, "rogue_world.png", 14.f, rogue);

    // The Twilight surface uses fixed colours and ignores the three palette colours, so zeros are
    // passed. Side lighting from the left places the band along the terminator inside the visible
    // disc.
    PlanetLook drake = look(Surface::Twilight, rgb(0, 0, 0), rgb(0, 0, 0), rgb(0, 0, 0), 307);
    drake.atmosphere = rgb(255, 190, 140);
    drake.atmosphereStrength = 0.5f;
    drake.lightX = -0.8f;
    drake.lightY = -0.2f;
    writeWorld(dir, "drake77.png", 15.f, drake);

    PlanetLook ellison = look(Surface::Ocean, rgb(10, 30, 60), rgb(24, 60, 110), rgb(220, 226, 230), 308);
    ellison.atmosphere = rgb(200, 220, 255);
    ellison.atmosphereStrength = 0.55f;
    ellison.nightLights = true;
    ellison.nightLightColour = rgb(240, 250, 255); // TEODRA's towers
    ellison.featureScale = 4.f;
    writeWorld(dir, "ellison2e.png", 15.f, ellison);

    PlanetLook desert = look(Surface::Desert, rgb(120, 70, 40), rgb(200, 150, 90), rgb(236, 200, 140), 309);
    desert.atmosphere = rgb(255, 210, 160);
    desert.atmosphereStrength = 0.35f;
    writeWorld(dir, "desert_world.png", 15.f, desert);

    {
        Canvas c(37, 37);
        PlanetLook crystal = look(Surface::Crystal, rgb(60, 40, 110), rgb(140, 110, 200), rgb(200, 240, 255), 310);
        crystal.ring = true;
        crystal.ringColour = rgb(190, 220, 255);
        crystal.ringInner = 1.3f;
        crystal.ringOuter = 1.7f;
        crystal.atmosphere = rgb(200, 170, 255);
        crystal.atmosphereStrength = 0.3f;
        // A smaller radius of 10 leaves room for the ring: 1.3–1.7 radii is 13–17 px, so the ring
        // spans columns 1.5 to 35.5 of the 37-pixel canvas.
        paintPlanet(c, 18.5f, 18.5f, 10.f, crystal);
        save(c, dir, "crystal_world.png");
    }

    PlanetLook jungle = look(Surface::Jungle, rgb(20, 60, 50), rgb(30, 110, 40), rgb(70, 150, 50), 311);
    jungle.featureScale = 4.5f;
    jungle.atmosphere = rgb(140, 255, 200);
    jungle.atmosphereStrength = 0.6f;
    writeWorld(dir, "jungle_moon.png", 11.f, jungle);

    PlanetLook ruin = look(Surface::Ruin, rgb(60, 56, 54), rgb(110, 100, 92), rgb(170, 160, 150), 312);
    ruin.atmosphere = rgb(200, 170, 140);
    ruin.atmosphereStrength = 0.3f;
    ruin.nightLights = true;
    ruin.nightLightColour = rgb(255, 150, 80);
    writeWorld(dir, "ruin_world.png", 14.f, ruin);

    PlanetLook lava = look(Surface::Lava, rgb(30, 16, 14), rgb(60, 34, 28), rgb(255, 110, 30), 313);
    lava.atmosphere = rgb(255, 100, 50);
    lava.atmosphereStrength = 0.3f;
    writeWorld(dir, "lava_world.png", 14.f, lava);

    PlanetLook giant = look(Surface::Bands, rgb(150, 90, 60), rgb(210, 160, 110), rgb(245, 225, 190), 314);
    giant.atmosphere = rgb(255, 220, 180);
    giant.atmosphereStrength = 0.35f;
    // The giant fills almost the whole canvas: 18.5 ± 16.5 runs from column 2 to 35.
    writeWorld(dir, "gas_giant.png", 16.5f, giant);
}
