/*
 * Generates the memento art as 37 by 38 pixel PNG images: tinted card backgrounds, one picture per
 * memento, and level badges for four roles. Every image is painted into a Canvas and handed to
 * saveCanvas under the mementos/images/ folder. Pictures go through writePicture, which runs a
 * painter on a fresh canvas, then scales each painted pixel in five diagonal bands from 1.16 down
 * to 0.80 and adds an outline. Backgrounds go through writeInset, which sets every pixel itself.
 * The motif helpers draw at fixed coordinates laid out for this size, and writeMementoPictures is
 * the only function outside the unnamed namespace.
 */
#include "world/MementoArt.h"

#include "common/Noise.h"
#include "common/Rng.h"
#include "world/SaveCanvas.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {
// Every image is W by H; the helpers hard-code coordinates for this size, such as the centre
// column 18.5, so changing W or H means revisiting them.
constexpr int W = 37;
constexpr int H = 38;
constexpr float Pi = 3.14159265f;
// Prefix joined to each file name, so every image is saved as mementos/images/<name> relative to
// the directory passed to saveCanvas.
const std::string Folder = "mementos/images/";

using Painter = std::function<void(Canvas&)>;

// Card backgrounds: a framed dark card with a tint for the kind of memory.
void writeInset(const std::filesystem::path& dir, const std::string& name, const Rgba& tint, std::uint32_t seed)
{
    Canvas c(W, H);
    const Noise n(seed);
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            // t runs from 0 on the top row to 37/38 on the bottom row, so the card fades from 0.32
            // of the tint toward 0.12 of it.
            const float t = static_cast<float>(y) / static_cast<float>(H);
            // Noise is sampled at a quarter of the pixel coordinates so the grain changes slowly
            // between neighbours; it then scales brightness by 0.85 plus 0.3 times its value.
            const float grain = static_cast<float>(n.fractal(x * 0.25, y * 0.25, 3));
            Rgba col = mix(scaled(tint, 0.32f), scaled(tint, 0.12f), t);
            col = scaled(col, 0.85f + 0.3f * grain);
            // Alpha is set to 1 after the scaling, so every background pixel ends up opaque.
            col.a = 1.f;
            c.at(x, y) = col;
        }
    }
    // Bevel colours: the top and left inner edges get the full rim while the bottom and right are
    // dimmed to 0.45 and 0.4, matching the upper-left light of the pictures.
    const Rgba rim = scaled(tint, 0.9f);
    // Rows 0 and H-1 take the near-black frame; rows 1 and H-2 take the bevel.
    for (int x = 0; x < W; ++x) {
        c.at(x, 0) = rgb(6, 8, 10);
        c.at(x, H - 1) = rgb(6, 8, 10);
        c.at(x, 1) = rim;
        c.at(x, H - 2) = scaled(rim, 0.45f);
    }
    // The column pass runs after the row pass, so it wins at the overlaps: (0,1) becomes black and
    // (1,1) takes the 0.8 rim instead of the full one.
    for (int y = 0; y < H; ++y) {
        c.at(0, y) = rgb(6, 8, 10);
        c.at(W - 1, y) = rgb(6, 8, 10);
        // Skipping the first and last rows keeps the black frame intact where column 1 meets rows
        // 0 and H-1.
        if (y > 0 && y < H - 1) {
            c.at(1, y) = scaled(rim, 0.8f);
            c.at(W - 2, y) = scaled(rim, 0.4f);
        }
    }
    // Corner marks and a soft light in the middle where the picture sits.
    for (auto [x, y] : std::vector<std::pair<int, int>>{{3, 3}, {W - 4, 3}, {3, H - 4}, {W - 4, H - 4}}) {
        // Four single pixels three in from each edge, 40% of the way toward white, sit just inside
        // the bevel.
        c.at(x, y) = mix(tint, rgb(255, 255, 255), 0.4f);
    }
    // A faint glow centred on the card brightens the area behind the picture.
    c.glow(18.5f, 19.f, 14.f, tint, 0.18f);
    saveCanvas(c, dir, Folder + name);
}

// Every memento and badge image goes through here: the painter draws the motif, then this function
// shades and outlines it and saves it.
void writePicture(const std::filesystem::path& dir, const std::string& name, const Painter& paint)
{
    Canvas c(W, H);
    paint(c);
    // Light from the upper left in five bands: flat shapes get volume and the pixel-art stepping.
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            Rgba& p = c.at(x, y);
            // Only pixels with some coverage are shaded, so empty background is left as the
            // painter left it.
            if (p.a > 0.f) {
                // x + y is at most 73 and W + H is 75, so band is 0 to 4 and the factor steps
                // 1.16, 1.07, 0.98, 0.89, 0.80; at (18, 19), 37/75*5 = 2.47 gives band 2 and
                // factor 0.98.
                const float band = std::floor(static_cast<float>(x + y) / static_cast<float>(W + H) * 5.f);
                p = scaled(p, 1.16f - 0.09f * band);
            }
        }
    }
    // The outline is added after the banding loop, so its colour is not scaled by it.
    c.outline(rgb(8, 8, 12), 0.6f);
    saveCanvas(c, dir, Folder + name);
}

// --- shared motifs ---------------------------------------------------------------------------------

void paper(Canvas& c, int x, int y, int w, int h, const Rgba& tone, float tilt = 0.f)
{
    // tilt is in radians and turns the rectangle about its own centre (cx, cy).
    const float cx = static_cast<float>(x) + static_cast<float>(w) / 2.f;
    const float cy = static_cast<float>(y) + static_cast<float>(h) / 2.f;
    const float ca = std::cos(tilt);
    const float sa = std::sin(tilt);
    // Rotates one corner about the centre and appends its x then its y, the flat pair layout
    // fillPolygon takes.
    auto pt = [&](float px, float py, std::vector<float>& v) {
        const float dx = px - cx;
        const float dy = py - cy;
        v.push_back(cx + dx * ca - dy * sa);
        v.push_back(cy + dx * sa + dy * ca);
    };
    std::vector<float> poly;
    // Corners go top-left, top-right, bottom-right, bottom-left, so the polygon never crosses
    // itself.
    pt(static_cast<float>(x), static_cast<float>(y), poly);
    pt(static_cast<float>(x + w), static_cast<float>(y), poly);
    pt(static_cast<float>(x + w), static_cast<float>(y + h), poly);
    pt(static_cast<float>(x), static_cast<float>(y + h), poly);
    c.fillPolygon(poly, tone);
}

// Draws rows of 1-pixel-high lines two pixels apart; the ragged row ends come from an Rng seeded
// by x, y and w, so the same call always gives the same lines.
void textLines(Canvas& c, int x, int y, int w, int rows, const Rgba& ink)
{
    Rng rng(static_cast<std::uint64_t>(x * 131 + y * 7 + w));
    for (int r = 0; r < rows; ++r) {
        // Each row is shortened by a random amount of up to about a third of w; with w = 15 the
        // cut comes from between(0, 5).
        const int len = w - rng.between(0, w / 3);
        c.fillRect(x, y + r * 2, len, 1, ink);
    }
}

