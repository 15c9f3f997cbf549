/*
 * Paints the title screen, the settings background, two splash images, the credits starfield, the
 * end-screen pictures and the random-encounter pictures, all generated procedurally. Most pictures
 * start from one of two grounds: spaceBackdrop (two nebula layers and stars) or starSky (a sky
 * gradient with stars fading toward the horizon). They then add planets through paintPlanet, ships
 * through paintShip and scenery from the scene helpers, usually finish with a vignette, and are
 * saved under fixed asset paths. Random placement comes from Rng and Noise objects built from
 * fixed seed constants. The title and splash pictures are converted to sf::Image before their text
 * is drawn, because PixelFont draws onto images and not onto canvases. writeScenes runs every
 * writer in turn.
 */
#include "world/SceneArt.h"

#include "common/Noise.h"
#include "common/PixelFont.h"
#include "common/Rng.h"
#include "world/PlanetPainter.h"
#include "world/SaveCanvas.h"
#include "world/ScenePainter.h"
#include "world/ShipPainter.h"
#include "world/SpacePainter.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {
constexpr float Pi = 3.14159265f;

// Deep space with two nebula layers and stars: the common ground of the space scenes.
void spaceBackdrop(Canvas& c, std::uint32_t seed, const NebulaStyle& far, float nearGain, int stars)
{
    paintNebula(c, far);
    NebulaStyle near = far;
    near.seed = seed + 17u;
    near.scale = far.scale * 0.45;
    near.coverage = 0.3f;
    near.glowGain = nearGain;
    paintNebulaLayer(c, near, 0, nullptr, nullptr);
    Rng rng(seed);
    paintStars(c, rng, stars);
}

// Fills a NebulaStyle from the given values; any fields it does not set keep their defaults.
NebulaStyle nebula(std::uint32_t seed, Rgba deep, Rgba mid, Rgba bright, float coverage, float gain, double scale)
{
    NebulaStyle s;
    s.seed = seed;
    s.deep = deep;
    s.mid = mid;
    s.bright = bright;
    s.coverage = coverage;
    s.glowGain = gain;
    s.scale = scale;
    return s;
}

// Builds the shared look of the burning Earth used by the title and splash screens. The feature
// scale grows with the radius so the continents stay about the same size in pixels, with a floor
// of 4 for small discs. For example, a radius of 150 gives 150 / 14 ≈ 10.7, and a radius of 352
// gives ≈ 25.1.
PlanetLook dyingEarth(float radius)
{
    PlanetLook p;
    p.surface = Surface::Dying;
    p.seed = 1969;
    p.featureScale = std::max(4.f, radius / 14.f); // continents keep their size in pixels
    p.atmosphere = rgb(230, 120, 70);
    p.atmosphereStrength = 0.45f;
    p.lightX = -0.7f;
    p.lightY = -0.45f;
    p.ambient = 0.05f;
    p.dither = 0.8f;
    return p;
}

// Draws the game title centred on centreX with its spaced-out subtitle below it. The title gets a
// shadow of three copies offset 3, 2 and 1 pixels down-right at low alpha, then the outlined
// letters, then a faint highlight one pixel higher. The subtitle starts one title line height
// below the top, pulled up by an eighth of the font size; at size 76 that is 9 pixels.
void drawTitle(sf::Image& image, int centreX, int top, unsigned size, unsigned subSize)
{
    const PixelFont title(PixelFont::Face::Title, size, false);
    const PixelFont sub(PixelFont::Face::Title, subSize, false);
    const std::string name = "FARWATCH";
    const std::string subtitle = "E M B E R F A L L";
    const int x = centreX - title.width(name) / 2;
    for (int d = 3; d >= 1; --d) { // a soft dark halo keeps the letters clear of the nebula
        title.draw(image, x + d, top + d, name, sf::Color(0, 0, 0, 90));
    }
    title.drawOutlined(image, x, top, name, sf::Color(214, 226, 236), sf::Color(10, 14, 24));
    title.draw(image, x, top - 1, name, sf::Color(240, 246, 255, 120));
    const int sx = centreX - sub.width(subtitle) / 2;
    sub.drawOutlined(image, sx, top + title.lineHeight() - static_cast<int>(size) / 8, subtitle,
                     sf::Color(230, 150, 40), sf::Color(20, 10, 4));
}

