/*
 * Draws three-state button sprites. regularLayout stacks the up, down and highlight cuts on one
 * sheet, and buildButtonSheet paints each state at its cut through drawButtonFace. Each face is a
 * grained body in the tone's accent, raised for up and highlight and sunk for down. After that,
 * the optional ButtonContent callback draws the label or icon with an ink that suits the state.
 * labelContent adapts a text and font to that callback. The grain seed comes only from the face
 * size, so buttons of equal size share one texture.
 */
#include "interface/ButtonSheet.h"

#include "interface/Palette.h"
#include "interface/Surfaces.h"

#include <algorithm>

// For example, w 45 and h 22 give a 47 × 68 sheet: up at rows 0–21, down at 22–43 and the
// highlight at 44–67; the three cuts never overlap.
ButtonLayout regularLayout(int w, int h)
{
    ButtonLayout layout;
    layout.up = {2, 0, w, h};
    layout.down = {2, h, w, h};
    layout.highlight = {0, 2 * h, w + 2, h + 2};
    layout.sheetWidth = w + 2;
    layout.sheetHeight = 3 * h + 2;
    return layout;
}

namespace {
// Green is handled after the switch, so any value not listed also maps to the green accent.
sf::Color toneAccent(ButtonTone tone)
{
    switch (tone) {
    case ButtonTone::Amber:
        return Palette::amber;
    case ButtonTone::Red:
        return Palette::red;
    case ButtonTone::Green:
        break;
    }
    return Palette::greenMid;
}

sf::Color toneInk(ButtonTone tone)
{
    switch (tone) {
    case ButtonTone::Amber:
        return Palette::amberBright;
    case ButtonTone::Red:
        return sf::Color(255, 120, 96);
    case ButtonTone::Green:
        break;
    }
    return Palette::green;
}

// Clearing the four corner pixels gives the body a one-pixel rounded look.
void roundCorners(Painter& p, const sf::IntRect& r)
{
    p.set(r.left, r.top, sf::Color::Transparent);
    p.set(r.left + r.width - 1, r.top, sf::Color::Transparent);
    p.set(r.left, r.top + r.height - 1, sf::Color::Transparent);
    p.set(r.left + r.width - 1, r.top + r.height - 1, sf::Color::Transparent);
}

void raisedBody(Painter& p, const sf::IntRect& r, sf::Color accent, std::uint32_t seed)
{
    const int x = r.left, y = r.top, w = r.width, h = r.height;
    for (int row = 0; row < h; ++row) {
        // The h > 1 test avoids a division by zero for a one-row body.
        const double t = h > 1 ? static_cast<double>(row) / (h - 1) : 0.0;
        const sf::Color base = mixColor(sf::Color(50, 66, 94), sf::Color(20, 27, 42), t);
        for (int col = 0; col < w; ++col) {
            // The grain offset is added equally to all three channels and clamped to 0–255, so it
            // varies brightness only.
            const int g = grain(seed, col, row, 2);
            p.set(x + col, y + row,
                  sf::Color(static_cast<sf::Uint8>(std::clamp(base.r + g, 0, 255)),
                            static_cast<sf::Uint8>(std::clamp(base.g + g, 0, 255)),
                            static_cast<sf::Uint8>(std::clamp(base.b + g, 0, 255))));
        }
    }
    // The bevel sits inside the ink outline, with light top and left edges and dark bottom and
    // right edges.
    p.outline(x, y, w, h, Palette::ink);
    p.hline(x + 1, x + w - 2, y + 1, sf::Color(120, 142, 178));
    p.vline(x + 1, y + 2, y + h - 3, sf::Color(84, 104, 138));
    p.hline(x + 1, x + w - 2, y + h - 2, sf::Color(12, 16, 26));
    p.vline(x + w - 2, y + 2, y + h - 3, sf::Color(16, 20, 32));
    // A lit strip along the bottom edge: the family's accent.
    p.hline(x + 3, x + w - 4, y + h - 3, withAlpha(accent, 170));
    roundCorners(p, r);
}

void pressedBody(Painter& p, const sf::IntRect& r, sf::Color accent, std::uint32_t seed)
{
    const int x = r.left, y = r.top, w = r.width, h = r.height;
    // The pressed colours are dark greens pulled 12% and 28% toward the accent, so red and amber
    // buttons stay tinted when down.
    const sf::Color deep = mixColor(sf::Color(4, 20, 12), accent, 0.12);
    const sf::Color lit = mixColor(sf::Color(8, 36, 22), accent, 0.28);
    for (int row = 0; row < h; ++row) {
        const double t = h > 1 ? static_cast<double>(row) / (h - 1) : 0.0;
        const sf::Color base = mixColor(deep, lit, t);
        for (int col = 0; col < w; ++col) {
            // Odd rows are darkened by 2 more, giving faint scanlines.
            const int g = grain(seed + 5, col, row, 2) + (row % 2 ? -2 : 0);
            p.set(x + col, y + row,
                  sf::Color(static_cast<sf::Uint8>(std::clamp(base.r + g, 0, 255)),
                            static_cast<sf::Uint8>(std::clamp(base.g + g, 0, 255)),
                            static_cast<sf::Uint8>(std::clamp(base.b + g, 0, 255))));
        }
    }
    p.outline(x, y, w, h, Palette::ink);
    // The inverted bevel has dark top and left edges and accent-lit bottom and right edges, so the
    // face reads as sunk.
    p.hline(x + 1, x + w - 2, y + 1, sf::Color(2, 4, 8));
    p.hline(x + 1, x + w - 2, y + 2, sf::Color(6, 12, 12));
    p.vline(x + 1, y + 1, y + h - 2, sf::Color(4, 8, 10));
    p.hline(x + 1, x + w - 2, y + h - 2, withAlpha(accent, 200));
    p.vline(x + w - 2, y + 2, y + h - 2, withAlpha(scaleColor(accent, 0.7), 200));
    roundCorners(p, r);
}
} // namespace

