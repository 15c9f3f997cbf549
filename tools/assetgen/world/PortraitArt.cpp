/*
 * Draws and saves the crew portraits and the origin badges as small pixel images. Each crew member
 * is a Look built in crew(); writePortrait paints it onto a 28×28 canvas in back-to-front order:
 * the crook (if any), then the bust, then the head for its species, then every other accessory,
 * and finally a dark outline before saving. The painters share no state; they read only the Look
 * and draw into the canvas, so a later call covers an earlier one wherever they overlap. The
 * badges are 13×13 images that share a rim-and-disc base and differ only in rim colour and a
 * painted symbol.
 */
#include "world/PortraitArt.h"

#include "common/Noise.h"
#include "world/SaveCanvas.h"

#include <cmath>
#include <string>
#include <vector>

namespace {
// Side length in pixels of each square portrait canvas; the hard-coded coordinates in the painters
// below assume this 28×28 grid.
constexpr int Size = 28;

// Human and Cygen share the same head and hair painters; Cephalopod and Avian each have their own.
enum class Species { Human, Cygen, Cephalopod, Avian };
enum class Hair { None, Short, Cropped, Curly, Long, Braid, Bun, Spiky, Messy, Bob };
enum class Beak { None, Corvid, Parrot, Owl };

// One crew member's look, from the crew descriptions.
struct Look {
    std::string file;
    Species species = Species::Human;
    Rgba skin = rgb(214, 170, 130);
    Rgba hairColour = rgb(60, 40, 30);
    Hair hair = Hair::Short;
    Rgba clothes = rgb(60, 80, 100);
    Rgba trim = rgb(200, 170, 90);
    Beak beak = Beak::None;
    bool beard = false;
    bool goggles = false;    // on the brow
    bool glasses = false;    // round spectacles
    bool headphones = false;
    bool bowler = false;
    bool highCollar = false;
    bool apron = false;
    bool scarf = false;
    bool harness = false;
    bool vest = false;
    bool scar = false;
    bool fleece = false;
    bool cables = false;
    bool toolStrap = false;
    bool photo = false;
    bool pouches = false;
    bool sash = false;
    bool rebreather = false;
    bool chromeShoulder = false;
    bool templePlates = false;
    bool opticImplant = false;
    bool jawPlates = false;
    bool translator = false;  // amber collar
    bool glowSpots = false;
    bool suit = false;        // pressure suit
    bool cargoStraps = false;
    bool frame = false;       // walking frame rails
    bool crook = false;
    bool magnifier = false;
    bool older = false;
    bool round = false;       // round face
    Rgba eyes = rgb(40, 30, 30);
};

// The bust's top edge sits two rows lower for Cephalopods (21 instead of 19), leaving room for the
// tentacles drawn over the chest. The three polygons are the whole shape in the clothes colour,
// then a lighter strip on the left (×1.18) and a darker strip on the right (×0.78), so the light
// seems to come from the upper left.
void shoulders(Canvas& c, const Look& l)
{
    // Bust: a rounded trapezoid from the neck to the bottom edge.
    const float top = l.species == Species::Cephalopod ? 21.f : 19.f;
    // Points are x, y pairs running around the outline from the bottom-left corner; x = 4 to 24
    // and y = 28 put the base on the bottom edge.
    c.fillPolygon({4.f, 28.f, 5.f, top + 2.f, 9.f, top, 19.f, top, 23.f, top + 2.f, 24.f, 28.f}, l.clothes);
    c.fillPolygon({4.f, 28.f, 5.f, top + 2.f, 9.f, top, 11.f, top, 8.f, 28.f}, scaled(l.clothes, 1.18f));
    c.fillPolygon({20.f, 28.f, 19.f, top, 23.f, top + 2.f, 24.f, 28.f}, scaled(l.clothes, 0.78f));
}

// Paints the neck, face, features and age marks for Human and Cygen crew; the hair is painted
// separately afterwards so it covers the top of the face.
void humanHead(Canvas& c, const Look& l)
{
    const Rgba shade = scaled(l.skin, 0.78f);
    c.fillRect(12, 16, 4, 4, shade); // neck
    // A round face widens the horizontal radius from 5.2 to 6 pixels; the height stays 6.3.
    const float rx = l.round ? 6.f : 5.2f;
    c.fillEllipse(14.f, 11.f, rx, 6.3f, l.skin);
    // The shaded ellipse is offset to the right and the pale one to the upper left, the same
    // lighting as the bust.
    c.fillEllipse(15.5f, 11.5f, rx * 0.6f, 5.f, mix(l.skin, shade, 0.35f));
    c.fillEllipse(12.5f, 10.f, 2.5f, 3.f, mix(l.skin, rgb(255, 240, 220), 0.15f));
    c.blend(8, 11, shade); // ears
    c.blend(20, 11, shade);
    // Eyes, brows, mouth.
    c.blend(12, 11, l.eyes);
    c.blend(16, 11, l.eyes);
    c.blend(11, 11, rgb(240, 240, 235));
    c.blend(15, 11, rgb(240, 240, 235));
    // Older crew get grey brows whatever their hair colour, matching the grey beard in
    // accessories().
    const Rgba brow = l.older ? rgb(170, 170, 170) : scaled(l.hairColour, 0.9f);
    c.fillRect(11, 9, 2, 1, brow);
    c.fillRect(15, 9, 2, 1, brow);
    c.fillRect(13, 14, 3, 1, scaled(l.skin, 0.6f));
    // The single shaded pixel at (14, 12) stands for the nose; older faces add two more shade
    // pixels below the eyes.
    c.blend(14, 12, shade);
    if (l.older) {
        c.blend(11, 12, shade);
        c.blend(17, 12, shade);
    }
}

// Paints one of the hair styles over the head. Each style uses the hair colour plus a highlight a
// quarter of the way to white, and most add side locks as small rectangles beside the face.
void humanHair(Canvas& c, const Look& l)
{
    const Rgba h = l.hairColour;
    const Rgba hl = mix(h, rgb(255, 255, 255), 0.25f);
    switch (l.hair) {
    case Hair::None:
        c.fillEllipse(14.f, 7.f, 4.5f, 2.f, mix(l.skin, rgb(255, 255, 255), 0.2f)); // shine on a shaved head
        break;
    case Hair::Short:
        c.fillEllipse(14.f, 6.5f, 5.6f, 2.8f, h);
        c.fillRect(8, 7, 2, 4, h);
        c.fillRect(19, 7, 2, 3, h);
        c.fillRect(11, 5, 4, 1, hl);
        break;
    case Hair::Cropped:
        c.fillEllipse(14.f, 6.f, 5.3f, 2.2f, h);
        c.fillRect(9, 6, 1, 3, h);
        c.fillRect(19, 6, 1, 3, h);
        break;
    // Nine circles spaced evenly over a half turn: the angle runs from 0 to about π, so x goes
    // from 8 through 14 to 20 and y rises from 8 to 3.5 at the crown and back. Even-numbered
    // circles, both ends included, take the highlight colour and odd-numbered ones the base
    // colour.
    case Hair::Curly:
        for (int i = 0; i < 9; ++i) {
            const float a = 3.1416f * static_cast<float>(i) / 8.f;
            c.fillCircle(14.f - std::cos(a) * 6.f, 8.f - std::sin(a) * 4.5f, 2.2f, i % 2 ? h : hl);
        }
        c.fillCircle(7.5f, 12.f, 2.f, h);
        c.fillCircle(20.5f, 12.f, 2.f, h);
        c.fillCircle(7.5f, 15.f, 1.8f, h);
        c.fillCircle(20.5f, 15.f, 1.8f, h);
        break;
    case Hair::Long:
        c.fillEllipse(14.f, 6.5f, 6.f, 3.f, h);
        c.fillRect(7, 7, 3, 13, h);
        c.fillRect(18, 7, 3, 13, h);
        c.fillRect(11, 5, 5, 1, hl);
        break;
    case Hair::Braid:
        c.fillEllipse(14.f, 6.5f, 5.7f, 2.8f, h);
        c.fillRect(8, 7, 2, 5, h);
        c.fillRect(19, 7, 2, 5, h);
        // Rows 12 to 24 in steps of 2; rows where y % 4 is non-zero (14, 18, 22) use the base
        // colour and the rest (12, 16, 20, 24) the highlight, giving the braid its banding.
        for (int y = 12; y < 25; y += 2) { // braid over the left shoulder
            c.fillRect(6, y, 3, 2, y % 4 ? h : hl);
        }
        break;
    case Hair::Bun:
        c.fillEllipse(14.f, 6.5f, 5.6f, 2.6f, h);
        c.fillCircle(14.f, 3.f, 2.5f, h);
        c.fillRect(13, 2, 2, 1, hl);
        c.fillRect(8, 7, 2, 3, h);
        c.fillRect(19, 7, 2, 3, h);
        break;
    case Hair::Spiky:
        // A zig-zag outline whose points alternate between the hairline and the tips of the
        // spikes, with a highlight triangle on the left spike.
        c.fillPolygon({8.f, 8.f, 9.f, 2.f, 11.f, 6.f, 13.f, 1.f, 15.f, 5.f, 17.f, 1.f, 18.f, 5.f, 21.f, 3.f, 20.f, 9.f}, h);
        c.fillPolygon({10.f, 6.f, 13.f, 2.f, 14.f, 6.f}, hl);
        break;
    case Hair::Messy:
        c.fillEllipse(14.f, 6.5f, 6.f, 3.f, h);
        c.fillPolygon({8.f, 7.f, 7.f, 4.f, 10.f, 5.f}, h);
        c.fillPolygon({18.f, 5.f, 21.f, 4.f, 20.f, 8.f}, h);
        c.fillRect(10, 8, 2, 1, h);
        c.fillRect(15, 8, 3, 1, h);
        break;
    case Hair::Bob:
        c.fillEllipse(14.f, 7.f, 6.2f, 3.5f, h);
        c.fillRect(7, 8, 3, 8, h);
        c.fillRect(18, 8, 3, 8, h);
        c.fillRect(10, 8, 8, 1, h);
        c.fillRect(11, 5, 4, 1, hl);
        break;
    }
}

// Paints a Cephalopod: tentacles first, then the mantle over their tops, then noise spots, eyes
// and an optional glow.
void cephalopod(Canvas& c, const Look& l)
{
    const Rgba dark = scaled(l.skin, 0.7f);
    // Tentacles hang over the chest, curling at the ends.
    for (int i = 0; i < 6; ++i) {
        const float x = 7.f + static_cast<float>(i) * 2.8f;
        for (int y = 14; y < 27; ++y) {
            const float sway = std::sin(static_cast<float>(y) * 0.5f + static_cast<float>(i)) * 1.2f;
            c.fillRect(static_cast<int>(x + sway), y, 2, 1, i % 2 ? l.skin : dark);
        }
    }
    c.fillEllipse(14.f, 9.5f, 7.f, 8.f, l.skin); // mantle
    c.fillEllipse(12.f, 7.f, 3.5f, 4.5f, mix(l.skin, rgb(255, 255, 255), 0.2f));
    c.fillEllipse(17.f, 12.f, 3.f, 3.5f, dark);
    // The noise seed comes from the red channel of the skin colour, so two Cephalopods with
    // different skins get different spot patterns, and a given skin always gets the same one.
    const Noise spots(static_cast<std::uint32_t>(l.skin.r * 1000.f));
    for (int y = 2; y < 17; ++y) {
        for (int x = 7; x < 22; ++x) {
            if (spots.value(x * 0.9, y * 0.9) > 0.8) {
                // The blend weight is 1 only where the pixel is already more than half opaque, so
                // spots land on the mantle and tentacles and never on the empty background.
                // Glowing spots are pale cyan; plain ones are a darker skin shade.
                c.blend(x, y, l.glowSpots ? rgb(180, 255, 255) : scaled(l.skin, 0.6f), c.at(x, y).a > 0.5f ? 1.f : 0.f);
            }
        }
    }
    // Large eyes with horizontal pupils.
    for (int ex : {10, 16}) {
        c.fillRect(ex, 12, 3, 3, rgb(240, 220, 150));
        c.fillRect(ex, 13, 3, 1, rgb(20, 16, 20));
    }
    if (l.glowSpots) {
        c.glow(14.f, 8.f, 9.f, rgb(120, 230, 255), 0.15f);
    }
}

// Paints an Avian head from the skin colour, used as the feather colour, and then the beak, eyes
// and markings for its Beak kind. With Beak::None only the neck, head and crest are drawn, with no
// eyes.
void avian(Canvas& c, const Look& l)
{
    const Rgba f = l.skin;
    const Rgba dark = scaled(f, 0.7f);
    c.fillRect(11, 15, 6, 5, dark); // neck feathers
    c.fillEllipse(14.f, 11.f, 6.2f, 6.5f, f);
    c.fillEllipse(12.5f, 9.f, 3.f, 3.f, mix(f, rgb(255, 255, 255), 0.15f));
    c.fillPolygon({10.f, 4.f, 12.f, 1.f, 14.f, 5.f}, f); // crest
    switch (l.beak) {
    case Beak::Corvid:
        // The Corvid beak is a long dark triangle reaching to x = 25, with a lighter line along
        // it; the eye is a white 2×2 patch with one black pixel.
        c.fillPolygon({16.f, 11.f, 25.f, 13.f, 16.f, 15.f}, rgb(40, 40, 48));
        c.line(17, 13, 23, 13, rgb(90, 90, 110));
        c.fillRect(14, 10, 2, 2, rgb(230, 230, 230));
        c.blend(15, 10, rgb(10, 10, 10));
        break;
    case Beak::Parrot:
        c.fillPolygon({16.f, 10.f, 21.f, 10.f, 23.f, 13.f, 21.f, 16.f, 16.f, 15.f}, rgb(240, 210, 120));
        c.fillRect(21, 14, 2, 2, rgb(60, 50, 40));
        c.fillEllipse(14.f, 11.f, 2.f, 2.f, rgb(250, 250, 240));
        c.blend(14, 11, rgb(10, 10, 10));
        c.fillRect(14, 4, 3, 3, rgb(250, 220, 60)); // yellow crown
        break;
    case Beak::Owl:
        // The Owl face is two pale discs with amber eyes and a small downward beak between them,
        // all centred on row 11.
        c.fillEllipse(11.f, 11.f, 3.f, 3.f, mix(f, rgb(255, 255, 255), 0.5f)); // facial disc
        c.fillEllipse(17.f, 11.f, 3.f, 3.f, mix(f, rgb(255, 255, 255), 0.5f));
        c.fillCircle(11.f, 11.f, 1.6f, rgb(250, 190, 40));
        c.fillCircle(17.f, 11.f, 1.6f, rgb(250, 190, 40));
        c.blend(11, 11, rgb(10, 10, 10));
        c.blend(17, 11, rgb(10, 10, 10));
        c.fillPolygon({13.f, 13.f, 15.f, 13.f, 14.f, 16.f}, rgb(200, 170, 90));
        break;
    case Beak::None:
        break;
    }
}

// Paints every accessory whose flag is set, in this fixed order; a later item covers an earlier
// one where they overlap. For example, the suit fills x 5–22, y 20–27 and so hides any vest,
// harness or scarf drawn before it. Coordinates assume the human head layout (eyes on row 11, chin
// near row 16).
void accessories(Canvas& c, const Look& l)
{
    if (l.highCollar) {
        // Two collar flaps rise to row 15 on either side of the neck; the left one is lighter and
        // the right one darker, as on the bust. A trim-coloured strip runs down the middle of the
        // chest.
        c.fillPolygon({8.f, 19.f, 10.f, 15.f, 12.f, 20.f}, scaled(l.clothes, 1.2f));
        c.fillPolygon({20.f, 19.f, 18.f, 15.f, 16.f, 20.f}, scaled(l.clothes, 0.9f));
        c.fillRect(13, 21, 2, 7, l.trim);
    }
    if (l.beard) {
        const Rgba b = l.older ? rgb(150, 146, 140) : l.hairColour;
        // The beard polygon covers the lower face from row 12 to the chin at row 19, so the mouth
        // is redrawn on top of it, and two light pixels pick out its texture.
        c.fillPolygon({9.f, 12.f, 19.f, 12.f, 18.f, 16.f, 14.f, 19.f, 10.f, 16.f}, b);
        c.fillRect(13, 14, 3, 1, scaled(l.skin, 0.55f));
        c.blend(11, 15, rgb(210, 206, 200));
        c.blend(16, 16, rgb(210, 206, 200));
    }
    if (l.scar) {
        c.line(16, 8, 18, 13, rgb(150, 80, 70));
    }
    if (l.goggles) {
        c.fillRect(8, 6, 13, 2, rgb(70, 50, 30));
        c.fillCircle(11.5f, 6.5f, 1.8f, rgb(200, 150, 60));
        c.fillCircle(16.5f, 6.5f, 1.8f, rgb(200, 150, 60));
        c.blend(11, 6, rgb(150, 220, 255));
        c.blend(16, 6, rgb(150, 220, 255));
    }
    if (l.glasses) {
        // Each lens is six dark pixels in a ring around x = 11 or 16, on rows 9 to 12; the two
        // pixels at x = 13 and 14 on row 10 form the bridge.
        for (int ex : {11, 16}) {
            c.blend(ex - 1, 10, rgb(40, 40, 40));
            c.blend(ex + 1, 10, rgb(40, 40, 40));
            c.blend(ex, 9, rgb(40, 40, 40));
            c.blend(ex, 12, rgb(40, 40, 40));
            c.blend(ex - 1, 11, rgb(40, 40, 40));
            c.blend(ex + 1, 11, rgb(40, 40, 40));
        }
        c.blend(13, 10, rgb(40, 40, 40));
        c.blend(14, 10, rgb(40, 40, 40));
    }
    if (l.headphones) {
        c.line(8, 9, 14, 3, rgb(40, 40, 50));
        c.line(14, 3, 20, 9, rgb(40, 40, 50));
        c.fillRect(6, 9, 3, 5, rgb(200, 40, 60));
        c.fillRect(19, 9, 3, 5, rgb(200, 40, 60));
    }
    if (l.bowler) {
        c.fillRect(7, 6, 14, 2, rgb(40, 34, 30));
        c.fillEllipse(14.f, 4.5f, 4.5f, 3.f, rgb(50, 42, 36));
        c.fillRect(10, 5, 8, 1, rgb(120, 40, 40));
    }
    if (l.apron) {
        c.fillPolygon({10.f, 20.f, 18.f, 20.f, 19.f, 28.f, 9.f, 28.f}, rgb(220, 226, 224));
        c.line(10, 20, 8, 19, rgb(220, 226, 224));
        c.line(18, 20, 20, 19, rgb(220, 226, 224));
        c.blend(15, 24, rgb(170, 40, 40));
    }
    if (l.scarf) {
        c.fillRect(8, 18, 12, 3, rgb(30, 40, 90));
        c.fillRect(15, 20, 3, 7, rgb(30, 40, 90));
        // Six fixed pixels scatter light spots over the scarf, which is dark blue whatever the
        // clothes colour.
        for (auto [x, y] : std::vector<std::pair<int, int>>{{9, 19}, {12, 18}, {14, 20}, {17, 19}, {16, 23}, {16, 25}}) {
            c.blend(x, y, rgb(250, 240, 160));
        }
    }
    if (l.harness) {
        c.line(7, 21, 20, 28, rgb(230, 120, 30));
        c.line(21, 21, 8, 28, rgb(230, 120, 30));
        c.fillRect(13, 24, 2, 2, rgb(200, 200, 210));
    }
    if (l.vest) {
        c.fillPolygon({6.f, 22.f, 11.f, 20.f, 17.f, 20.f, 22.f, 22.f, 23.f, 28.f, 5.f, 28.f}, rgb(50, 56, 60));
        c.fillRect(5, 24, 19, 1, rgb(230, 200, 40));
    }
    if (l.fleece) {
        c.fillEllipse(9.f, 20.f, 3.5f, 2.f, rgb(236, 226, 200));
        c.fillEllipse(19.f, 20.f, 3.5f, 2.f, rgb(236, 226, 200));
        c.fillRect(12, 20, 4, 2, rgb(236, 226, 200));
    }
    if (l.cables) {
        c.line(20, 20, 22, 27, rgb(220, 60, 60));
        c.line(19, 21, 20, 27, rgb(60, 140, 230));
        c.fillRect(11, 20, 6, 8, rgb(230, 234, 236)); // lab coat front
        c.line(14, 20, 14, 27, rgb(170, 176, 180));
    }
    if (l.toolStrap) {
        c.line(6, 21, 21, 27, rgb(110, 80, 50));
        c.blend(10, 23, rgb(190, 190, 200));
        c.blend(15, 25, rgb(190, 190, 200));
        c.blend(18, 26, rgb(220, 180, 60));
    }
    if (l.magnifier) {
        c.line(14, 18, 12, 23, rgb(200, 180, 120));
        c.fillCircle(12.f, 24.5f, 1.6f, rgb(170, 220, 240));
    }
    if (l.photo) {
        c.fillRect(16, 22, 3, 3, rgb(240, 236, 220));
        c.blend(17, 23, rgb(120, 90, 70));
    }
    if (l.pouches) {
        c.fillRect(6, 24, 3, 3, rgb(140, 110, 60));
        c.fillRect(19, 24, 3, 3, rgb(120, 140, 60));
    }
    if (l.sash) {
        c.line(7, 20, 21, 27, rgb(190, 40, 40));
        c.line(8, 20, 21, 26, rgb(220, 70, 60));
        c.blend(14, 23, rgb(250, 220, 90));
    }
    if (l.rebreather) {
        c.fillRect(9, 17, 10, 3, rgb(90, 96, 110));
        c.fillRect(10, 18, 2, 1, rgb(40, 200, 255));
        c.fillRect(16, 18, 2, 1, rgb(40, 200, 255));
    }
    if (l.chromeShoulder) {
        c.fillEllipse(21.5f, 22.f, 3.f, 2.5f, rgb(190, 200, 212));
        c.fillRect(21, 21, 1, 1, rgb(255, 255, 255));
        c.fillRect(20, 24, 4, 4, rgb(150, 160, 172));
    }
    if (l.templePlates) {
        c.fillRect(8, 8, 2, 3, rgb(180, 188, 200));
        c.blend(8, 9, rgb(90, 255, 160));
    }
    if (l.opticImplant) {
        c.fillRect(15, 10, 3, 3, rgb(60, 64, 72));
        c.blend(16, 11, rgb(255, 60, 60));
        // The glow widens the red lens pixel into a soft halo of radius 2.5.
        c.glow(16.5f, 11.5f, 2.5f, rgb(255, 60, 60), 0.5f);
        c.line(17, 12, 19, 14, rgb(140, 146, 160));
    }
    if (l.jawPlates) {
        c.fillRect(9, 13, 2, 3, rgb(130, 138, 150));
        c.fillRect(17, 13, 2, 3, rgb(130, 138, 150));
        c.fillRect(11, 16, 6, 1, rgb(130, 138, 150));
    }
    if (l.translator) {
        c.fillRect(8, 17, 12, 2, rgb(185, 128, 0));
        c.fillRect(13, 17, 2, 2, rgb(255, 200, 60));
    }
    if (l.suit) {
        c.fillRect(5, 20, 18, 8, rgb(150, 160, 140));
        c.fillRect(5, 20, 18, 1, rgb(190, 200, 180));
        // The two differently coloured rectangles on the pressure suit are patches; the lighter
        // top row and the band at rows 18–19 give it an edge and a neck ring.
        c.fillRect(8, 23, 4, 3, rgb(170, 120, 70)); // a patch of another make
        c.fillRect(16, 22, 3, 2, rgb(110, 90, 140));
        c.fillRect(7, 18, 14, 2, rgb(120, 130, 115)); // neck ring
    }
    if (l.cargoStraps) {
        c.line(6, 20, 22, 26, rgb(90, 70, 40));
        c.line(6, 24, 22, 20, rgb(90, 70, 40));
    }
    if (l.frame) {
        // Two one-pixel vertical rails at x = 3 and 24 with short stubs turning inward at row 22,
        // framing the bust.
        c.fillRect(3, 22, 1, 6, rgb(170, 176, 186));
        c.fillRect(24, 22, 1, 6, rgb(170, 176, 186));
        c.fillRect(3, 22, 3, 1, rgb(170, 176, 186));
        c.fillRect(22, 22, 3, 1, rgb(170, 176, 186));
    }
    // The crook stands at x = 24–26 and reaches from row 5 to the bottom edge, with a hook at the
    // top. writePortrait calls this branch on its own before the bust, so the crook ends up behind
    // everything else.
    if (l.crook) {
        c.fillRect(24, 6, 1, 22, rgb(120, 86, 50));
        c.fillRect(25, 5, 2, 1, rgb(120, 86, 50));
        c.fillRect(26, 6, 1, 2, rgb(120, 86, 50));
    }
}

// Builds one portrait onto a fresh canvas and saves it under general/character_related/characters/
// with the Look's file name.
void writePortrait(const std::filesystem::path& dir, const Look& l)
{
    Canvas c(Size, Size);
    // A default Look with only the crook set makes accessories() draw the crook and nothing else.
    // Painting it first lets the bust and head cover it.
    if (l.crook) {
        // The crook stands behind the shoulder.
        Look crookOnly;
        crookOnly.crook = true;
        accessories(c, crookOnly);
    }
    shoulders(c, l);
    switch (l.species) {
    case Species::Human:
    // Cygen falls through to the human painters; only its flags (temple plates, implants and so
    // on) set it apart.
    case Species::Cygen:
        humanHead(c, l);
        humanHair(c, l);
        break;
    case Species::Cephalopod:
        cephalopod(c, l);
        break;
    case Species::Avian:
        avian(c, l);
        break;
    }
    // The copy clears the crook so the second accessories() pass does not paint it again in front
    // of the figure.
    Look rest = l;
    rest.crook = false;
    accessories(c, rest);
    // The outline runs once everything else is drawn, so it traces the final silhouette,
    // accessories included.
    c.outline(rgb(10, 10, 16, 255));
    saveCanvas(c, dir, "general/character_related/characters/" + l.file);
}

// Returns the fixed list of crew Looks in the order writePortraits saves them. Each entry is a
// designated initializer, so its fields must appear in Look's declaration order, and every field
// it leaves out keeps its default. For example, an Avian or Cephalopod keeps the default hair,
// which their painters never read.
std::vector<Look> crew()
{
    std::vector<Look> v;
    v.push_back({.file = "portrait_hu_rorov.png", .skin = rgb(196, 150, 112), .hairColour = rgb(130, 126, 120),
                 .clothes = rgb(36, 44, 80), .beard = true, .highCollar = true, .older = true});
    v.push_back({.file = "portrait_cy_vorirov.png", .species = Species::Cygen, .skin = rgb(200, 160, 130),
                 .hair = Hair::None, .clothes = rgb(80, 70, 60), .goggles = true, .rebreather = true,
                 .chromeShoulder = true});
    v.push_back({.file = "portrait_tux_vodido.png", .species = Species::Avian, .skin = rgb(40, 46, 80),
                 .clothes = rgb(40, 60, 90), .beak = Beak::Corvid, .goggles = true, .sash = true});
    v.push_back({.file = "portrait_hu_durura.png", .skin = rgb(176, 120, 86), .hairColour = rgb(40, 30, 26),
                 .hair = Hair::Cropped, .clothes = rgb(86, 96, 60), .apron = true});
    v.push_back({.file = "portrait_hu_vudara.png", .skin = rgb(150, 100, 70), .hairColour = rgb(50, 30, 24),
                 .hair = Hair::Curly, .clothes = rgb(110, 80, 140), .scarf = true});
    v.push_back({.file = "portrait_ceph_direriv.png", .species = Species::Cephalopod, .skin = rgb(50, 170, 160),
                 .clothes = rgb(50, 60, 70), .harness = true, .translator = true});
    v.push_back({.file = "portrait_hu_rizoz.png", .skin = rgb(170, 120, 90), .hair = Hair::None,
                 .clothes = rgb(40, 44, 50), .vest = true, .scar = true, .round = true});
    v.push_back({.file = "portrait_cy_zadodav.png", .species = Species::Cygen, .skin = rgb(180, 140, 110),
                 .hairColour = rgb(170, 170, 170), .hair = Hair::Bun, .clothes = rgb(90, 110, 70),
                 .pouches = true, .templePlates = true, .frame = true, .older = true});
    v.push_back({.file = "portrait_tux_vozude.png", .species = Species::Avian, .skin = rgb(60, 180, 70),
                 .clothes = rgb(220, 60, 160), .beak = Beak::Parrot, .headphones = true});
    v.push_back({.file = "portrait_hu_voriv.png", .skin = rgb(210, 170, 140), .hairColour = rgb(240, 60, 200),
                 .hair = Hair::Spiky, .clothes = rgb(60, 70, 80), .harness = true});
    v.push_back({.file = "portrait_ceph_devav.png", .species = Species::Cephalopod, .skin = rgb(140, 190, 230),
                 .clothes = rgb(150, 160, 140), .glowSpots = true, .suit = true});
    v.push_back({.file = "portrait_hu_darud.png", .skin = rgb(226, 200, 184), .hairColour = rgb(226, 232, 236),
                 .hair = Hair::Messy, .clothes = rgb(170, 140, 100), .photo = true});
    v.push_back({.file = "portrait_hu_sefa.png", .skin = rgb(200, 156, 120), .hairColour = rgb(196, 198, 206),
                 .hair = Hair::Braid, .clothes = rgb(110, 60, 96), .older = true});
    v.push_back({.file = "portrait_hu_tobin.png", .skin = rgb(230, 180, 140), .hairColour = rgb(120, 70, 40),
                 .hair = Hair::Short, .clothes = rgb(170, 40, 40), .trim = rgb(230, 200, 90), .bowler = true,
                 .round = true});
    v.push_back({.file = "portrait_cy_ilse.png", .species = Species::Cygen, .skin = rgb(230, 200, 176),
                 .hairColour = rgb(30, 30, 40), .hair = Hair::Bob, .clothes = rgb(200, 206, 210), .cables = true,
                 .opticImplant = true});
    v.push_back({.file = "portrait_ceph_kesh.png", .species = Species::Cephalopod, .skin = rgb(140, 100, 210),
                 .clothes = rgb(70, 60, 50), .cargoStraps = true});
    v.push_back({.file = "portrait_tux_nim.png", .species = Species::Avian, .skin = rgb(176, 176, 180),
                 .clothes = rgb(60, 90, 120), .beak = Beak::Owl, .glasses = true, .vest = false});
    v.push_back({.file = "portrait_cy_halden.png", .species = Species::Cygen, .skin = rgb(190, 140, 110),
                 .hairColour = rgb(50, 40, 30), .hair = Hair::Cropped, .clothes = rgb(70, 80, 56),
                 .jawPlates = true});
    v.push_back({.file = "portrait_hu_mira.png", .skin = rgb(190, 140, 100), .hairColour = rgb(150, 70, 36),
                 .hair = Hair::Long, .clothes = rgb(120, 86, 56), .fleece = true, .crook = true});
    v.push_back({.file = "portrait_hu_oren.png", .skin = rgb(160, 116, 84), .hairColour = rgb(30, 26, 24),
                 .hair = Hair::Messy, .clothes = rgb(60, 96, 110), .toolStrap = true, .magnifier = true});
    return v;
}

// Draws the shared badge ground on the 13×13 canvas: a rim disc of radius 6.4 and a dark disc of
// radius 5.2 on top of it, both centred at (6.5, 6.5), which leaves a ring about 1.2 pixels wide.
void badgeBase(Canvas& c, const Rgba& rim)
{
    c.fillCircle(6.5f, 6.5f, 6.4f, rim);
    c.fillCircle(6.5f, 6.5f, 5.2f, rgb(16, 22, 30));
}
} // namespace