// Builds the 640×360 title picture: a space backdrop, a sun glow centred off the left edge at x =
// −40, the dying Earth low on the right, the ship above it, and embers over the planet. The
// vignette comes before the image conversion, so the title drawn afterwards is not darkened.
void writeTitleScreen(const std::filesystem::path& dir)
{
    Canvas c(640, 360);
    spaceBackdrop(c, 9001,
                  nebula(9002, rgb(30, 14, 50), rgb(90, 40, 90), rgb(230, 130, 110), 0.55f, 0.8f, 150.0), 0.5f,
                  900);
    // A far sun on the left lights everything.
    c.glow(-40.f, 120.f, 260.f, rgb(255, 170, 110), 0.35f);
    paintPlanet(c, 470.f, 330.f, 150.f, dyingEarth(150.f));
    // The colony ship leaves Earth behind, its engines a long blue trail.
    ShipPose pose;
    pose.centreX = 230.f;
    pose.centreY = 205.f;
    pose.length = 70.f;
    pose.angle = 0.42f; // nose up and to the left, away from Earth
    pose.flame = 0.7f;
    pose.flicker = 0.6f;
    paintShip(c, pose);
    Rng rng(9003);
    // Forty embers at random points in x 340–640, y 150–330 (the area over the planet centred at
    // 470, 330), each added as light with strength 0.2 to 0.6.
    for (int i = 0; i < 40; ++i) { // embers drifting up from the burning world
        const float x = static_cast<float>(rng.range(340.0, 640.0));
        const float y = static_cast<float>(rng.range(150.0, 330.0));
        c.addLight(static_cast<int>(x), static_cast<int>(y), rgb(255, 140, 60), static_cast<float>(rng.range(0.2, 0.6)));
    }
    scene::vignette(c, 0.45f);
    sf::Image image = c.toImage();
    drawTitle(image, 320, 26, 76, 22);
    saveImage(image, dir, "title_screen/farwatch_title_screen2.png");
}

// The moon's centre lies at y = 1060 with radius 760, so its top edge is at y = 300 and only a
// 60-pixel cap shows along the bottom of the 360-pixel canvas.
void writeSettingsBackground(const std::filesystem::path& dir)
{
    Canvas c(640, 360);
    spaceBackdrop(c, 9101,
                  nebula(9102, rgb(10, 20, 50), rgb(30, 60, 110), rgb(110, 170, 220), 0.45f, 0.6f, 170.0), 0.35f,
                  700);
    // The curve of a cold moon along the bottom edge: the view from the ship's quiet side.
    PlanetLook moon;
    moon.surface = Surface::Ice;
    moon.low = rgb(60, 80, 110);
    moon.mid = rgb(130, 150, 180);
    moon.high = rgb(200, 214, 230);
    moon.seed = 9103;
    moon.featureScale = 8.f;
    moon.atmosphere = rgb(140, 190, 255);
    moon.atmosphereStrength = 0.4f;
    moon.lightX = 0.5f;
    moon.lightY = -0.7f;
    paintPlanet(c, 320.f, 1060.f, 760.f, moon);
    scene::vignette(c, 0.5f);
    saveCanvas(c, dir, "title_screen/title_bg2.png");
}

// A splash picture of the given size: ship over Earth with the title.
sf::Image splash(int w, int h, std::uint32_t seed)
{
    Canvas c(w, h);
    spaceBackdrop(c, seed,
                  nebula(seed + 1u, rgb(40, 14, 30), rgb(110, 40, 50), rgb(240, 150, 90), 0.5f, 0.7f, 120.0), 0.4f,
                  w * h / 180);
    paintPlanet(c, static_cast<float>(w) * 0.5f, static_cast<float>(h) * 1.25f, static_cast<float>(w) * 0.55f,
                dyingEarth(static_cast<float>(w) * 0.55f));
    ShipPose pose;
    pose.centreX = static_cast<float>(w) * 0.5f;
    pose.centreY = static_cast<float>(h) * 0.6f;
    pose.length = static_cast<float>(w) * 0.16f;
    pose.angle = 0.f;
    pose.flame = 0.5f;
    pose.flicker = 0.3f;
    paintShip(c, pose);
    scene::vignette(c, 0.4f);
    sf::Image image = c.toImage();
    drawTitle(image, w / 2, h / 9, static_cast<unsigned>(h) / 5, static_cast<unsigned>(h) / 16);
    return image;
}

