/*
 * Paints the achievement icons, each one 64 by 64 pixels, and saves a normal PNG and a greyed
 * locked PNG for each. A list of Icon entries pairs a file stem with a painting lambda. For every
 * entry, writeAchievementIcons layers four things in order: a seeded starry gradient, the lambda's
 * art on its own canvas with an outline traced around it, the gold frame, and finally the dimmed
 * copy. Icons take background seeds in list order, so inserting or reordering entries changes the
 * stars behind every later icon.
 */
#include "world/AchievementArt.h"

#include "common/Rng.h"
#include "world/PlanetPainter.h"
#include "world/SaveCanvas.h"
#include "world/ScenePainter.h"
#include "world/ShipPainter.h"
#include "world/SpacePainter.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {
// Every canvas here is S by S, and the frame and icon coordinates are written for 64; a different
// S would misplace the hard-coded shapes.
constexpr int S = 64; // the same size as achievements_screen/empty_achievement.png
constexpr float Pi = 3.14159265f;

using Painter = std::function<void(Canvas&)>;

// Fills the whole canvas with a top-to-bottom gradient, then scatters stars from an Rng built on
// the given seed. Equal seeds give equal backgrounds.
void iconGround(Canvas& c, std::uint32_t seed)
{
    for (int y = 0; y < S; ++y) {
        // t runs from 0 at the top row to 63/64 at the bottom row, so the bottom row stops just
        // short of the second colour.
        const float t = static_cast<float>(y) / static_cast<float>(S);
        c.fillRect(0, y, S, 1, mix(rgb(16, 22, 44), rgb(6, 8, 16), t));
    }
    Rng rng(seed);
    paintStars(c, rng, 18, 3, 0.7f);
}

// Writes the border pixels directly rather than blending them, so it must run after the art has
// been composited, or the art would show over the border.
void frame(Canvas& c)
{
    const Rgba gold = rgb(185, 128, 0);
    for (int i = 0; i < S; ++i) {
        // For each edge, k = 0 is the outermost pixel ring (dark) and k = 1 is the next ring in
        // (gold).
        for (int k = 0; k < 2; ++k) {
            const Rgba col = k == 0 ? rgb(8, 8, 12) : gold;
            c.at(i, k) = col;
            c.at(i, S - 1 - k) = col;
            c.at(k, i) = col;
            c.at(S - 1 - k, i) = col;
        }
        // Row 2 and column 2 are pulled halfway or 40% toward the light tint. The tint is only on
        // the top and left inner edges.
        c.at(i, 2) = mix(c.at(i, 2), rgb(255, 210, 110), 0.5f);
        c.at(2, i) = mix(c.at(2, i), rgb(255, 210, 110), 0.4f);
    }
    // Each corner stud is a 3x3 square centred three pixels in. With S = 64 the far studs cover
    // pixels 59 to 61.
    for (auto [x, y] : std::vector<std::pair<int, int>>{{3, 3}, {S - 4, 3}, {3, S - 4}, {S - 4, S - 4}}) {
        c.fillRect(x - 1, y - 1, 3, 3, rgb(255, 210, 110));
    }
}

void person(Canvas& c, int x, int foot, int h, const Rgba& col) { scene::figure(c, x, foot, h, col); }

// id becomes the file stem: "<id>.png" and "<id>_inactive.png".
struct Icon {
    std::string id;
    Painter paint;
};