void envelope(Canvas& c, const Rgba& tone, bool stamp)
{
    // Fixed layout: the body covers x 6 to 30 and y 11 to 26, and the flap triangle's point at
    // (18.5, 20) falls inside it.
    c.fillRect(6, 11, 25, 16, tone);
    c.fillPolygon({6.f, 11.f, 31.f, 11.f, 18.5f, 20.f}, scaled(tone, 0.85f));
    // Two fold lines climb from the bottom corners toward the middle and stop short of each other.
    c.line(6, 26, 17, 18, scaled(tone, 0.7f));
    c.line(30, 26, 20, 18, scaled(tone, 0.7f));
    // The stamp is drawn last so it stays over the flap in the upper right.
    if (stamp) {
        c.fillRect(24, 13, 5, 5, rgb(170, 50, 50));
        c.fillRect(25, 14, 3, 3, rgb(220, 180, 90));
    }
}

// Paints a lumpy pebble centred at (18.5, 21) with half-widths rx and ry, lit from the upper left
// in steps of a fifth; seed fixes both the rim shape and the surface grain.
void stone(Canvas& c, const Rgba& tone, std::uint32_t seed, float rx = 11.f, float ry = 8.f)
{
    const Noise n(seed);
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            // dx and dy are pixel-centre offsets in units of the radii, so dx*dx + dy*dy = 1 would
            // be the plain ellipse.
            const float dx = (static_cast<float>(x) + 0.5f - 18.5f) / rx;
            const float dy = (static_cast<float>(y) + 0.5f - 21.f) / ry;
            const float a = std::atan2(dy, dx);
            // Noise read along the angle pushes the edge in and out around the stone, giving an
            // irregular rim instead of a true ellipse.
            const float limit = 0.85f + 0.2f * static_cast<float>(n.value(a * 1.5 + 3.0, 0.0));
            if (dx * dx + dy * dy > limit * limit) {
                continue;
            }
            // Brightness falls toward the lower right and is clamped to 0.3 to 1.1; at the centre
            // it is 0.8.
            const float light = std::clamp(0.8f - dx * 0.3f - dy * 0.45f, 0.3f, 1.1f);
            const float g = static_cast<float>(n.fractal(x * 0.4, y * 0.4, 3));
            // Flooring to fifths posterises the shade: centre light 0.8 with g = 0.5 gives 0.8,
            // floor(4.0)/5 = 0.8, while g = 0.4 gives 0.776, floor(3.88)/5 = 0.6.
            Rgba col = scaled(tone, std::floor((light * (0.85f + 0.3f * g)) * 5.f) / 5.f);
            col.a = 1.f;
            c.blend(x, y, col);
        }
    }
}

void shard(Canvas& c, const Rgba& tone, const Rgba& glint)
{
    // Layers go back to front: a darker full outline, the lit left face sharing most of its
    // vertices, the glint at the tip, then a mid-tone ridge line, each drawn over the earlier
    // ones.
    c.fillPolygon({18.f, 4.f, 26.f, 16.f, 22.f, 33.f, 13.f, 30.f, 11.f, 14.f}, scaled(tone, 0.75f));
    c.fillPolygon({18.f, 4.f, 22.f, 16.f, 18.f, 31.f, 13.f, 30.f, 11.f, 14.f}, tone);
    c.fillPolygon({18.f, 4.f, 20.f, 14.f, 14.f, 14.f}, glint);
    c.line(18, 6, 18, 28, mix(tone, glint, 0.5f));
}

void shell(Canvas& c, const Rgba& tone, const Rgba& lip)
{
    c.fillPolygon({18.5f, 6.f, 31.f, 22.f, 26.f, 30.f, 11.f, 30.f, 6.f, 22.f}, tone);
    // Seven ribs (i from -3 to 3) run from the hinge at (18, 7) to row 29 at x 6 to 30 in steps of
    // 4.
    for (int i = -3; i <= 3; ++i) { // ribs fanning from the hinge
        c.line(18, 7, 18 + i * 4, 29, scaled(tone, 0.72f));
    }
    // The lip band and the hinge block are drawn after the ribs, so they cover the rib ends.
    c.fillRect(10, 29, 17, 3, lip);
    c.fillRect(15, 4, 7, 3, scaled(tone, 0.8f));
}

void lamp(Canvas& c, const Rgba& glass, const Rgba& metal, const Rgba& light)
{
    // The glow goes down first so the glass, frame and flame are drawn over it.
    c.glow(18.5f, 20.f, 14.f, light, 0.5f);
    c.fillRect(12, 11, 13, 17, glass);
    c.fillRect(11, 9, 15, 3, metal);
    c.fillRect(11, 27, 15, 3, metal);
    c.fillRect(16, 5, 5, 4, metal);
    c.fillRect(17, 3, 3, 2, scaled(metal, 0.7f));
    // Two thin metal bars at x 14 and 22 run down inside the glass on either side of the flame.
    c.fillRect(14, 12, 1, 15, metal);
    c.fillRect(22, 12, 1, 15, metal);
    // A smaller ellipse in a near-white colour gives the flame a bright core.
    c.fillEllipse(18.5f, 20.f, 2.5f, 4.f, light);
    c.fillEllipse(18.5f, 20.f, 1.f, 2.f, rgb(255, 255, 230));
}

void tag(Canvas& c, const Rgba& metal, bool round)
{
    // Two chain lines meet at (18, 2) and reach the tag's upper corners.
    c.line(18, 2, 11, 12, rgb(150, 150, 160));
    c.line(18, 2, 25, 12, rgb(150, 150, 160));
    if (round) {
        // round selects an oval; otherwise a rectangle whose extra top and bottom rows are one
        // pixel narrower on each side, clipping the corners.
        c.fillEllipse(18.5f, 22.f, 9.f, 11.f, metal);
    } else {
        c.fillRect(10, 11, 17, 22, metal);
        c.fillRect(11, 10, 15, 1, metal);
        c.fillRect(11, 33, 15, 1, metal);
    }
    // The punched hole and the left highlight stripe are drawn over either shape.
    c.fillCircle(18.5f, 13.5f, 1.2f, rgb(20, 20, 26));
    c.fillRect(12, 12, 2, 18, mix(metal, rgb(255, 255, 255), 0.4f));
}

// Draws count arcs around (cx, cy) with radii 7, 10, 13 and so on, each 21 dots over ±0.8 radians
// so they open to the right; the blend weight 1 - 0.2k gives 0.8, 0.6, 0.4 for count 3.
void waves(Canvas& c, float cx, float cy, const Rgba& col, int count)
{
    for (int k = 1; k <= count; ++k) {
        const float r = 4.f + 3.f * static_cast<float>(k);
        for (int i = -10; i <= 10; ++i) {
            const float a = static_cast<float>(i) / 10.f * 0.8f;
            c.blend(static_cast<int>(cx + std::cos(a) * r), static_cast<int>(cy + std::sin(a) * r), col,
                    1.f - 0.2f * static_cast<float>(k));
        }
    }
}