// Paints and saves every crew portrait, one file each, under the given asset directory.
void writePortraits(const std::filesystem::path& dir)
{
    for (const Look& l : crew()) {
        writePortrait(dir, l);
    }
}

// Each badge is an entry of name, rim colour and painter. The painters are capture-free lambdas,
// so they convert to plain function pointers. Every badge is drawn the same way: base, then a
// glint pixel mixed halfway toward white near the top left, then the symbol, and finally it is
// saved under the origin-badge folder.
void writeOriginBadges(const std::filesystem::path& dir)
{
    const std::string folder = "general/character_related/character_origin/";
    struct Badge {
        const char* name;
        Rgba rim;
        void (*paint)(Canvas&);
    };
    const Badge badges[] = {
        {"source_steamworkshop.png", rgb(90, 140, 200),
         [](Canvas& c) { // a gear
             // The gear is a disc with a cross of spokes through its centre and a dark hole
             // punched in the middle, in the same colour as the badge ground.
             c.fillCircle(6.5f, 6.5f, 3.2f, rgb(190, 200, 214));
             c.fillRect(6, 2, 1, 9, rgb(190, 200, 214));
             c.fillRect(2, 6, 9, 1, rgb(190, 200, 214));
             c.fillCircle(6.5f, 6.5f, 1.2f, rgb(16, 22, 30));
         }},
        {"source_edited.png", rgb(0, 200, 0),
         [](Canvas& c) { // a pencil
             c.line(3, 9, 9, 3, rgb(240, 200, 60));
             c.line(4, 9, 9, 4, rgb(200, 150, 40));
             c.blend(3, 10, rgb(60, 50, 40));
             c.blend(9, 3, rgb(240, 140, 150));
         }},
        {"source_mod.png", rgb(185, 128, 0),
         [](Canvas& c) { // a puzzle piece
             c.fillRect(3, 4, 7, 6, rgb(230, 170, 40));
             c.fillCircle(6.5f, 3.5f, 1.3f, rgb(230, 170, 40));
             c.fillCircle(10.f, 7.f, 1.3f, rgb(230, 170, 40));
         }},
        {"source_random.png", rgb(200, 80, 200),
         [](Canvas& c) { // a die
             c.fillRect(3, 3, 7, 7, rgb(236, 236, 240));
             c.blend(4, 4, rgb(20, 20, 30));
             c.blend(6, 6, rgb(20, 20, 30));
             c.blend(8, 8, rgb(20, 20, 30));
         }},
        {"source_steamfriends.png", rgb(60, 180, 220),
         [](Canvas& c) { // two people
             c.fillCircle(5.f, 4.5f, 1.5f, rgb(170, 220, 250));
             c.fillRect(3, 7, 4, 3, rgb(170, 220, 250));
             c.fillCircle(8.5f, 5.f, 1.4f, rgb(120, 180, 220));
             c.fillRect(7, 8, 4, 2, rgb(120, 180, 220));
         }},
        {"source_text.png", rgb(160, 160, 170),
         [](Canvas& c) { // a page
             c.fillRect(4, 2, 6, 9, rgb(230, 226, 210));
             for (int y = 4; y < 10; y += 2) {
                 c.fillRect(5, y, 4, 1, rgb(90, 90, 100));
             }
         }},
        {"source_twitch.png", rgb(140, 90, 230),
         [](Canvas& c) { // a broadcast bubble
             c.fillRect(3, 3, 7, 5, rgb(200, 170, 255));
             c.fillPolygon({4.f, 8.f, 7.f, 8.f, 4.f, 11.f}, rgb(200, 170, 255));
             c.fillRect(5, 4, 1, 2, rgb(40, 20, 70));
             c.fillRect(8, 4, 1, 2, rgb(40, 20, 70));
         }},
    };
    for (const Badge& b : badges) {
        Canvas c(13, 13);
        badgeBase(c, b.rim);
        c.blend(4, 2, mix(b.rim, rgb(255, 255, 255), 0.5f));
        b.paint(c);
        saveCanvas(c, dir, folder + b.name);
    }
}