// The order of this list fixes the background seed of each icon: the first gets 7001, the second
// 7002, and so on.
std::vector<Icon> icons()
{
    std::vector<Icon> v;
    v.push_back({"add_alien", [](Canvas& c) {
                     // Six strands start at x = 19, 24, … 44. Each row is shifted by up to 2
                     // pixels of sine sway, phase-shifted per strand so the strands do not move in
                     // step.
                     for (int i = 0; i < 6; ++i) {
                         const float x = 19.f + static_cast<float>(i) * 5.f;
                         for (int y = 34; y < 56; ++y) {
                             const float sway = std::sin(static_cast<float>(y) * 0.35f + static_cast<float>(i)) * 2.f;
                             c.fillRect(static_cast<int>(x + sway), y, 3, 1, rgb(120, 180, 230));
                         }
                     }
                     c.fillEllipse(32.f, 26.f, 14.f, 15.f, rgb(140, 196, 236));
                     c.fillEllipse(28.f, 21.f, 6.f, 7.f, rgb(190, 226, 250));
                     c.fillRect(23, 29, 6, 5, rgb(240, 220, 150));
                     c.fillRect(35, 29, 6, 5, rgb(240, 220, 150));
                     c.fillRect(23, 31, 6, 1, rgb(20, 16, 20));
                     c.fillRect(35, 31, 6, 1, rgb(20, 16, 20));
                     // Small glows over the body; their additive light brightens whatever pixels
                     // are already there.
                     for (auto [x, y] : std::vector<std::pair<int, int>>{{30, 15}, {38, 20}, {26, 36}, {40, 34}}) {
                         c.glow(static_cast<float>(x), static_cast<float>(y), 3.f, rgb(180, 255, 255), 0.9f);
                     }
                 }});
    v.push_back({"eat_crew", [](Canvas& c) {
                     c.fillEllipse(32.f, 38.f, 20.f, 9.f, rgb(200, 200, 196));
                     c.fillEllipse(32.f, 37.f, 14.f, 6.f, rgb(120, 20, 24));
                     c.fillRect(12, 10, 3, 30, rgb(190, 196, 206)); // fork
                     for (int t = 0; t < 4; ++t) {
                         c.fillRect(10 + t * 2, 8, 1, 8, rgb(190, 196, 206));
                     }
                     c.fillPolygon({50.f, 8.f, 54.f, 10.f, 53.f, 30.f, 50.f, 30.f}, rgb(210, 214, 224)); // knife
                     c.fillRect(50, 30, 3, 12, rgb(90, 60, 40));
                 }});
    v.push_back({"crew_starves", [](Canvas& c) {
                     c.fillEllipse(32.f, 34.f, 20.f, 5.f, rgb(40, 36, 34));
                     c.fillPolygon({12.f, 34.f, 52.f, 34.f, 44.f, 50.f, 20.f, 50.f}, rgb(150, 140, 130));
                     c.fillRect(16, 36, 32, 2, rgb(190, 180, 170));
                     c.fillRect(40, 16, 3, 18, rgb(170, 176, 186)); // spoon standing in nothing
                     c.fillEllipse(41.5f, 14.f, 3.f, 4.f, rgb(190, 196, 206));
                 }});
    v.push_back({"out_of_gas", [](Canvas& c) {
                     c.fillCircle(32.f, 36.f, 22.f, rgb(40, 44, 52));
                     c.fillCircle(32.f, 36.f, 19.f, rgb(20, 22, 28));
                     // Nine ticks, with angles from Pi to 2Pi. Because y grows downward, these lie
                     // on the upper half of the dial, running left to right. Only the first two
                     // ticks (i = 0, 1), at the left end, are red.
                     for (int i = 0; i <= 8; ++i) {
                         const float a = Pi + static_cast<float>(i) / 8.f * Pi;
                         c.line(static_cast<int>(32.f + std::cos(a) * 16.f), static_cast<int>(36.f + std::sin(a) * 16.f),
                                static_cast<int>(32.f + std::cos(a) * 13.f), static_cast<int>(36.f + std::sin(a) * 13.f),
                                i < 2 ? rgb(230, 50, 40) : rgb(200, 200, 200));
                     }
                     // The needle points from the centre to (17, 33), just above the left end,
                     // among the red ticks.
                     c.line(32, 36, 17, 33, rgb(255, 60, 40));
                     c.fillCircle(32.f, 36.f, 2.5f, rgb(185, 128, 0));
                     c.fillRect(12, 44, 4, 6, rgb(230, 50, 40)); // "E"
                     c.fillRect(12, 44, 7, 1, rgb(230, 50, 40));
                     c.fillRect(12, 47, 6, 1, rgb(230, 50, 40));
                     c.fillRect(12, 50, 7, 1, rgb(230, 50, 40));
                 }});
    // Glow is drawn first so the planet covers it; the light direction is set from the left to
    // match the glow's side.
    v.push_back({"victory_drake1", [](Canvas& c) {
                     c.glow(4.f, 30.f, 40.f, rgb(255, 150, 60), 0.5f);
                     PlanetLook p;
                     p.surface = Surface::Twilight;
                     p.seed = 307;
                     p.lightX = -0.8f;
                     p.lightY = -0.2f;
                     p.atmosphere = rgb(255, 190, 140);
                     p.atmosphereStrength = 0.5f;
                     paintPlanet(c, 34.f, 34.f, 20.f, p);
                 }});
    v.push_back({"victory_drake2", [](Canvas& c) {
                     c.fillRect(3, 40, 58, 21, rgb(20, 30, 24));
                     c.glow(32.f, 60.f, 40.f, rgb(255, 120, 70), 0.4f);
                     // Huts at x = 10, 22, 34, 46, all standing on y = 46.
                     for (int i = 0; i < 4; ++i) {
                         scene::hut(c, 10 + i * 12, 46, 9, 6, rgb(60, 60, 70), true);
                     }
                     c.glow(40.f, 14.f, 10.f, rgb(210, 235, 255), 0.9f);
                     c.fillRect(39, 13, 2, 2, rgb(255, 255, 255));
                 }});
    v.push_back({"victory_ellison1", [](Canvas& c) {
                     c.fillRect(3, 36, 58, 25, rgb(16, 30, 50));
                     for (int i = 0; i < 4; ++i) {
                         // Tower heights follow 12 + (i*5) % 9: 12, 17, 13, 18.
                         scene::tower(c, 34 + i * 6, 36, 3, 12 + (i * 5) % 9, rgb(220, 226, 236), true);
                     }
                     // This foreground silhouette is drawn after the towers, so it overlaps their
                     // lower left side.
                     c.fillPolygon({3.f, 61.f, 3.f, 44.f, 20.f, 42.f, 36.f, 50.f, 44.f, 61.f}, rgb(14, 14, 18));
                     scene::hut(c, 8, 45, 10, 6, rgb(50, 44, 40), true);
                 }});
    v.push_back({"victory_ellison2", [](Canvas& c) {
                     c.glow(32.f, 46.f, 34.f, rgb(255, 170, 110), 0.6f);
                     for (int i = 0; i < 3; ++i) {
                         scene::tower(c, 18 + i * 12, 46, 6, 24 + (i % 2) * 8, rgb(50, 50, 60), false);
                     }
                     c.fillRect(3, 46, 58, 15, rgb(20, 16, 18));
                     for (int i = 0; i < 6; ++i) {
                         // Six figures spaced 9 pixels apart from x = 10, all with feet at y = 56.
                         person(c, 10 + i * 9, 56, 8, rgb(6, 4, 6));
                     }
                 }});
    v.push_back({"party_wipe", [](Canvas& c) {
                     for (int i = 0; i < 3; ++i) { // empty helmets
                         const float x = 16.f + static_cast<float>(i) * 16.f;
                         c.fillCircle(x, 38.f, 8.f, rgb(170, 176, 186));
                         c.fillEllipse(x, 39.f, 5.f, 4.f, rgb(20, 24, 34));
                         c.fillRect(static_cast<int>(x) - 8, 44, 16, 3, rgb(110, 116, 126));
                     }
                     c.line(30, 30, 34, 40, rgb(10, 10, 14));
                     c.glow(32.f, 20.f, 14.f, rgb(200, 60, 60), 0.35f);
                 }});
    v.push_back({"everyone_lives", [](Canvas& c) {
                     for (int i = 0; i < 5; ++i) {
                         // Colour steps from the first green (i = 0) to the second (i = 4) in
                         // quarters.
                         person(c, 12 + i * 10, 54, 18, mix(rgb(0, 200, 80), rgb(140, 255, 160), static_cast<float>(i) / 4.f));
                     }
                     c.fillCircle(28.f, 16.f, 5.f, rgb(230, 60, 80));
                     c.fillCircle(36.f, 16.f, 5.f, rgb(230, 60, 80));
                     c.fillPolygon({23.f, 18.f, 41.f, 18.f, 32.f, 28.f}, rgb(230, 60, 80));
                 }});
    v.push_back({"space_jumper", [](Canvas& c) {
                     // Local fixed seed, independent of the background seed, so the streaks are
                     // the same on every run whatever the icon's position in the list.
                     Rng rng(11);
                     for (int i = 0; i < 24; ++i) { // stars stretched into light-jump streaks
                         const float a = static_cast<float>(rng.range(0.0, 2.0 * Pi));
                         const float r0 = static_cast<float>(rng.range(6.0, 14.0));
                         // The end radius adds a second draw to the start radius, so each streak
                         // points straight out from the centre.
                         const float r1 = r0 + static_cast<float>(rng.range(8.0, 16.0));
                         c.line(static_cast<int>(32.f + std::cos(a) * r0), static_cast<int>(32.f + std::sin(a) * r0),
                                static_cast<int>(32.f + std::cos(a) * r1), static_cast<int>(32.f + std::sin(a) * r1),
                                rgb(170, 210, 255), 0.8f);
                     }
                     c.glow(32.f, 32.f, 10.f, rgb(220, 240, 255), 1.f);
                 }});
    v.push_back({"space_traveller", [](Canvas& c) {
                     for (int i = 0; i < 14; ++i) { // a dotted course across the stars
                         // t runs 0 to 1 over 14 dots, so x goes from 8 to 48. y is 52 minus a
                         // sine hump minus a slope: 52 at t = 0, 52 − 26 − 5 = 21 at t = 0.5, and
                         // 42 at t = 1.
                         const float t = static_cast<float>(i) / 13.f;
                         c.fillRect(static_cast<int>(8.f + t * 40.f), static_cast<int>(52.f - std::sin(t * Pi) * 26.f - t * 10.f), 2, 2,
                                    rgb(0, 255, 0));
                     }
                     // The ship is placed at the right end of the dotted course, with its angle
                     // offset from Pi.
                     ShipPose pose;
                     pose.centreX = 50.f;
                     pose.centreY = 30.f;
                     pose.length = 22.f;
                     pose.angle = Pi + 0.5f;
                     pose.flame = 0.2f;
                     paintShip(c, pose);
                 }});
    v.push_back({"space_explorer", [](Canvas& c) {
                     PlanetLook p;
                     p.surface = Surface::Jungle;
                     p.low = rgb(20, 60, 110);
                     p.mid = rgb(60, 140, 60);
                     p.high = rgb(120, 180, 80);
                     p.seed = 51;
                     p.atmosphere = rgb(140, 200, 255);
                     p.atmosphereStrength = 0.5f;
                     paintPlanet(c, 30.f, 38.f, 18.f, p);
                     // Painted after the planet so the pole and flag sit on top of it.
                     c.fillRect(36, 8, 2, 20, rgb(200, 200, 210)); // a flag planted on top
                     c.fillRect(38, 8, 12, 8, rgb(185, 128, 0));
                 }});
    v.push_back({"food_glutton", [](Canvas& c) {
                     for (int row = 0; row < 3; ++row) {
                         for (int k = 0; k <= row; ++k) {
                             // Row r holds r + 1 crates, centred on x ≈ 31. Row 0 has x = 25; row
                             // 2 has x = 11, 25, 39; rows sit at y = 16, 29, 42.
                             const int x = 32 - (row + 1) * 7 + k * 14;
                             const int y = 16 + row * 13;
                             c.fillRect(x, y, 12, 12, rgb(70, 110, 60));
                             c.fillRect(x, y, 12, 2, rgb(130, 170, 110));
                             c.fillRect(x + 2, y + 4, 8, 4, rgb(220, 210, 180));
                         }
                     }
                 }});
    v.push_back({"memento_collector1", [](Canvas& c) {
                     c.fillRect(16, 30, 32, 20, rgb(120, 80, 50));
                     c.fillRect(16, 30, 32, 3, rgb(160, 110, 70));
                     c.fillRect(30, 36, 4, 5, rgb(185, 128, 0));
                     c.fillPolygon({16.f, 30.f, 22.f, 18.f, 54.f, 18.f, 48.f, 30.f}, rgb(140, 96, 60));
                     c.glow(32.f, 26.f, 10.f, rgb(255, 210, 120), 0.5f);
                 }});
    v.push_back({"memento_collector2", [](Canvas& c) {
                     c.glow(32.f, 28.f, 24.f, rgb(255, 200, 100), 0.7f);
                     c.fillRect(10, 32, 44, 20, rgb(110, 70, 40));
                     c.fillRect(10, 32, 44, 3, rgb(185, 128, 0));
                     c.fillRect(10, 42, 44, 2, rgb(185, 128, 0));
                     // The lid polygon flares wider than the chest (6 to 58 against 10 to 54) and
                     // is drawn over the chest's top edge.
                     c.fillPolygon({10.f, 32.f, 6.f, 14.f, 58.f, 14.f, 54.f, 32.f}, rgb(90, 56, 34));
                     const Rgba gems[] = {rgb(90, 170, 230), rgb(230, 120, 40), rgb(120, 220, 190), rgb(236, 120, 160)};
                     for (int i = 0; i < 4; ++i) {
                         c.fillCircle(18.f + static_cast<float>(i) * 9.f, 30.f, 3.f, gems[i]);
                     }
                 }});
    v.push_back({"researcher1", [](Canvas& c) {
                     c.fillPolygon({14.f, 40.f, 46.f, 18.f, 50.f, 24.f, 18.f, 46.f}, rgb(185, 128, 0)); // a telescope
                     c.fillPolygon({44.f, 16.f, 52.f, 12.f, 56.f, 20.f, 50.f, 26.f}, rgb(210, 160, 40));
                     c.line(30, 34, 22, 56, rgb(140, 140, 150));
                     c.line(30, 34, 40, 56, rgb(140, 140, 150));
                     c.glow(56.f, 8.f, 8.f, rgb(200, 230, 255), 0.9f);
                 }});
    v.push_back({"researcher2", [](Canvas& c) {
                     for (int y = 0; y < S; ++y) {
                         for (int x = 0; x < S; ++x) {
                             const float dx = static_cast<float>(x) + 0.5f - 32.f;
                             // Dividing dy by 0.32 stretches distances vertically, so the ring
                             // becomes a flat ellipse about three times wider than tall.
                             const float dy = (static_cast<float>(y) + 0.5f - 32.f) / 0.32f;
                             const float d = std::sqrt(dx * dx + dy * dy);
                             if (d > 11.f && d < 28.f) {
                                 // heat is 1 at the inner edge (d = 11) and 0 at the outer edge (d
                                 // = 28). For example, d = 19.5 gives heat = 0.5, so the colour
                                 // mix is 0.25 and the alpha is 0.7.
                                 const float heat = 1.f - (d - 11.f) / 17.f;
                                 c.blend(x, y, withAlpha(mix(rgb(150, 40, 20), rgb(255, 230, 170), heat * heat), 0.4f + 0.6f * heat));
                             }
                         }
                     }
                     c.glow(32.f, 32.f, 15.f, rgb(255, 190, 120), 0.6f);
                     // The opaque black disc is drawn last so it covers the ring's inner glow.
                     c.fillCircle(32.f, 32.f, 10.f, rgb(0, 0, 0));
                 }});
    v.push_back({"crew_saviour", [](Canvas& c) {
                     c.fillRect(20, 8, 24, 48, rgb(60, 80, 100)); // a cryo pod, its sleeper safe
                     // The fourth argument, 180, makes the window translucent, so the pod body
                     // shows through it.
                     c.fillRect(23, 11, 18, 42, rgb(120, 200, 230, 180));
                     c.fillEllipse(32.f, 22.f, 4.f, 4.f, rgb(220, 236, 240));
                     c.fillRect(27, 27, 10, 20, rgb(200, 226, 236));
                     c.glow(32.f, 32.f, 24.f, rgb(0, 255, 120), 0.35f);
                     c.fillRect(28, 50, 8, 2, rgb(0, 255, 0));
                 }});
    v.push_back({"crew_killer", [](Canvas& c) {
                     c.fillRect(3, 48, 58, 13, rgb(30, 26, 24));
                     for (int i = 0; i < 3; ++i) {
                         const int x = 10 + i * 17;
                         // Odd-numbered stones start 4 pixels lower and are 4 shorter, so all
                         // three still end at y = 48.
                         c.fillRect(x, 30 + (i % 2) * 4, 12, 18 - (i % 2) * 4, rgb(110, 110, 120));
                         c.fillEllipse(static_cast<float>(x) + 6.f, 30.f + static_cast<float>(i % 2) * 4.f, 6.f, 4.f, rgb(110, 110, 120));
                         c.fillRect(x + 5, 34 + (i % 2) * 4, 2, 8, rgb(60, 60, 70));
                         c.fillRect(x + 3, 36 + (i % 2) * 4, 6, 2, rgb(60, 60, 70));
                     }
                 }});
    v.push_back({"add_darud", [](Canvas& c) {
                     c.fillRect(12, 12, 40, 36, rgb(236, 232, 220));
                     c.fillRect(15, 15, 34, 24, rgb(60, 80, 110));
                     for (auto [x, h] : std::vector<std::pair<int, int>>{{22, 16}, {31, 14}, {40, 9}}) {
                         c.fillRect(x, 39 - h, 4, h, rgb(120, 90, 70));
                         c.fillCircle(static_cast<float>(x) + 2.f, static_cast<float>(38 - h), 2.2f, rgb(220, 180, 150));
                     }
                     for (int i = 0; i < 12; ++i) { // frost creeping in from the corners
                         c.blend(12 + i, 12, rgb(200, 230, 255));
                         c.blend(12, 12 + i, rgb(200, 230, 255));
                         // The rectangle spans x 12 to 51 and y 12 to 47. These four strokes each
                         // run 12 pixels from the top-left and bottom-right corners along their
                         // edges.
                         c.blend(51 - i, 47, rgb(200, 230, 255));
                         c.blend(51, 47 - i, rgb(200, 230, 255));
                     }
                 }});
    return v;
}
} // namespace