void drawButtonFace(Painter& p, const sf::IntRect& area, ButtonState state, ButtonTone tone, const ButtonContent& content)
{
    const sf::Color accent = toneAccent(tone);
    // For example, a 45 × 22 area gives the seed 45 * 31 + 22 * 7 = 1549.
    const std::uint32_t seed = static_cast<std::uint32_t>(area.width * 31 + area.height * 7);
    switch (state) {
    case ButtonState::Up: {
        raisedBody(p, area, accent, seed);
        if (content) {
            content(p, area, state, toneInk(tone));
        }
        break;
    }
    case ButtonState::Down: {
        pressedBody(p, area, accent, seed);
        if (content) {
            // While pressed, the content moves 1 pixel right and down, and its ink is lightened
            // 55% toward white.
            const sf::IntRect shifted(area.left + 1, area.top + 1, area.width, area.height);
            content(p, shifted, state, mixColor(toneInk(tone), Palette::white, 0.55));
        }
        break;
    }
    case ButtonState::Highlight: {
        // The area is cleared first, then ringed with half-transparent amber.
        p.fillRect(area.left, area.top, area.width, area.height, sf::Color::Transparent);
        // An amber glow ring around a raised face one pixel smaller on every side.
        p.outline(area.left, area.top, area.width, area.height, withAlpha(Palette::amber, 150));
        // With regularLayout, a 47 × 24 highlight cut holds a 45 × 22 face, the same size as the
        // up face.
        const sf::IntRect face(area.left + 1, area.top + 1, area.width - 2, area.height - 2);
        raisedBody(p, face, Palette::amberBright, seed + 9);
        p.outline(face.left, face.top, face.width, face.height, Palette::amber);
        p.hline(face.left + 1, face.left + face.width - 2, face.top + 1, Palette::amberBright);
        // Rounding the outer area after the inner drawing clears the ring's corners.
        roundCorners(p, area);
        if (content) {
            content(p, face, state, Palette::amberBright);
        }
        break;
    }
    }
}

sf::Image buildButtonSheet(const ButtonLayout& layout, const ButtonContent& content, ButtonTone tone)
{
    sf::Image sheet;
    sheet.create(static_cast<unsigned>(layout.sheetWidth), static_cast<unsigned>(layout.sheetHeight),
                 sf::Color::Transparent);
    Painter p(sheet);
    drawButtonFace(p, layout.highlight, ButtonState::Highlight, tone, content);
    drawButtonFace(p, layout.up, ButtonState::Up, tone, content);
    drawButtonFace(p, layout.down, ButtonState::Down, tone, content);
    return sheet;
}

ButtonContent labelContent(const std::string& text, const PixelFont& font)
{
    // text is copied into the lambda but font is captured by reference, so the font must outlive
    // every use of the returned content.
    return [text, &font](Painter& p, const sf::IntRect& face, ButtonState, sf::Color ink) {
        const int cx = face.left + face.width / 2;
        // The label is drawn twice: a dark copy one row lower as a shadow, then the ink copy. For
        // example, a face height of 22 gives cy = top + 10.
        const int cy = face.top + (face.height - 1) / 2;
        font.drawCentred(p.target(), cx, cy + 1, text, sf::Color(0, 0, 0, 150));
        font.drawCentred(p.target(), cx, cy, text, ink);
    };
}
