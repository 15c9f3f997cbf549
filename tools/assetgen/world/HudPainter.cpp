/*
 * Paints the HUD's chrome onto a Canvas and its text onto the sf::Image made from that canvas.
 * Panels and button faces are stacked fillRect calls: a dark fill for the one-pixel border, a
 * vertical gradient one row at a time, then bevel strips drawn over the gradient's outer rows and
 * columns. The font draws into an sf::Image, not a Canvas, so callers must paint the faces first,
 * call toImage, and only then call label. regularSheet follows that order to stack the up, down
 * and highlight cells vertically in one image.
 */
#include "world/HudPainter.h"

#include "common/PixelFont.h"

#include <algorithm>
#include <memory>

namespace hud {

namespace {
const PixelFont& uiFont()
{
    // Built on first use and kept for the rest of the run, so every label shares one font.
    static const std::unique_ptr<PixelFont> font = std::make_unique<PixelFont>(PixelFont::Face::Ui, 11, true);
    return *font;
}

sf::Color toColor(const Rgba& c)
{
    // Clamping first makes out-of-range channels saturate instead of wrapping; the +0.5 rounds to
    // nearest, e.g. 0.5 gives 128.
    auto to8 = [](float v) { return static_cast<sf::Uint8>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); };
    return sf::Color(to8(c.r), to8(c.g), to8(c.b), to8(c.a));
}
} // namespace

void panel(Canvas& canvas, int x, int y, int w, int h)
{
    canvas.fillRect(x, y, w, h, rgb(8, 12, 18));
    for (int j = 1; j < h - 1; ++j) {
        // Divides by h, not h - 1, so the far colour is never reached: for h 26 the last inner
        // row, j 24, gets t ≈ 0.92.
        const float t = static_cast<float>(j) / static_cast<float>(h);
        canvas.fillRect(x + 1, y + j, w - 2, 1, mix(rgb(26, 34, 44), rgb(14, 19, 27), t));
    }
    // The bevels come after the gradient so they replace its first and last inner rows and
    // columns.
    canvas.fillRect(x + 1, y + 1, w - 2, 1, rgb(70, 86, 100));     // lit top bevel
    canvas.fillRect(x + 1, y + 1, 1, h - 2, rgb(54, 68, 82));      // lit left bevel
    canvas.fillRect(x + 1, y + h - 2, w - 2, 1, rgb(4, 6, 10));    // shaded bottom
    canvas.fillRect(x + w - 2, y + 1, 1, h - 2, rgb(6, 8, 12));    // shaded right
    for (int j = y + 4; j < y + h - 3; j += 4) {                   // faint scan lines
        // An alpha of 10 out of 255 keeps the lines barely visible; one every fourth row, stopping
        // 3 rows above the bottom.
        canvas.fillRect(x + 3, j, w - 6, 1, rgb(0, 255, 0, 10));
    }
    // Rivets in the corners.
    for (int cx : {x + 3, x + w - 4}) {
        for (int cy : {y + 3, y + h - 4}) {
            canvas.blend(cx, cy, rgb(96, 110, 122));
        }
    }
}

void buttonFace(Canvas& canvas, int x, int y, int w, int h, ButtonState state)
{
    const bool down = state == ButtonState::Down;
    const Rgba top = down ? rgb(12, 18, 16) : rgb(38, 52, 58);
    const Rgba bottom = down ? rgb(20, 30, 24) : rgb(20, 28, 34);
    canvas.fillRect(x, y, w, h, rgb(4, 6, 8));
    for (int j = 1; j < h - 1; ++j) {
        // With h - 1 the inner rows run from t = 1/(h-1) to (h-2)/(h-1), so both ends stop just
        // short of the pure colours.
        const float t = static_cast<float>(j) / static_cast<float>(h - 1);
        canvas.fillRect(x + 1, y + j, w - 2, 1, mix(top, bottom, t));
    }
    // A pressed face swaps the lighting, dark on the top and left and light on the bottom and
    // right, so it looks sunken.
    const Rgba light = down ? rgb(6, 10, 10) : rgb(96, 122, 128);
    const Rgba dark = down ? rgb(60, 84, 70) : rgb(8, 12, 14);
    canvas.fillRect(x + 1, y + 1, w - 2, 1, light);
    canvas.fillRect(x + 1, y + 1, 1, h - 2, light);
    canvas.fillRect(x + 1, y + h - 2, w - 2, 1, dark);
    canvas.fillRect(x + w - 2, y + 1, 1, h - 2, dark);
    // The green frame goes on the outermost ring, over the dark border fill, at full opacity.
    if (state == ButtonState::Highlight) {
        for (int i = 0; i < w; ++i) {
            canvas.blend(x + i, y, Green);
            canvas.blend(x + i, y + h - 1, Green);
        }
        for (int j = 0; j < h; ++j) {
            canvas.blend(x, y + j, Green);
            canvas.blend(x + w - 1, y + j, Green);
        }
    }
}

void label(sf::Image& image, int x, int y, int w, int h, const std::string& text, ButtonState state)
{
    const int shift = state == ButtonState::Down ? 1 : 0; // a pressed label sinks by a pixel
    const Rgba colour = state == ButtonState::Down ? Amber
                        : state == ButtonState::Highlight ? rgb(190, 255, 190)
                                                          : Green;
    const int cx = x + w / 2 + shift;
    const int cy = y + h / 2 + shift;
    // The shadow is drawn first, one pixel down and right, so the coloured text lands on top of
    // it.
    uiFont().drawCentred(image, cx + 1, cy + 1, text, sf::Color(0, 0, 0, 200));
    uiFont().drawCentred(image, cx, cy, text, toColor(colour));
}

sf::Image regularSheet(int w, int h, const std::string& text)
{
    // Up and down cells sit at x 2 and the highlight cell is 2 pixels larger each way from x 0, so
    // 36 × 19 gives a 38 × 59 sheet.
    Canvas c(w + 2, 3 * h + 2);
    buttonFace(c, 2, 0, w, h, ButtonState::Up);
    buttonFace(c, 2, h, w, h, ButtonState::Down);
    buttonFace(c, 0, 2 * h, w + 2, h + 2, ButtonState::Highlight);
    sf::Image image = c.toImage();
    // Labels are added only after toImage, since the font cannot draw on a Canvas.
    label(image, 2, 0, w, h, text, ButtonState::Up);
    label(image, 2, h, w, h, text, ButtonState::Down);
    label(image, 0, 2 * h, w + 2, h + 2, text, ButtonState::Highlight);
    return image;
}

} // namespace hud