void feather(Canvas& c, const Rgba& vane, const Rgba& shaft)
{
    // The vane lies diagonally from lower left to upper right; the shaft line runs corner to
    // corner over it and six barb strokes step 3 right and 4 up.
    c.fillPolygon({8.f, 32.f, 12.f, 20.f, 20.f, 9.f, 29.f, 4.f, 27.f, 13.f, 19.f, 24.f, 11.f, 31.f}, vane);
    c.line(7, 34, 28, 5, shaft);
    for (int i = 0; i < 6; ++i) {
        c.line(12 + i * 3, 30 - i * 4, 14 + i * 3, 26 - i * 4, scaled(vane, 0.8f));
    }
}

void bolt(Canvas& c, const Rgba& metal, int length)
{
    // Head fills rows 7 to 11 with a light top row; the shank starts at row 12 and is length rows
    // tall.
    c.fillRect(11, 7, 15, 5, metal);
    c.fillRect(11, 7, 15, 1, mix(metal, rgb(255, 255, 255), 0.4f));
    c.fillRect(15, 12, 7, length, scaled(metal, 0.85f));
    // Grooves fall on every second row from 14 up to but not including 12 + length; with length 16
    // they are rows 14, 16, ..., 26.
    for (int y = 14; y < 12 + length; y += 2) {
        c.fillRect(15, y, 7, 1, scaled(metal, 0.6f));
    }
    // The left highlight is painted after the grooves, so it runs unbroken down the shank.
    c.fillRect(15, 12, 2, length, mix(metal, rgb(255, 255, 255), 0.25f));
}

void pips(Canvas& c, int n, const Rgba& col)
{
    // Four slots at x 9, 15, 21, 27 on row 31; the first n take col and the rest stay dark, so n =
    // 2 lights the left two and n of 4 or more lights all four.
    for (int i = 0; i < 4; ++i) {
        const int x = 9 + i * 6;
        c.fillRect(x, 31, 4, 3, i < n ? col : rgb(40, 44, 50));
    }
}

Rgba levelColour(int level)
{
    // One tone per level; the index is not range-checked, so level must be 0 to 4, the range
    // writeExperiencePictures uses.
    const Rgba tones[5] = {rgb(90, 96, 104), rgb(176, 110, 60), rgb(190, 196, 206), rgb(230, 190, 60), rgb(120, 255, 140)};
    return tones[level];
}

void wheatEar(Canvas& c, float baseX, float baseY, float topX, float topY)
{
    // base and top must differ, since the direction is divided by the distance between them.
    const float dx = topX - baseX;
    const float dy = topY - baseY;
    const float length = std::sqrt(dx * dx + dy * dy);
    const float ux = dx / length;
    const float uy = dy / length;
    // at measures along from the tip back toward the base and across to the side; for base (18.5,
    // 34) and top (18.5, 4), u = (0, -1), so at(11, 0) gives (18.5, 15) and the stem runs from row
    // 34 to row 15.
    auto at = [&](float along, float across, float& x, float& y) {
        x = topX - ux * along - uy * across;
        y = topY - uy * along + ux * across;
    };
    float x = 0.f;
    float y = 0.f;
    at(11.f, 0.f, x, y);
    c.line(static_cast<int>(baseX), static_cast<int>(baseY), static_cast<int>(x), static_cast<int>(y), rgb(160, 140, 70));
    for (int k = 0; k < 3; ++k) { // a few long bristles off the tip
        float ex = 0.f;
        float ey = 0.f;
        // A negative along reaches past the tip: the three bristles end 5 pixels beyond it, 2.5
        // pixels apart across.
        at(-5.f, static_cast<float>(k - 1) * 2.5f, ex, ey);
        c.line(static_cast<int>(topX), static_cast<int>(topY), static_cast<int>(ex), static_cast<int>(ey), rgb(236, 214, 150), 0.7f);
    }
    for (int k = 4; k >= 0; --k) { // kernels in two staggered rows from the tip down
        for (int side = -1; side <= 1; side += 2) {
            // k counts down, so the lowest kernels are drawn first and those nearer the tip
            // overlap them; the right-hand row sits one pixel further back, which gives the
            // stagger.
            at(1.f + static_cast<float>(k) * 2.f + (side > 0 ? 1.f : 0.f), static_cast<float>(side) * 1.1f, x, y);
            c.fillEllipse(x, y, 1.2f, 1.4f, side < 0 ? rgb(236, 196, 100) : rgb(206, 160, 72));
        }
    }
}

// A thin rounded blade of a rosette: a tilted oval from the centre outwards, its far rim catching the light.
void petal(Canvas& c, float cx, float cy, float angle, float length, float width, const Rgba& body, const Rgba& rim)
{
    // With y growing downward, negative angles point up; (mx, my) is the oval's centre, half a
    // length out from (cx, cy).
    const float ux = std::cos(angle);
    const float uy = std::sin(angle);
    const float mx = cx + ux * length * 0.5f;
    const float my = cy + uy * length * 0.5f;
    std::vector<float> oval;
    // Sixteen vertices trace an ellipse with semi-axis length/2 along the blade and width across
    // it, so the blade is 2*width wide.
    for (int i = 0; i < 16; ++i) {
        const float t = static_cast<float>(i) / 16.f * 2.f * Pi;
        const float a = std::cos(t) * length * 0.5f;
        const float b = std::sin(t) * width;
        oval.push_back(mx + ux * a - uy * b);
        oval.push_back(my + uy * a + ux * b);
    }
    c.fillPolygon(oval, body);
    // Five rim dots at parameters -0.5 to 0.5 radians around t = 0, which is the far tip of the
    // oval, blended over the body.
    for (int i = -2; i <= 2; ++i) {
        const float t = static_cast<float>(i) * 0.25f;
        c.blend(static_cast<int>(mx + ux * std::cos(t) * length * 0.5f - uy * std::sin(t) * width),
                static_cast<int>(my + uy * std::cos(t) * length * 0.5f + ux * std::sin(t) * width), rim);
    }
}

// --- the pictures -----------------------------------------------------------------------------------

struct Memento {
    // File stem; writeMementoPictures appends ".png".
    std::string name;
    // Draws only the motif; banded shading and the outline are added by writePicture.
    Painter paint;
};