void writeStarfield(const std::filesystem::path& dir)
{
    // Stars on a transparent ground: the credits draw two layers of it over each other.
    Canvas c(512, 512);
    Rng rng(9201);
    paintStars(c, rng, 700, 2);
    saveCanvas(c, dir, "credits/starfield1.png");
}

// --- end screens --------------------------------------------------------------------------------------

Canvas starSky(std::uint32_t seed, const Rgba& top, const Rgba& bottom, int horizon, int stars)
{
    Canvas c(640, 360, bottom);
    // Makes the ground fully opaque in the bottom colour, whatever alpha that colour carries.
    c.fillRect(0, 0, 640, 360, withAlpha(bottom, 1.f));
    scene::sky(c, top, bottom, 0, horizon);
    Canvas starLayer(640, horizon);
    Rng rng(seed);
    paintStars(starLayer, rng, stars, 0, 0.8f);
    for (int y = 0; y < horizon; ++y) {
        const float fade = 1.f - static_cast<float>(y) / static_cast<float>(horizon);
        for (int x = 0; x < 640; ++x) {
            c.blend(x, y, starLayer.at(x, y), fade);
        }
    }
    return c;
}

void endDrakeTwilight(const std::filesystem::path& dir)
{
    Canvas c = starSky(9301, rgb(8, 12, 34), rgb(40, 50, 80), 250, 500);
    // Half the sky burns: the star sits low on the left.
    c.glow(-60.f, 230.f, 520.f, rgb(255, 120, 50), 0.9f);
    c.glow(20.f, 240.f, 160.f, rgb(255, 220, 150), 0.8f);
    const auto ridge = scene::ground(c, 262, 14.f, 140.f, rgb(70, 120, 50), rgb(16, 34, 18), 9302);
    (void)ridge;
    // Fields: rows of crops catching the low light.
    for (int y = 275; y < 360; y += 6) {
        for (int x = 0; x < 640; ++x) {
            const float warm = std::max(0.f, 1.f - static_cast<float>(x) / 640.f);
            c.blend(x, y, mix(rgb(110, 170, 60), rgb(230, 170, 80), warm), 0.35f);
        }
    }
    ShipPose pose;
    pose.centreX = 420.f;
    pose.centreY = 238.f;
    pose.length = 220.f;
    pose.angle = -0.06f;
    pose.lights = 1.f;
    paintShip(c, pose);
    c.fillRect(330, 262, 180, 6, rgb(30, 40, 20)); // the hull's shadow on the grass
    scene::figure(c, 250, 300, 16, rgb(20, 26, 16));
    scene::figure(c, 262, 301, 14, rgb(20, 26, 16));
    scene::vignette(c, 0.35f);
    saveCanvas(c, dir, "end_screens/end_drake_twilight.png");
}

void endDrakeKeeper(const std::filesystem::path& dir)
{
    Canvas c = starSky(9311, rgb(10, 10, 36), rgb(120, 70, 80), 250, 600);
    // The star for this scene is drawn as a wide soft glow, a small bright core and a cross of two
    // 16-pixel lines through it.
    c.glow(640.f, 260.f, 300.f, rgb(255, 140, 90), 0.5f);
    // The Duvi, fixed in the sky, keeping watch.
    c.glow(430.f, 70.f, 30.f, rgb(200, 230, 255), 0.7f);
    c.glow(430.f, 70.f, 6.f, rgb(255, 255, 255), 1.f);
    c.line(422, 70, 438, 70, rgb(230, 240, 255), 0.7f);
    c.line(430, 62, 430, 78, rgb(230, 240, 255), 0.7f);
    scene::ground(c, 268, 10.f, 90.f, rgb(40, 54, 44), rgb(10, 14, 14), 9312);
    // Each row gives a hut's x position and the two numbers passed after the fixed base row of
    // 278.
    const int huts[][3] = {{120, 24, 14}, {160, 30, 18}, {205, 22, 12}, {250, 34, 20}, {300, 26, 15}, {350, 20, 11}};
    for (const auto& h : huts) {
        scene::hut(c, h[0], 278, h[1], h[2], rgb(70, 70, 80), true);
    }
    // A translucent dark band over everything below row 278 sinks the huts and ground into shadow.
    c.fillRect(0, 278, 640, 82, rgb(14, 18, 18, 160));
    // Only x values that are multiples of 27 get a lamp. Stepping by 3 from 60, these are 81, 108,
    // … 405, which makes 13 lamps along row 300.
    for (int x = 60; x < 420; x += 3) { // a path of lamps
        if (x % 27 == 0) {
            c.glow(static_cast<float>(x), 300.f, 6.f, rgb(255, 190, 100), 0.6f);
        }
    }
    scene::figure(c, 330, 300, 12, rgb(8, 10, 12));
    scene::vignette(c, 0.4f);
    saveCanvas(c, dir, "end_screens/end_drake_keeper.png");
}