void writeAchievementIcons(const std::filesystem::path& dir)
{
    const std::string folder = "achievements_screen/achievement_images/";
    // Pre-incremented before use, so the first icon's background is seeded with 7001.
    std::uint32_t seed = 7000;
    for (const Icon& icon : icons()) {
        Canvas c(S, S);
        iconGround(c, ++seed);
        // Painting on a separate canvas lets the outline see only the art's alpha and not the
        // background's. Where art alpha is below 0.6 next to more solid art, the pixel is
        // overwritten by the outline colour, not blended.
        Canvas art(S, S);
        icon.paint(art);
        art.outline(rgb(6, 6, 10), 0.6f);
        c.draw(art, 0, 0);
        // Frame goes on last because it overwrites pixels directly; see frame.
        frame(c);
        saveCanvas(c, dir, folder + icon.id + ".png");
        // Locked: the same picture in cold grey, dimmed, behind a dark veil.
        Canvas locked = c;
        locked.desaturate(0.5f);
        // The veil covers x and y 3 to 60, which leaves the outer three border rings undimmed,
        // though they are still desaturated.
        locked.fillRect(3, 3, S - 6, S - 6, rgb(0, 0, 0, 60));
        saveCanvas(locked, dir, folder + icon.id + "_inactive.png");
    }
}