// Builds the list of memento painters in order; each entry becomes one image, so a repeated name
// would overwrite the earlier file. Seeds are fixed, so every run gives identical pictures.
std::vector<Memento> mementoPictures()
{
    std::vector<Memento> m;
    m.push_back({"m_death", [](Canvas& c) { // a guttering memorial flame over a stone
                     // The stone is flattened to a half-height of 5 to sit under the candle; the
                     // glow goes on before the flame core so the core stays bright.
                     stone(c, rgb(110, 106, 116), 901, 10.f, 5.f);
                     c.fillRect(16, 12, 5, 10, rgb(220, 214, 200));
                     c.glow(18.5f, 9.f, 8.f, rgb(255, 170, 80), 0.7f);
                     c.fillEllipse(18.5f, 9.f, 1.5f, 3.f, rgb(255, 230, 150));
                 }});
    m.push_back({"m_earths_last_broadcast", [](Canvas& c) { // a small radio with voices going out
                     c.fillRect(6, 16, 18, 14, rgb(120, 90, 60));
                     c.fillRect(8, 18, 8, 10, rgb(60, 44, 30));
                     // Speaker grille: five bars on rows 19, 21, 23, 25, 27.
                     for (int y = 19; y < 28; y += 2) {
                         c.fillRect(8, y, 8, 1, rgb(150, 120, 80));
                     }
                     c.fillCircle(20.f, 21.f, 2.f, rgb(200, 180, 120));
                     c.line(9, 16, 5, 6, rgb(170, 170, 180));
                     // The arcs are centred right of the radio at (22, 22) and spread outward to
                     // the right.
                     waves(c, 22.f, 22.f, rgb(120, 220, 255), 3);
                 }});
    m.push_back({"m_earth_archive_shard", [](Canvas& c) { shard(c, rgb(90, 170, 230), rgb(230, 250, 255)); }});
    m.push_back({"m_ostrel_crew_tag", [](Canvas& c) {
                     tag(c, rgb(170, 176, 186), false);
                     textLines(c, 15, 17, 9, 5, rgb(70, 74, 84));
                 }});
    m.push_back({"m_ostrel_blackbox_chip", [](Canvas& c) {
                     c.fillRect(8, 10, 21, 19, rgb(220, 100, 30));
                     c.fillRect(11, 13, 15, 13, rgb(30, 30, 36));
                     // Five pins on each of the top and bottom edges at x 9, 13, 17, 21, 25.
                     for (int i = 0; i < 5; ++i) {
                         c.fillRect(9 + i * 4, 7, 2, 3, rgb(210, 180, 80));
                         c.fillRect(9 + i * 4, 29, 2, 3, rgb(210, 180, 80));
                     }
                     c.blend(14, 16, rgb(255, 60, 60));
                     textLines(c, 13, 19, 11, 3, rgb(120, 120, 130));
                 }});
    m.push_back({"m_tollgate_manifest", [](Canvas& c) {
                     paper(c, 8, 5, 21, 28, rgb(220, 210, 170), 0.08f);
                     // Ten text rows two pixels apart fill rows 9 to 27; the red stamp drawn after
                     // them overlays the lower right.
                     textLines(c, 11, 9, 15, 10, rgb(80, 70, 60));
                     c.fillRect(20, 27, 6, 3, rgb(170, 50, 40));
                 }});
    m.push_back({"m_darud_family_photo", [](Canvas& c) {
                     paper(c, 5, 7, 27, 23, rgb(236, 230, 214), -0.06f);
                     c.fillRect(8, 10, 21, 15, rgb(60, 80, 110)); // the observation deck window
                     c.fillRect(8, 20, 21, 5, rgb(90, 80, 70));
                     // Each pair is a figure's x and height; bodies stand on row 25 and each head
                     // sits one row above its body, so x 12, h 10 gives a body from row 15 and a
                     // head at (13.5, 14).
                     for (auto [x, h] : std::vector<std::pair<int, int>>{{12, 10}, {17, 9}, {22, 6}}) {
                         c.fillRect(x, 25 - h, 3, h, rgb(120, 90, 70));
                         c.fillCircle(static_cast<float>(x) + 1.5f, static_cast<float>(25 - h - 1), 1.6f, rgb(220, 180, 150));
                     }
                     // Two single white pixels on the window.
                     c.blend(10, 12, rgb(255, 255, 255));
                     c.blend(25, 14, rgb(255, 255, 255));
                 }});
    m.push_back({"m_brightwater_grain", [](Canvas& c) { // three ears of wheat, tied with a strip of cloth
                     // s = -1, 0, 1: bases 1.5 pixels apart at row 34, tips fanned to x 9.5, 18.5,
                     // 27.5, with the two outer tips 3 pixels lower at row 7.
                     for (int s = -1; s <= 1; ++s) {
                         const float baseX = 18.5f + static_cast<float>(s) * 1.5f;
                         const float topX = 18.5f + static_cast<float>(s) * 9.f;
                         const float topY = 4.f + std::abs(static_cast<float>(s)) * 3.f;
                         wheatEar(c, baseX, 34.f, topX, topY);
                     }
                     // The tie is drawn after the ears, so it lies over the stems.
                     c.fillRect(14, 26, 10, 3, rgb(150, 56, 44));
                     c.fillRect(14, 26, 10, 1, rgb(190, 84, 64));
                     c.fillRect(22, 28, 2, 4, rgb(130, 46, 36)); // the loose end of the knot
                 }});
    m.push_back({"m_halcyne_pod_tag", [](Canvas& c) {
                     tag(c, rgb(130, 170, 190), false);
                     // A small dark panel with a two-pixel green light inside it.
                     c.fillRect(15, 18, 8, 3, rgb(40, 40, 50));
                     c.fillRect(17, 19, 2, 1, rgb(80, 255, 140));
                     textLines(c, 15, 24, 9, 3, rgb(50, 70, 84));
                 }});
    m.push_back({"m_choir_recording", [](Canvas& c) {
                     c.fillCircle(18.5f, 19.f, 12.f, rgb(40, 40, 50)); // a sound disc
                     c.fillCircle(18.5f, 19.f, 11.f, rgb(220, 226, 240));
                     c.fillCircle(18.5f, 19.f, 4.f, rgb(250, 250, 255));
                     c.fillCircle(18.5f, 19.f, 1.f, rgb(40, 40, 50));
                     // Three grooves at radius 6, 8 and 10, each made of 40 dots around the disc.
                     for (int r = 6; r < 11; r += 2) {
                         for (int i = 0; i < 40; ++i) {
                             const float a = static_cast<float>(i) / 40.f * 2.f * Pi;
                             c.blend(static_cast<int>(18.5f + std::cos(a) * static_cast<float>(r)),
                                     static_cast<int>(19.f + std::sin(a) * static_cast<float>(r)), rgb(170, 180, 210));
                         }
                     }
                 }});
    m.push_back({"m_mire_lantern", [](Canvas& c) {
                     // The glow is drawn first, under the body, highlight and stem.
                     c.glow(18.5f, 20.f, 15.f, rgb(180, 255, 120), 0.6f);
                     c.fillEllipse(18.5f, 21.f, 7.f, 10.f, rgb(120, 190, 70));
                     c.fillEllipse(17.f, 19.f, 3.f, 6.f, rgb(220, 255, 160));
                     c.line(18, 11, 20, 4, rgb(80, 110, 50));
                     c.line(20, 4, 24, 6, rgb(80, 110, 50));
                 }});
    m.push_back({"m_prime_tally", [](Canvas& c) {
                     c.fillRect(4, 8, 29, 22, rgb(120, 126, 136));
                     c.fillRect(4, 8, 29, 2, rgb(170, 176, 186));
                     // x advances one column per stroke and two between groups; the x < 31 test
                     // keeps strokes inside the plate, which ends at column 32.
                     int x = 7;
                     for (int n : {2, 3, 5, 7, 11}) { // the scratched tallies
                         for (int k = 0; k < n && x < 31; ++k) {
                             // k % 2 drops every other stroke by one row, and groups larger than
                             // five are four rows taller.
                             c.fillRect(x, 13 + (k % 2), 1, 6 + (n > 5 ? 4 : 0), rgb(60, 64, 70));
                             x += 1;
                         }
                         x += 2;
                     }
                     c.fillRect(7, 25, 23, 2, rgb(180, 220, 240));
                 }});
    m.push_back({"m_deepwell_shell", [](Canvas& c) {
                     shell(c, rgb(150, 200, 230), rgb(230, 240, 255));
                     c.glow(18.5f, 20.f, 12.f, rgb(120, 220, 255), 0.3f);
                 }});
    m.push_back({"m_halcyne_last_words", [](Canvas& c) { // the mind's core, one light still on
                     c.fillCircle(18.5f, 19.f, 11.f, rgb(70, 76, 90));
                     c.fillCircle(18.5f, 19.f, 8.f, rgb(40, 44, 56));
                     // Eight studs around the core at radius 9.5; only i == 0, at angle 0 on the
                     // right, takes the warm colour.
                     for (int i = 0; i < 8; ++i) {
                         const float a = static_cast<float>(i) / 8.f * 2.f * Pi;
                         c.fillRect(static_cast<int>(18.f + std::cos(a) * 9.5f), static_cast<int>(18.5f + std::sin(a) * 9.5f), 2,
                                    2, i == 0 ? rgb(255, 200, 120) : rgb(90, 96, 110));
                     }
                     c.glow(18.5f, 19.f, 5.f, rgb(255, 190, 110), 0.8f);
                 }});
    m.push_back({"m_cairn_stone", [](Canvas& c) {
                     stone(c, rgb(120, 116, 110), 902);
                     // Two crossing lines and a white centre pixel mark the stone, which uses the
                     // default radii 11 and 8.
                     c.line(13, 18, 23, 24, rgb(200, 230, 255));
                     c.line(13, 24, 23, 18, rgb(200, 230, 255));
                     c.blend(18, 21, rgb(255, 255, 255));
                 }});
    m.push_back({"m_council_minutes", [](Canvas& c) {
                     // The back sheet is tilted 0.12 radians and drawn first; the front sheet at
                     // -0.05 radians covers most of it, and the text and seal go on the front.
                     paper(c, 10, 6, 20, 26, rgb(200, 196, 180), 0.12f);
                     paper(c, 7, 8, 20, 26, rgb(236, 232, 220), -0.05f);
                     textLines(c, 10, 12, 14, 8, rgb(70, 70, 80));
                     c.fillCircle(22.f, 29.f, 2.5f, rgb(185, 128, 0));
                 }});
    m.push_back({"m_flare_glass", [](Canvas& c) {
                     shard(c, rgb(230, 120, 40), rgb(255, 230, 150));
                     c.glow(18.5f, 18.f, 10.f, rgb(255, 140, 40), 0.35f);
                 }});
    m.push_back({"m_warden_shard", [](Canvas& c) {
                     shard(c, rgb(36, 36, 46), rgb(200, 220, 255));
                     c.blend(17, 20, rgb(255, 255, 255));
                 }});
    m.push_back({"m_harbor_lantern", [](Canvas& c) { lamp(c, rgb(250, 220, 150, 140), rgb(90, 70, 50), rgb(255, 190, 90)); }});
    m.push_back({"m_first_soil", [](Canvas& c) {
                     c.fillEllipse(18.5f, 27.f, 13.f, 6.f, rgb(90, 60, 40));
                     c.fillEllipse(17.f, 25.f, 9.f, 4.f, rgb(120, 84, 56));
                     c.line(18, 24, 18, 13, rgb(80, 160, 60));
                     c.fillEllipse(15.f, 14.f, 3.f, 1.5f, rgb(110, 200, 80));
                     c.fillEllipse(21.f, 12.f, 3.f, 1.5f, rgb(90, 180, 70));
                 }});
    m.push_back({"m_keepers_light", [](Canvas& c) {
                     // A ground strip with a warm top edge; the light glows high on the right.
                     c.fillRect(3, 26, 31, 8, rgb(40, 50, 70));
                     c.fillRect(3, 26, 31, 1, rgb(220, 120, 80));
                     c.glow(22.f, 10.f, 10.f, rgb(200, 230, 255), 0.8f);
                     c.fillRect(21, 9, 2, 2, rgb(255, 255, 255));
                     c.fillRect(8, 22, 2, 4, rgb(20, 24, 30)); // a tiny settlement on the horizon
                     c.fillRect(11, 23, 3, 3, rgb(20, 24, 30));
                     c.blend(12, 24, rgb(255, 200, 100));
                 }});
    m.push_back({"m_far_shore_shell", [](Canvas& c) { shell(c, rgb(236, 200, 180), rgb(250, 230, 220)); }});
    m.push_back({"m_plain_stone", [](Canvas& c) { stone(c, rgb(60, 62, 70), 903, 10.f, 9.f); }});
    m.push_back({"m_horizon_photograph", [](Canvas& c) {
                     paper(c, 5, 6, 27, 26, rgb(236, 232, 220), 0.05f);
                     c.fillRect(8, 9, 21, 18, rgb(10, 12, 24));
                     c.glow(18.5f, 18.f, 8.f, rgb(255, 190, 120), 0.8f);
                     c.fillCircle(18.5f, 18.f, 4.f, rgb(0, 0, 0));
                 }});
    m.push_back({"m_pulsar_metronome", [](Canvas& c) {
                     c.fillPolygon({10.f, 33.f, 27.f, 33.f, 22.f, 5.f, 15.f, 5.f}, rgb(120, 80, 50));
                     c.fillPolygon({13.f, 30.f, 24.f, 30.f, 21.f, 9.f, 16.f, 9.f}, rgb(40, 30, 26));
                     c.line(18, 28, 24, 7, rgb(200, 210, 230));
                     c.fillRect(21, 14, 3, 3, rgb(200, 210, 230));
                     c.glow(24.f, 7.f, 4.f, rgb(140, 200, 255), 0.8f);
                 }});
    m.push_back({"m_wanderer_ice", [](Canvas& c) {
                     c.fillRect(12, 6, 13, 27, rgb(170, 210, 240));
                     c.fillEllipse(18.5f, 6.f, 6.5f, 2.f, rgb(230, 246, 255));
                     // Bands on rows 10, 15, 20, 25 and 30, then a pale stripe down the left side
                     // drawn over them.
                     for (int y = 10; y < 32; y += 5) {
                         c.fillRect(12, y, 13, 1, rgb(120, 160, 200));
                     }
                     c.fillRect(13, 7, 2, 25, rgb(230, 246, 255));
                     c.fillRect(20, 18, 3, 2, rgb(70, 60, 60)); // dark grit from before Earth
                 }});
    m.push_back({"m_drydock_rivet", [](Canvas& c) { bolt(c, rgb(190, 130, 70), 16); }});
    m.push_back({"m_glass_rose", [](Canvas& c) { // a rosette of sand fused into thin glassy blades
                     c.fillEllipse(18.5f, 31.f, 12.f, 3.f, rgb(170, 130, 90));
                     // Outer ring of six blades, degrees converted to radians; all angles are
                     // negative, so with y growing downward they fan over the upper half.
                     for (float deg : {-175.f, -140.f, -105.f, -72.f, -40.f, -5.f}) {
                         petal(c, 18.5f, 26.f, deg * Pi / 180.f, 14.f, 3.2f, rgb(190, 140, 116), rgb(240, 210, 186));
                     }
                     // A shorter inner ring set two rows lower, each blade roughly midway between
                     // two outer ones (-158 between -175 and -140, and so on).
                     for (float deg : {-158.f, -122.f, -88.f, -56.f, -22.f}) {
                         petal(c, 18.5f, 28.f, deg * Pi / 180.f, 10.f, 2.8f, rgb(226, 186, 156), rgb(255, 240, 222));
                     }
                     // One small blade pointing straight up from the base, drawn last so it sits
                     // in front.
                     petal(c, 18.5f, 31.f, -90.f * Pi / 180.f, 6.f, 3.f, rgb(244, 212, 182), rgb(255, 250, 240));
                 }});
    m.push_back({"m_singing_stone", [](Canvas& c) {
                     stone(c, rgb(150, 130, 170), 904, 9.f, 7.f);
                     // The arcs start right of the stone's centre and spread to the right.
                     waves(c, 24.f, 21.f, rgb(200, 180, 255), 2);
                     c.fillCircle(15.f, 20.f, 1.2f, rgb(40, 30, 50));
                     c.fillCircle(20.f, 22.f, 1.f, rgb(40, 30, 50));
                 }});
    m.push_back({"m_moth_wing", [](Canvas& c) { // a forewing, veined, with its eyespot
                     c.glow(19.f, 17.f, 16.f, rgb(160, 255, 220), 0.5f);
                     c.fillPolygon({5.f, 33.f, 10.f, 21.f, 19.f, 10.f, 30.f, 3.f, 34.f, 8.f, 34.f, 17.f, 31.f, 26.f, 25.f, 32.f,
                                    17.f, 34.f, 9.f, 35.f},
                                   rgb(60, 150, 130));
                     // A lighter inner polygon leaves the darker outer one showing as a border.
                     c.fillPolygon({9.f, 32.f, 12.f, 22.f, 20.f, 12.f, 29.f, 7.f, 32.f, 11.f, 31.f, 19.f, 28.f, 26.f, 22.f, 30.f, 14.f, 32.f},
                                   rgb(140, 236, 204));
                     const Rgba vein = rgb(50, 120, 104);
                     // Veins fan from the wing base at (6, 33) to five points along the outer
                     // margin.
                     for (auto [x, y] : std::vector<std::pair<int, int>>{{30, 4}, {33, 11}, {33, 19}, {29, 27}, {22, 32}}) {
                         c.line(6, 33, x, y, vein);
                     }
                     c.line(14, 24, 26, 27, vein); // the cross vein that closes the cell
                     for (auto [x, y] : std::vector<std::pair<int, int>>{{33, 9}, {33, 15}, {32, 22}, {28, 29}, {21, 33}}) {
                         c.blend(x, y, rgb(220, 255, 240)); // pale dots along the margin
                     }
                     // Eyespot: a dark ring, a pale centre and a white highlight pixel.
                     c.fillCircle(24.f, 17.f, 3.4f, rgb(30, 80, 70));
                     c.fillCircle(24.f, 17.f, 2.f, rgb(230, 255, 190));
                     c.blend(23, 16, rgb(255, 255, 255));
                 }});
    m.push_back({"m_lander_bell", [](Canvas& c) {
                     // The bell flares at the bottom; the lighter strip down its left side, the
                     // crown, the clapper and the rim line follow.
                     c.fillPolygon({13.f, 10.f, 24.f, 10.f, 27.f, 27.f, 30.f, 30.f, 7.f, 30.f, 10.f, 27.f}, rgb(200, 160, 70));
                     c.fillPolygon({14.f, 11.f, 17.f, 11.f, 14.f, 28.f, 11.f, 28.f}, rgb(240, 210, 120));
                     c.fillRect(16, 5, 5, 5, rgb(150, 120, 60));
                     c.fillCircle(18.5f, 32.f, 2.f, rgb(120, 100, 60));
                     c.fillRect(8, 29, 22, 1, rgb(190, 220, 240)); // frost on the rim
                 }});
    m.push_back({"m_tether_bolt", [](Canvas& c) {
                     bolt(c, rgb(150, 156, 170), 20);
                     // A line from the shank down to the lower right corner.
                     c.line(22, 24, 31, 34, rgb(120, 90, 60));
                 }});
    m.push_back({"m_whisper_question", [](Canvas& c) {
                     paper(c, 7, 6, 23, 27, rgb(230, 226, 210), -0.1f);
                     // Five rectangles build a question mark: top bar, right hook, a step back to
                     // the middle, the stem, then the dot after a gap at rows 22 and 23.
                     c.fillRect(15, 11, 7, 2, rgb(40, 40, 60));
                     c.fillRect(21, 12, 2, 5, rgb(40, 40, 60));
                     c.fillRect(18, 17, 3, 2, rgb(40, 40, 60));
                     c.fillRect(18, 19, 2, 3, rgb(40, 40, 60));
                     c.fillRect(18, 24, 2, 2, rgb(40, 40, 60));
                 }});
    m.push_back({"m_rust_flower", [](Canvas& c) {
                     c.line(18, 33, 18, 16, rgb(120, 120, 130));
                     c.line(18, 26, 13, 22, rgb(120, 120, 130));
                     // Seven lines of length 7 radiate from (18, 13), with a disc drawn over their
                     // inner ends.
                     for (int i = 0; i < 7; ++i) {
                         const float a = static_cast<float>(i) / 7.f * 2.f * Pi;
                         c.line(18, 13, static_cast<int>(18.5f + std::cos(a) * 7.f), static_cast<int>(13.f + std::sin(a) * 7.f),
                                rgb(180, 90, 40));
                     }
                     c.fillCircle(18.5f, 13.f, 2.f, rgb(210, 160, 60));
                 }});
    m.push_back({"m_mirror_shard", [](Canvas& c) { shard(c, rgb(190, 196, 210), rgb(255, 255, 255)); }});
    m.push_back({"m_salt_feather", [](Canvas& c) {
                     feather(c, rgb(150, 150, 170), rgb(90, 90, 100));
                     // Fixed seed 905: thirty random points inside the feather's bounds; only
                     // points where the feather is already mostly opaque (alpha above 0.5) get a
                     // white fleck, so none land on empty canvas.
                     Rng rng(905);
                     for (int i = 0; i < 30; ++i) {
                         const int x = rng.between(9, 28);
                         const int y = rng.between(5, 30);
                         if (c.at(x, y).a > 0.5f) {
                             c.blend(x, y, rgb(250, 250, 250));
                         }
                     }
                 }});
    m.push_back({"m_tide_pearl", [](Canvas& c) {
                     shell(c, rgb(120, 110, 140), rgb(200, 190, 220));
                     // The pearl sits on the shell's lower half, with a white highlight pixel.
                     c.fillCircle(18.5f, 24.f, 4.f, rgb(240, 236, 245));
                     c.blend(17, 22, rgb(255, 255, 255));
                 }});
    m.push_back({"m_auction_relic", [](Canvas& c) { // a child's shoe
                     c.fillPolygon({7.f, 28.f, 8.f, 19.f, 14.f, 17.f, 17.f, 21.f, 29.f, 24.f, 31.f, 28.f, 30.f, 31.f, 8.f, 31.f},
                                   rgb(200, 60, 70));
                     // A pale sole strip along the bottom and two white lace lines across the top.
                     c.fillRect(7, 30, 24, 2, rgb(236, 230, 220));
                     c.line(12, 20, 16, 23, rgb(255, 255, 255));
                     c.line(11, 22, 15, 24, rgb(255, 255, 255));
                 }});
    m.push_back({"m_probe_plaque", [](Canvas& c) {
                     c.fillRect(5, 8, 27, 22, rgb(200, 170, 90));
                     c.fillRect(6, 9, 25, 20, rgb(170, 140, 70));
                     c.fillCircle(12.f, 19.f, 4.f, rgb(230, 210, 140));
                     // A line with two short strokes forms an arrowhead pointing right, beside the
                     // disc.
                     c.line(17, 19, 28, 19, rgb(90, 70, 40));
                     c.line(28, 19, 25, 16, rgb(90, 70, 40));
                     c.line(28, 19, 25, 22, rgb(90, 70, 40));
                 }});
    m.push_back({"m_hermit_letter", [](Canvas& c) { envelope(c, rgb(200, 180, 140), false); }});
    m.push_back({"m_cradle_blanket", [](Canvas& c) {
                     c.fillRect(6, 12, 25, 18, rgb(170, 200, 230));
                     // Pale stripes every four columns, then a trim band along the top and a
                     // darker hem along the bottom drawn over them.
                     for (int x = 6; x < 31; x += 4) {
                         c.fillRect(x, 12, 2, 18, rgb(220, 230, 245));
                     }
                     c.fillRect(6, 12, 25, 3, rgb(240, 220, 140));
                     c.fillRect(6, 27, 25, 3, scaled(rgb(170, 200, 230), 0.7f));
                 }});
    m.push_back({"m_cave_handprint", [](Canvas& c) {
                     paper(c, 5, 5, 27, 28, rgb(210, 190, 150), 0.f);
                     const Rgba ink = rgb(170, 70, 40);
                     c.fillEllipse(18.5f, 23.f, 5.f, 5.f, ink);
                     for (int f = 0; f < 4; ++f) {
                         // Four fingers three pixels apart; the outer two (f 0 and 3) start two
                         // rows lower, so their tips sit below the middle two.
                         c.fillRect(13 + f * 3, 11 + (f == 0 || f == 3 ? 2 : 0), 2, 8, ink);
                     }
                     c.fillRect(23, 19, 5, 2, ink);
                 }});
    m.push_back({"m_ostrel_letters", [](Canvas& c) {
                     envelope(c, rgb(180, 170, 150), false);
                     // Two crossing bars over the envelope.
                     c.fillRect(6, 17, 25, 2, rgb(120, 40, 40)); // tied with a ribbon
                     c.fillRect(17, 11, 2, 16, rgb(120, 40, 40));
                 }});
    m.push_back({"m_keeper_lamp", [](Canvas& c) { lamp(c, rgb(180, 220, 255, 140), rgb(120, 126, 140), rgb(150, 220, 255)); }});
    m.push_back({"m_fossil_tooth", [](Canvas& c) {
                     c.fillPolygon({10.f, 8.f, 27.f, 8.f, 25.f, 18.f, 20.f, 33.f, 17.f, 33.f, 12.f, 18.f}, rgb(220, 206, 170));
                     c.fillPolygon({10.f, 8.f, 15.f, 8.f, 16.f, 30.f, 12.f, 18.f}, rgb(240, 230, 200));
                     c.line(12, 12, 25, 12, rgb(170, 150, 120));
                 }});
    m.push_back({"m_siren_husk", [](Canvas& c) {
                     // Sixty dots along a spiral: the angle grows to about 3π, one and a half
                     // turns, while the radius shrinks from 12 toward 2.4, the dot size from 2.5
                     // toward 1.5, and the colour moves from the first tone to the second.
                     for (int i = 0; i < 60; ++i) {
                         const float t = static_cast<float>(i) / 60.f;
                         const float a = t * 3.f * Pi;
                         const float r = 12.f * (1.f - t * 0.8f);
                         c.fillCircle(18.5f + std::cos(a) * r, 19.f + std::sin(a) * r, 2.5f - t,
                                      mix(rgb(170, 180, 140, 200), rgb(220, 230, 200, 230), t));
                     }
                 }});
    m.push_back({"m_ghost_tape", [](Canvas& c) {
                     // Shell, label window, two reels with hubs and a lower strip; a faint wide
                     // glow goes over everything last.
                     c.fillRect(5, 10, 27, 18, rgb(50, 50, 60));
                     c.fillRect(8, 13, 21, 8, rgb(220, 210, 190));
                     c.fillCircle(13.f, 17.f, 3.f, rgb(60, 50, 40));
                     c.fillCircle(24.f, 17.f, 3.f, rgb(60, 50, 40));
                     c.fillCircle(13.f, 17.f, 1.f, rgb(220, 210, 190));
                     c.fillCircle(24.f, 17.f, 1.f, rgb(220, 210, 190));
                     c.fillRect(10, 23, 17, 3, rgb(80, 80, 90));
                     c.glow(18.5f, 19.f, 14.f, rgb(140, 255, 200), 0.15f);
                 }});
    m.push_back({"m_ship_cat", [](Canvas& c) { // a collar with a bell
                     // Sixty overlapping dots on an ellipse of radii 10 by 7 around (18.5, 17)
                     // form the band; the bell hangs below it.
                     for (int i = 0; i < 60; ++i) {
                         const float a = static_cast<float>(i) / 60.f * 2.f * Pi;
                         c.fillCircle(18.5f + std::cos(a) * 10.f, 17.f + std::sin(a) * 7.f, 1.6f, rgb(40, 150, 90));
                     }
                     c.fillCircle(18.5f, 26.f, 3.f, rgb(230, 190, 60));
                     c.fillRect(17, 26, 3, 1, rgb(120, 90, 20));
                 }});
    m.push_back({"m_birthday_candle", [](Canvas& c) {
                     c.fillRect(16, 14, 5, 19, rgb(236, 120, 160));
                     // Light diagonal stripes every four rows from row 16 down the candle.
                     for (int y = 16; y < 33; y += 4) {
                         c.line(16, y, 20, y + 2, rgb(255, 230, 240));
                     }
                     c.line(18, 14, 18, 11, rgb(40, 30, 30));
                     c.glow(18.5f, 8.f, 8.f, rgb(255, 200, 90), 0.7f);
                     c.fillEllipse(18.5f, 8.f, 1.5f, 3.f, rgb(255, 240, 170));
                 }});
    m.push_back({"m_undelivered_letter", [](Canvas& c) { envelope(c, rgb(230, 226, 214), true); }});
    m.push_back({"m_the_lot", [](Canvas& c) { // straws held out in a closed hand; one is short
                     for (int i = 0; i < 4; ++i) {
                         // Only straw i = 2 is short: length 9 puts its top at row 17 while the
                         // others reach row 4; the hand drawn afterwards covers all their lower
                         // ends.
                         const int len = i == 2 ? 9 : 22;
                         const int x = 11 + i * 5;
                         c.fillRect(x, 26 - len, 2, len, rgb(220, 190, 110));
                         c.fillRect(x, 26 - len, 1, len, rgb(250, 230, 160));
                     }
                     const Rgba skin = rgb(170, 124, 96);
                     c.fillEllipse(19.f, 29.f, 12.f, 5.5f, skin); // the fist from the side of the fingers
                     // Four knuckles five pixels apart, each with a darker crease line just right
                     // of its centre.
                     for (int f = 0; f < 4; ++f) {
                         const float x = 12.5f + static_cast<float>(f) * 5.f;
                         c.fillEllipse(x, 25.5f, 2.6f, 2.2f, mix(skin, rgb(255, 220, 190), 0.15f));
                         c.line(static_cast<int>(x) + 2, 25, static_cast<int>(x) + 2, 31, scaled(skin, 0.7f));
                     }
                     c.fillEllipse(9.f, 31.f, 4.f, 2.5f, scaled(skin, 0.9f)); // the thumb folded across
                     c.fillRect(6, 33, 26, 2, rgb(70, 70, 90)); // a sleeve cuff
                 }});
    m.push_back({"m_reactor_ash", [](Canvas& c) {
                     // A cylinder body with an elliptical top, a coloured band and a light stripe
                     // down the left.
                     c.fillRect(9, 12, 19, 19, rgb(120, 126, 130));
                     c.fillEllipse(18.5f, 12.f, 9.5f, 3.f, rgb(170, 176, 180));
                     c.fillEllipse(18.5f, 12.f, 7.f, 1.8f, rgb(130, 136, 140));
                     c.fillRect(9, 20, 19, 4, rgb(185, 128, 0));
                     c.fillRect(11, 14, 2, 16, rgb(170, 176, 180));
                 }});
    return m;
}