void endEllisonFarshore(const std::filesystem::path& dir)
{
    Canvas c = starSky(9321, rgb(6, 10, 26), rgb(40, 60, 90), 200, 500);
    // Six towers 38 pixels apart from x = 380, with heights 60 + (i·17) % 40, giving 60, 77, 94,
    // 71, 88 and 65.
    for (int i = 0; i < 6; ++i) { // white towers on the far horizon
        scene::tower(c, 380 + i * 38, 200, 8, 60 + (i * 17) % 40, rgb(210, 220, 230), true);
    }
    scene::sea(c, 200, rgb(8, 16, 30), rgb(24, 40, 64), 9322);
    // The dark coast in the foreground.
    Canvas coast(640, 360);
    std::vector<float> land = {0.f, 360.f, 0.f, 250.f, 80.f, 244.f, 170.f, 256.f, 260.f, 270.f, 340.f, 300.f, 420.f, 330.f, 470.f, 360.f};
    coast.fillPolygon(land, rgb(16, 18, 22));
    c.draw(coast, 0, 0);
    scene::hut(c, 60, 250, 26, 16, rgb(40, 36, 34), true);
    scene::hut(c, 110, 252, 20, 12, rgb(40, 36, 34), true);
    scene::hut(c, 170, 258, 22, 13, rgb(40, 36, 34), false);
    scene::figure(c, 215, 268, 14, rgb(6, 8, 10));
    scene::vignette(c, 0.4f);
    saveCanvas(c, dir, "end_screens/end_ellison_farshore.png");
}

void endEllisonPlain(const std::filesystem::path& dir)
{
    Canvas c = starSky(9331, rgb(20, 24, 50), rgb(230, 150, 110), 250, 260);
    c.glow(320.f, 260.f, 260.f, rgb(255, 190, 130), 0.5f); // dawn
    for (int i = 0; i < 5; ++i) {
        // Heights 80 + (i·23) % 50 give 80, 103, 126, 99 and 122.
        scene::tower(c, 200 + i * 55, 250, 12, 80 + (i * 23) % 50, rgb(60, 60, 70), false); // lights out
    }
    scene::ground(c, 254, 4.f, 200.f, rgb(40, 34, 36), rgb(10, 8, 10), 9332);
    Rng rng(9333);
    // Sixteen figures about 30 pixels apart with random jitter. Their height grows with how low
    // the feet stand, by 14 + (foot − 286) / 4, so nearer figures are drawn larger; for example,
    // feet at 286 give height 14 and feet at 330 give 25.
    for (int i = 0; i < 16; ++i) { // the people of Ellison 2e, come out onto the plain
        const int x = 90 + i * 30 + rng.between(-8, 8);
        const int foot = 300 + rng.between(-14, 30);
        scene::figure(c, x, foot, 14 + (foot - 286) / 4, rgb(8, 6, 8));
    }
    scene::vignette(c, 0.4f);
    saveCanvas(c, dir, "end_screens/end_ellison_plain.png");
}

void endLostTeodra(const std::filesystem::path& dir)
{
    Canvas c(640, 360);
    spaceBackdrop(c, 9341, nebula(9342, rgb(20, 20, 30), rgb(60, 64, 80), rgb(200, 210, 230), 0.4f, 0.5f, 160.0), 0.3f,
                  600);
    // The white cradle: jointed arms reach in from above and below and clamp the hull.
    auto limb = [&](float x0, float y0, float x1, float y1, float width) {
        const float dx = x1 - x0;
        const float dy = y1 - y0;
        const float len = std::max(1.f, std::sqrt(dx * dx + dy * dy));
        const float nx = -dy / len * width / 2.f;
        const float ny = dx / len * width / 2.f;
        c.fillPolygon({x0 + nx, y0 + ny, x1 + nx, y1 + ny, x1 - nx, y1 - ny, x0 - nx, y0 - ny}, rgb(214, 220, 230));
        c.fillPolygon({x0 + nx, y0 + ny, x1 + nx, y1 + ny, x1 + nx * 0.4f, y1 + ny * 0.4f, x0 + nx * 0.4f, y0 + ny * 0.4f},
                      rgb(160, 168, 182));
    };
    // Five arms from above and five from below. Each one's base is off-canvas (y = −40 or 400),
    // its joint is at 180 ± 105 and its clamp is at 180 ± 36, just off the ship's centre line. The
    // base x spreads 150 pixels per step and the clamp x only 52, so the arms converge on the
    // hull.
    for (int k = 0; k < 5; ++k) {
        for (float side : {-1.f, 1.f}) {
            const float offset = static_cast<float>(k - 2);
            const float bx = 320.f + offset * 150.f;
            const float by = 180.f + side * 220.f;
            const float ex = 320.f + offset * 100.f + side * 24.f;
            const float ey = 180.f + side * 105.f;
            const float cx = 320.f + offset * 52.f;
            const float cy = 180.f + side * 36.f;
            limb(bx, by, ex, ey, 16.f);
            limb(ex, ey, cx, cy, 11.f);
            c.fillCircle(ex, ey, 9.f, rgb(236, 240, 246));
            c.fillCircle(ex, ey, 4.f, rgb(120, 130, 150));
            // The clamp pad is offset 4 pixels up for the upper arms and none for the lower ones,
            // so each pad extends outward from its clamp point.
            c.fillRect(static_cast<int>(cx) - 9, static_cast<int>(cy) - (side > 0 ? 0 : 4), 18, 4, rgb(240, 244, 250));
            c.glow(ex, ey, 3.f, rgb(180, 220, 255), 0.8f);
        }
    }
    ShipPose pose;
    pose.centreX = 320.f;
    pose.centreY = 180.f;
    pose.length = 260.f;
    pose.lights = 0.25f; // going out
    paintShip(c, pose);
    c.glow(320.f, 180.f, 300.f, rgb(255, 255, 255), 0.15f);
    scene::vignette(c, 0.5f);
    saveCanvas(c, dir, "end_screens/end_lost_teodra.png");
}

void endLostHull(const std::filesystem::path& dir)
{
    Canvas c(640, 360);
    spaceBackdrop(c, 9351, nebula(9352, rgb(30, 10, 14), rgb(90, 30, 30), rgb(230, 110, 60), 0.4f, 0.5f, 140.0), 0.4f,
                  800);
    ShipPose pose;
    pose.centreX = 330.f;
    pose.centreY = 190.f;
    pose.length = 300.f;
    pose.angle = 0.22f;
    pose.lights = 0.4f;
    pose.damage = 0.75f;
    paintShip(c, pose);
    Rng rng(9353);
    // Sixty debris chips in a box around the ship, each 1–5 pixels wide with a height one less
    // (minimum 1); about 30% also get a fire glow scaled to their size.
    for (int i = 0; i < 60; ++i) { // debris and fire
        const float x = static_cast<float>(rng.range(150.0, 520.0));
        const float y = static_cast<float>(rng.range(100.0, 290.0));
        const int s = rng.between(1, 5);
        c.fillRect(static_cast<int>(x), static_cast<int>(y), s, std::max(1, s - 1), rgb(110, 110, 120));
        if (rng.chance(0.3)) {
            c.glow(x, y, static_cast<float>(s) * 3.f, rgb(255, 130, 50), 0.6f);
        }
    }
    c.glow(300.f, 180.f, 80.f, rgb(255, 160, 80), 0.5f);
    scene::vignette(c, 0.5f);
    saveCanvas(c, dir, "end_screens/end_lost_hull.png");
}