// For each level 0 to 4 writes four badges named rank, leader, medic and engineer plus the level,
// such as medic3.png; level 0 draws the emblem in grey and the pips show the level. The lambdas
// capture n and col by reference, which holds because writePicture calls them before returning.
void writeExperiencePictures(const std::filesystem::path& dir)
{
    for (int n = 0; n <= 4; ++n) {
        const Rgba col = levelColour(n);
        writePicture(dir, "rank" + std::to_string(n) + ".png", [&](Canvas& c) {
            // A dark six-sided shield behind the chevrons.
            c.fillPolygon({18.5f, 3.f, 30.f, 9.f, 30.f, 20.f, 18.5f, 29.f, 7.f, 20.f, 7.f, 9.f}, rgb(30, 36, 46));
            for (int k = 0; k < std::max(1, n); ++k) { // one chevron per mission, a faint one at zero
                // Chevrons stack upward four pixels apart, from y 20 for k = 0 to y 8 for k = 3 at
                // level 4; each is a V-shaped band three pixels thick.
                const float y = 20.f - static_cast<float>(k) * 4.f;
                c.fillPolygon({10.f, y - 3.f, 18.5f, y + 2.f, 27.f, y - 3.f, 27.f, y, 18.5f, y + 5.f, 10.f, y},
                              n == 0 ? rgb(70, 76, 86) : col);
            }
            pips(c, n, col);
        });
        writePicture(dir, "leader" + std::to_string(n) + ".png", [&](Canvas& c) {
            std::vector<float> star;
            // Ten points alternating outer radius 12 and inner radius 5, starting straight up at
            // -π/2 and stepping 36 degrees around (18.5, 15).
            for (int i = 0; i < 10; ++i) {
                const float a = -Pi / 2.f + static_cast<float>(i) * Pi / 5.f;
                const float r = i % 2 ? 5.f : 12.f;
                star.push_back(18.5f + std::cos(a) * r);
                star.push_back(15.f + std::sin(a) * r);
            }
            c.fillPolygon(star, n == 0 ? rgb(70, 76, 86) : col);
            for (int y = 0; y < H; ++y) { // the star's right half turned from the light
                for (int x = 19; x < W; ++x) {
                    // Only pixels the star covers are darkened; nothing else has been drawn on
                    // this canvas yet.
                    if (c.at(x, y).a > 0.f) {
                        c.at(x, y) = scaled(c.at(x, y), 0.8f);
                    }
                }
            }
            c.fillCircle(18.5f, 15.f, 2.f, mix(col, rgb(255, 255, 255), 0.5f));
            pips(c, n, col);
        });
        writePicture(dir, "medic" + std::to_string(n) + ".png", [&](Canvas& c) {
            c.fillCircle(18.5f, 15.f, 12.f, rgb(30, 36, 46));
            // The cross is red pulled 30% toward the level colour, or grey at level 0.
            const Rgba cross = n == 0 ? rgb(70, 76, 86) : mix(rgb(220, 50, 50), col, 0.3f);
            // A vertical bar 7 by 19 and a horizontal bar 19 by 7 cross at the centre, then a
            // light top edge goes on the vertical bar.
            c.fillRect(15, 6, 7, 19, cross);
            c.fillRect(9, 12, 19, 7, cross);
            c.fillRect(15, 6, 7, 1, mix(cross, rgb(255, 255, 255), 0.4f));
            pips(c, n, col);
        });
        writePicture(dir, "engineer" + std::to_string(n) + ".png", [&](Canvas& c) {
            const Rgba tone = n == 0 ? rgb(70, 76, 86) : col;
            c.fillCircle(18.5f, 15.f, 9.f, tone); // a cog
            // Eight teeth at radius 10 merge with the radius-9 body; the dark hub drawn next cuts
            // out the centre.
            for (int i = 0; i < 8; ++i) {
                const float a = static_cast<float>(i) / 8.f * 2.f * Pi;
                c.fillCircle(18.5f + std::cos(a) * 10.f, 15.f + std::sin(a) * 10.f, 2.2f, tone);
            }
            c.fillCircle(18.5f, 15.f, 4.f, rgb(30, 36, 46));
            c.line(12, 22, 25, 8, mix(tone, rgb(255, 255, 255), 0.45f));
            pips(c, n, col);
        });
    }
}
} // namespace

// Writes the five card backgrounds with fixed seeds 801 to 805, then every memento picture, then
// the level badges, all into the same directory. The three groups use distinct file names, so none
// overwrites another.
void writeMementoPictures(const std::filesystem::path& dir)
{
    writeInset(dir, "inset_story.png", rgb(185, 128, 0), 801);
    writeInset(dir, "inset_voyage.png", rgb(60, 110, 200), 802);
    writeInset(dir, "inset_research.png", rgb(0, 200, 80), 803);
    writeInset(dir, "inset_loss.png", rgb(130, 100, 150), 804);
    writeInset(dir, "rank_inset.png", rgb(140, 150, 170), 805);
    for (const Memento& m : mementoPictures()) {
        writePicture(dir, m.name + ".png", m.paint);
    }
    writeExperiencePictures(dir);
}