void endLostStarved(const std::filesystem::path& dir)
{
    Canvas c(640, 360);
    // Two gradients split at row 230/231 make the wall and the floor of the room.
    scene::sky(c, rgb(30, 36, 44), rgb(18, 20, 26), 0, 230); // wall
    scene::sky(c, rgb(40, 38, 40), rgb(14, 14, 16), 231, 359); // floor
    for (int x = 0; x < 640; x += 80) { // wall panels
        c.fillRect(x, 0, 2, 231, rgb(14, 16, 20));
    }
    // A porthole with stars.
    c.fillCircle(320.f, 90.f, 42.f, rgb(70, 76, 86));
    c.fillCircle(320.f, 90.f, 36.f, rgb(2, 3, 8));
    Rng rng(9361);
    // Forty stars at random angle and radius up to 34 fall inside the porthole's dark glass of
    // radius 36.
    for (int i = 0; i < 40; ++i) {
        const float a = static_cast<float>(rng.range(0.0, 2.0 * Pi));
        const float r = static_cast<float>(rng.range(0.0, 34.0));
        paintStar(c, static_cast<int>(320.f + std::cos(a) * r), static_cast<int>(90.f + std::sin(a) * r), starColour(rng),
                  static_cast<float>(rng.range(0.2, 0.9)));
    }
    c.glow(320.f, 10.f, 200.f, rgb(200, 220, 255), 0.2f); // one ceiling lamp
    // The long table and its chairs; one pushed back.
    c.fillRect(120, 240, 400, 10, rgb(110, 100, 90));
    c.fillRect(120, 250, 400, 4, rgb(60, 54, 50));
    c.fillRect(140, 254, 6, 50, rgb(50, 46, 44));
    c.fillRect(494, 254, 6, 50, rgb(50, 46, 44));
    // Six chairs 62 pixels apart; the fourth (i = 3) is shifted 14 pixels right and 22 pixels down
    // to read as pushed back.
    for (int i = 0; i < 6; ++i) {
        const int x = 150 + i * 62;
        const bool pushed = i == 3;
        const int cx = pushed ? x + 14 : x;
        const int cy = pushed ? 300 : 278;
        c.fillRect(cx, cy - 40, 4, 40, rgb(70, 80, 96));
        c.fillRect(cx, cy - 12, 26, 4, rgb(80, 92, 110));
        c.fillRect(cx + 22, cy - 12, 3, 12 + 20, rgb(60, 70, 84));
        c.fillRect(cx, cy - 8, 3, 28, rgb(60, 70, 84));
    }
    for (int i = 0; i < 5; ++i) { // empty plates
        c.fillEllipse(170.f + static_cast<float>(i) * 70.f, 240.f, 12.f, 2.f, rgb(200, 200, 196));
    }
    scene::vignette(c, 0.6f);
    saveCanvas(c, dir, "end_screens/end_lost_starved.png");
}

void endLostDrift(const std::filesystem::path& dir)
{
    Canvas c(640, 360);
    c.fillRect(0, 0, 640, 360, rgb(2, 2, 6));
    Rng rng(9371);
    paintStars(c, rng, 1100, 0, 0.8f);
    ShipPose pose;
    pose.centreX = 360.f;
    pose.centreY = 200.f;
    pose.length = 40.f;
    pose.angle = 0.9f;
    pose.lights = 0.f;
    paintShip(c, pose);
    // Darken the hull to a silhouette against the stars.
    for (int y = 170; y < 232; ++y) {
        for (int x = 330; x < 392; ++x) {
            Rgba& p = c.at(x, y);
            p = {p.r * 0.45f, p.g * 0.45f, p.b * 0.55f, p.a};
        }
    }
    saveCanvas(c, dir, "end_screens/end_lost_drift.png");
}

void endLostSilence(const std::filesystem::path& dir)
{
    Canvas c(640, 360);
    scene::sky(c, rgb(10, 20, 30), rgb(4, 8, 12), 0, 359);
    // Ten pods 62 pixels apart from x = 20, with odd pods 8 pixels lower. The last pod's lid
    // reaches x = 636, so all ten fit on the 640-pixel canvas.
    for (int i = 0; i < 10; ++i) { // ten pods, every lid open, every couch empty
        const int x = 20 + i * 62;
        const int y = 110 + (i % 2) * 8;
        c.fillRect(x, y, 44, 150, rgb(40, 56, 70));
        c.fillRect(x + 4, y + 4, 36, 142, rgb(12, 20, 26));
        c.fillRect(x + 10, y + 20, 24, 110, rgb(30, 44, 54)); // the couch
        c.fillPolygon({static_cast<float>(x + 44), static_cast<float>(y), static_cast<float>(x + 58),
                       static_cast<float>(y - 12), static_cast<float>(x + 58), static_cast<float>(y + 130),
                       static_cast<float>(x + 44), static_cast<float>(y + 150)},
                      rgb(120, 170, 200, 110)); // the open glass lid
        c.fillRect(x + 18, y + 6, 8, 3, rgb(60, 20, 20));
        c.blend(x + 19, y + 7, rgb(255, 60, 50));
        c.glow(static_cast<float>(x + 22), static_cast<float>(y + 80), 40.f, rgb(90, 180, 220), 0.12f);
    }
    c.fillRect(0, 280, 640, 80, rgb(8, 12, 16));
    // Every even column gets one mist pixel on row 278 plus (x % 6) / 2, which repeats as 0, 1, 2,
    // a small sawtooth along the floor line.
    for (int x = 0; x < 640; x += 2) { // mist on the floor
        c.blend(x, 278 + (x % 6) / 2, rgb(160, 210, 230, 40));
    }
    scene::vignette(c, 0.6f);
    saveCanvas(c, dir, "end_screens/end_lost_silence.png");
}

// --- encounter pictures -------------------------------------------------------------------------------

Canvas encounterBase(std::uint32_t seed, const Rgba& deep, const Rgba& mid, const Rgba& bright)
{
    Canvas c(117, 90);
    spaceBackdrop(c, seed, nebula(seed + 1u, deep, mid, bright, 0.45f, 0.6f, 50.0), 0.4f, 80);
    return c;
}

void writeEncounters(const std::filesystem::path& dir)
{
    const std::string folder = "missions/random/images/";
    {
        Canvas c = encounterBase(9401, rgb(20, 20, 40), rgb(50, 60, 100), rgb(140, 150, 200));
        Rng rng(9402);
        // Each fragment is a triangle with points at ±s along a random angle and a third point
        // half as far along the perpendicular; about 30% are rust-coloured and the rest grey.
        for (int i = 0; i < 26; ++i) { // wreckage tumbling past
            const float x = static_cast<float>(rng.range(5.0, 112.0));
            const float y = static_cast<float>(rng.range(5.0, 85.0));
            const float s = static_cast<float>(rng.range(1.5, 6.0));
            const float a = static_cast<float>(rng.range(0.0, Pi));
            c.fillPolygon({x + std::cos(a) * s, y + std::sin(a) * s, x - std::sin(a) * s * 0.5f, y + std::cos(a) * s * 0.5f,
                           x - std::cos(a) * s, y - std::sin(a) * s},
                          rng.chance(0.3) ? rgb(180, 120, 60) : rgb(140, 146, 160));
        }
        ShipPose wreck;
        wreck.centreX = 70.f;
        wreck.centreY = 48.f;
        wreck.length = 60.f;
        wreck.angle = 1.1f;
        wreck.lights = 0.f;
        wreck.damage = 0.6f;
        paintShip(c, wreck);
        saveCanvas(c, dir, folder + "encounter_debris.png");
    }
    {
        Canvas c = encounterBase(9411, rgb(40, 14, 10), rgb(120, 50, 20), rgb(255, 170, 80));
        c.glow(0.f, 90.f, 120.f, rgb(255, 160, 70), 1.f);
        // Sixty glows trace a half sine from (0, 90) up to its peak at (45, 20) and down toward
        // (88.5, 90), widest at the top of the arc.
        for (int i = 0; i < 60; ++i) { // the flare's arc
            const float t = static_cast<float>(i) / 60.f;
            const float x = t * 90.f;
            const float y = 90.f - std::sin(t * Pi) * 70.f;
            c.glow(x, y, 6.f + 4.f * std::sin(t * Pi), rgb(255, 200, 120), 0.4f);
        }
        saveCanvas(c, dir, folder + "encounter_flare.png");
    }
    {
        Canvas c = encounterBase(9421, rgb(10, 14, 30), rgb(30, 40, 80), rgb(120, 140, 200));
        PlanetLook body;
        body.surface = Surface::Rocky;
        body.low = rgb(40, 30, 34);
        body.mid = rgb(90, 70, 70);
        body.high = rgb(150, 130, 120);
        body.seed = 9422;
        body.featureScale = 3.f;
        // The body is painted into its own layer so it can be masked before compositing.
        Canvas rock(117, 90);
        paintPlanet(rock, 58.f, 45.f, 26.f, body);
        // Stretch into a long cigar: keep only a narrow band of the disc.
        for (int y = 0; y < 90; ++y) {
            for (int x = 0; x < 117; ++x) {
                const float dx = (static_cast<float>(x) - 58.f) / 26.f;
                const float dy = (static_cast<float>(y) - 45.f - dx * 10.f) / 8.f;
                if (dx * dx + dy * dy > 1.f) {
                    rock.at(x, y).a = 0.f;
                }
            }
        }
        c.draw(rock, 0, 0);
        saveCanvas(c, dir, folder + "encounter_wanderer.png");
    }
    {
        Canvas c = encounterBase(9431, rgb(10, 20, 40), rgb(30, 70, 110), rgb(150, 210, 240));
        // The tail is 80 glows running from the head at (30, 30) toward (120, 75), growing in
        // radius from 3 to nearly 15 while their strength falls from 0.25 toward zero.
        for (int i = 0; i < 80; ++i) {
            const float t = static_cast<float>(i) / 80.f;
            c.glow(30.f + t * 90.f, 30.f + t * 45.f, 3.f + t * 12.f, rgb(170, 220, 255), 0.25f * (1.f - t));
        }
        c.glow(30.f, 30.f, 8.f, rgb(240, 250, 255), 1.f);
        c.fillCircle(30.f, 30.f, 2.5f, rgb(255, 255, 255));
        saveCanvas(c, dir, folder + "encounter_comet.png");
    }
    {
        Canvas c = encounterBase(9441, rgb(10, 30, 20), rgb(20, 80, 50), rgb(120, 240, 160));
        c.fillRect(52, 40, 12, 14, rgb(150, 156, 170)); // a buoy
        c.fillRect(52, 40, 12, 2, rgb(200, 206, 216));
        c.line(58, 40, 58, 28, rgb(180, 186, 196));
        // Four rings of radius 9, 18, 27 and 36 pixels around the mast top, each made of 90 light
        // points with strength 0.6/k (0.6, 0.3, 0.2, 0.15), so the pulses weaken outward.
        for (int k = 1; k <= 4; ++k) {
            const float r = static_cast<float>(k) * 9.f;
            for (int i = 0; i < 90; ++i) {
                const float a = static_cast<float>(i) / 90.f * 2.f * Pi;
                c.addLight(static_cast<int>(58.f + std::cos(a) * r), static_cast<int>(28.f + std::sin(a) * r),
                           rgb(0, 255, 0), 0.6f / static_cast<float>(k));
            }
        }
        c.glow(58.f, 28.f, 5.f, rgb(150, 255, 150), 1.f);
        saveCanvas(c, dir, folder + "encounter_signal.png");
    }
    {
        Canvas c = encounterBase(9451, rgb(24, 20, 40), rgb(60, 50, 100), rgb(170, 150, 230));
        c.fillEllipse(58.f, 45.f, 14.f, 9.f, rgb(130, 136, 150)); // courier drone body
        c.fillEllipse(55.f, 42.f, 8.f, 4.f, rgb(190, 196, 206));
        c.fillRect(30, 43, 14, 4, rgb(70, 90, 150));
        c.fillRect(72, 43, 14, 4, rgb(70, 90, 150));
        c.fillRect(56, 53, 4, 6, rgb(100, 100, 110));
        c.glow(58.f, 60.f, 6.f, rgb(120, 200, 255), 0.7f);
        c.glow(58.f, 45.f, 3.f, rgb(255, 190, 90), 0.9f);
        saveCanvas(c, dir, folder + "encounter_drone.png");
    }
}
} // namespace

// Paints and saves every scene picture under the given asset directory; each writer produces its
// own file.
void writeScenes(const std::filesystem::path& dir)
{
    writeTitleScreen(dir);
    writeSettingsBackground(dir);
    saveImage(splash(480, 300, 9501), dir, "splashScreen/splash_new.png");
    saveImage(splash(640, 360, 9601), dir, "Splashscreen.jpg");
    writeStarfield(dir);
    endDrakeTwilight(dir);
    endDrakeKeeper(dir);
    endEllisonFarshore(dir);
    endEllisonPlain(dir);
    endLostTeodra(dir);
    endLostHull(dir);
    endLostStarved(dir);
    endLostDrift(dir);
    endLostSilence(dir);
    writeEncounters(dir);
}
