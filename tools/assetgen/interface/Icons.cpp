/*
 * Draws small pictograms into a Painter, each centred on (cx, cy) and scaled from one size, width
 * or radius. Shapes built from fractional coordinates go through fillPolygon. Pixel-grid shapes
 * first cast the centre and size to int and then use fillRect, hline, vline and set, so their
 * edges land on whole pixels. Several icons paint in layers: later fills overwrite earlier ones or
 * write sf::Color::Transparent to cut holes. The order of calls inside each function therefore
 * shapes the result.
 */
#include "interface/Icons.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Icons {

void arrow(Painter& p, double cx, double cy, double size, int direction, sf::Color ink)
{
    // For size 10, h is 5 and stem is 1.8. That gives a head 10 tall whose tip sits 5 pixels left
    // of the centre, and a shaft 3.6 tall reaching 5 pixels right.
    const double h = size / 2.0;
    const double stem = size * 0.18;
    // Pointing left, then rotated by swapping axes.
    std::vector<double> pts{-h, 0, 0, -h, 0, -stem, h, -stem, h, stem, 0, stem, 0, h};
    for (std::size_t i = 0; i < pts.size(); i += 2) {
        double x = pts[i], y = pts[i + 1];
        // Each pair is an (x, y) offset from the centre. Direction 1 mirrors across the vertical
        // axis. Direction 2 maps the tip (-h, 0) to (0, -h), so it points up on screen. Direction
        // 3 also negates y, putting the tip at (0, h). Any other value keeps the left-pointing
        // shape.
        switch (direction) {
        case 1: x = -x; break;
        case 2: std::swap(x, y); break;
        case 3: std::swap(x, y); y = -y; break;
        default: break;
        }
        // Offsets become absolute only after the transform, so the turn happens about the centre.
        pts[i] = cx + x;
        pts[i + 1] = cy + y;
    }
    p.fillPolygon(pts, ink);
}

void play(Painter& p, double cx, double cy, double size, sf::Color ink)
{
    const double h = size / 2.0;
    // The base sits 0.7h left of the centre and the tip 0.9h right, spanning the full height of
    // the box.
    p.fillPolygon({cx - h * 0.7, cy - h, cx + h * 0.9, cy, cx - h * 0.7, cy + h}, ink);
}

void pause(Painter& p, double cx, double cy, double size, sf::Color ink)
{
    const int h = static_cast<int>(size / 2.0);
    // Bars are at least 2 pixels wide. For size 10, h is 5 and bar is 2, so the bars cover columns
    // cx-3..cx-2 and cx+1..cx+2, each 10 rows tall, with a 2-pixel gap at cx-1..cx.
    const int bar = std::max(2, static_cast<int>(size / 4.0));
    p.fillRect(static_cast<int>(cx) - bar - 1, static_cast<int>(cy) - h, bar, 2 * h, ink);
    p.fillRect(static_cast<int>(cx) + 1, static_cast<int>(cy) - h, bar, 2 * h, ink);
}

void fastForward(Painter& p, double cx, double cy, double size, sf::Color ink)
{
    const double h = size / 2.0;
    // Each triangle is half the box wide and 0.8 of its height; the first one's tip at cx meets
    // the second one's base.
    p.fillPolygon({cx - h, cy - h * 0.8, cx, cy, cx - h, cy + h * 0.8}, ink);
    p.fillPolygon({cx, cy - h * 0.8, cx + h, cy, cx, cy + h * 0.8}, ink);
}

void refresh(Painter& p, double cx, double cy, double size, sf::Color ink)
{
    const double r = size / 2.0;
    // The ring's thickness never drops below 1.6 pixels.
    p.ringEllipse(cx, cy, r, r, std::max(1.6, size / 6.0), ink);
    // A gap with an arrow head at the top right.
    p.fillRect(static_cast<int>(cx), static_cast<int>(cy - r) - 1, static_cast<int>(r) + 1, static_cast<int>(r * 0.7),
               sf::Color::Transparent);
    // The cut-out above overwrites the ring's upper right with transparent pixels. This triangle
    // then lays the head over the gap: its base is a vertical edge at cx - 1, 7 pixels long, and
    // its tip lies 0.8r right of the centre.
    p.fillPolygon({cx - 1, cy - r - 2.5, cx + r * 0.8, cy - r + 1, cx - 1, cy - r + 4.5}, ink);
}

void folder(Painter& p, double cx, double cy, double size, sf::Color ink)
{
    const int w = static_cast<int>(size);
    const int h = static_cast<int>(size * 0.72);
    // For size 12, w is 12 and h is 8 (8.64 truncated), so the folder spans cx-6..cx+5 and
    // cy-4..cy+3.
    const int x = static_cast<int>(cx - w / 2.0);
    const int y = static_cast<int>(cy - h / 2.0);
    // The tab is half the width and 2 rows tall. The darker back starts below it, and the front,
    // drawn next, covers all of the back except its top 2 rows. A brighter line then runs along
    // the front's top edge.
    p.fillRect(x, y, w / 2, 2, ink);
    p.fillRect(x, y + 2, w, h - 2, scaleColor(ink, 0.7));
    p.fillRect(x, y + 4, w, h - 4, ink);
    p.hline(x, x + w - 1, y + 4, scaleColor(ink, 1.3));
}

void document(Painter& p, double cx, double cy, double size, sf::Color ink)
{
    const int w = static_cast<int>(size * 0.75);
    const int h = static_cast<int>(size);
    const int x = static_cast<int>(cx - w / 2.0);
    const int y = static_cast<int>(cy - h / 2.0);
    p.fillRect(x, y, w, h, ink);
    // Clears a 3×3 notch at the top right corner, then darkens three pixels in its lower left to
    // form the folded corner.
    p.fillPolygon({double(x + w - 3), double(y), double(x + w), double(y), double(x + w), double(y + 3)},
                  sf::Color::Transparent);
    p.fillRect(x + w - 3, y, 3, 3, sf::Color::Transparent);
    p.set(x + w - 3, y + 2, scaleColor(ink, 0.6));
    p.set(x + w - 2, y + 2, scaleColor(ink, 0.6));
    p.set(x + w - 3, y + 1, scaleColor(ink, 0.6));
    // Text lines go on every second row from y + 3, stop before the last row, and are inset one
    // pixel from each side.
    for (int line = y + 3; line < y + h - 1; line += 2) {
        p.hline(x + 1, x + w - 2, line, sf::Color(10, 20, 14));
    }
}

void die(Painter& p, double cx, double cy, double size, sf::Color ink)
{
    const int s = static_cast<int>(size);
    const int x = static_cast<int>(cx - s / 2.0);
    const int y = static_cast<int>(cy - s / 2.0);
    p.fillRect(x, y, s, s, ink);
    // Clearing the four corner pixels rounds the square.
    p.set(x, y, sf::Color::Transparent);
    p.set(x + s - 1, y, sf::Color::Transparent);
    p.set(x, y + s - 1, sf::Color::Transparent);
    p.set(x + s - 1, y + s - 1, sf::Color::Transparent);
    const sf::Color pip(8, 16, 12);
    // Pips lie on the diagonal at a quarter, a half and three quarters of the side. For size 12, q
    // is 3 and the 2×2 pips start at (x+2, y+2), (x+5, y+5) and (x+8, y+8).
    const int q = s / 4;
    p.fillRect(x + q - 1, y + q - 1, 2, 2, pip);
    p.fillRect(x + s / 2 - 1, y + s / 2 - 1, 2, 2, pip);
    p.fillRect(x + s - q - 1, y + s - q - 1, 2, 2, pip);
}

void cross(Painter& p, double cx, double cy, double size, sf::Color ink)
{
    const double h = size / 2.0;
    // Each polygon is a diagonal bar, t pixels thick along the box edges, where t is at least 1;
    // the two bars cross to form an X.
    const double t = std::max(1.0, size / 7.0);
    p.fillPolygon({cx - h, cy - h + t, cx - h + t, cy - h, cx + h, cy + h - t, cx + h - t, cy + h}, ink);
    p.fillPolygon({cx + h - t, cy - h, cx + h, cy - h + t, cx - h + t, cy + h, cx - h, cy + h - t}, ink);
}

void padlock(Painter& p, double cx, double cy, double size, sf::Color body, sf::Color shackle)
{
    const double w = size * 0.8;
    const double top = cy - size / 2.0;
    // The shackle ring spans from the top to 0.6 of the size and is drawn first, so the body,
    // which starts 0.42 of the size down, covers its lower part.
    p.ringEllipse(cx, top + size * 0.3, w * 0.34, size * 0.3, std::max(1.5, size / 8.0), shackle);
    const int bx = static_cast<int>(cx - w / 2.0);
    const int by = static_cast<int>(top + size * 0.42);
    const int bw = static_cast<int>(w);
    const int bh = static_cast<int>(size * 0.58);
    for (int row = 0; row < bh; ++row) {
        // Brightness falls linearly from 1.15 on the first row to 0.7 on the last; max(1, bh - 1)
        // keeps the divisor non-zero when the body is one row tall.
        p.hline(bx, bx + bw - 1, by + row, scaleColor(body, 1.15 - 0.45 * row / std::max(1, bh - 1)));
    }
    // The first and last rows are then repainted as a highlight and a shadow over the gradient.
    p.hline(bx, bx + bw - 1, by, scaleColor(body, 1.35));
    p.hline(bx, bx + bw - 1, by + bh - 1, scaleColor(body, 0.6));
    // A 2×4 keyhole straddles the centre column at mid-body.
    p.fillRect(static_cast<int>(cx) - 1, by + bh / 2 - 2, 2, 4, sf::Color(12, 10, 8));
}

void ration(Painter& p, double cx, double cy, double size, sf::Color ink, sf::Color trim)
{
    const int s = static_cast<int>(size);
    const int x = static_cast<int>(cx - s / 2.0);
    const int y = static_cast<int>(cy - s / 2.0);
    // A tin of rations: rounded body, a band and a leaf.
    p.fillRect(x + 1, y + 3, s - 2, s - 4, ink);
    p.hline(x + 2, x + s - 3, y + 2, scaleColor(ink, 1.25));
    p.hline(x + 1, x + s - 2, y + s - 2, scaleColor(ink, 0.6));
    p.fillRect(x + 1, y + s / 2, s - 2, 2, trim);
    // The leaf runs from just left of the centre up to the right, its far point 0.55 of the size
    // above the centre.
    p.fillPolygon({cx - 1, cy - s * 0.15, cx + s * 0.35, cy - s * 0.55, cx + s * 0.1, cy - s * 0.1}, trim);
}

void fuelCell(Painter& p, double cx, double cy, double size, sf::Color ink, sf::Color trim)
{
    const int s = static_cast<int>(size);
    // The width is two thirds of the size but never under 5 pixels; for size 12 that is 8.
    const int w = std::max(5, s * 2 / 3);
    const int x = static_cast<int>(cx - w / 2.0);
    const int y = static_cast<int>(cy - s / 2.0);
    // A 3×2 cap sits on top. The body below it gets a highlight on its first row and a shadow down
    // its right column.
    p.fillRect(x + w / 2 - 1, y, 3, 2, trim);
    p.fillRect(x, y + 2, w, s - 2, ink);
    p.hline(x, x + w - 1, y + 2, scaleColor(ink, 1.3));
    p.vline(x + w - 1, y + 3, y + s - 1, scaleColor(ink, 0.6));
    // A lightning stroke.
    p.fillPolygon({cx + 1, cy - s * 0.3, cx - 2, cy + 1, cx, cy + 1, cx - 1, cy + s * 0.38, cx + 2, cy - 1, cx, cy - 1},
                  trim);
}

void skull(Painter& p, double cx, double cy, double size, sf::Color ink, sf::Color eyes)
{
    const double r = size / 2.0;
    // The cranium ellipse is raised by 0.2r and squashed to 0.8r tall. The jaw rectangle below it
    // is 1.1r wide, reaching from 0.35r to 0.95r below the centre.
    p.fillEllipse(cx, cy - r * 0.2, r, r * 0.8, ink);
    p.fillRect(static_cast<int>(cx - r * 0.55), static_cast<int>(cy + r * 0.35), static_cast<int>(r * 1.1),
               static_cast<int>(r * 0.6), ink);
    p.fillEllipse(cx - r * 0.4, cy - r * 0.1, r * 0.26, r * 0.28, eyes);
    p.fillEllipse(cx + r * 0.4, cy - r * 0.1, r * 0.26, r * 0.28, eyes);
    // A one-pixel line in the eye colour splits the jaw down the middle.
    p.vline(static_cast<int>(cx), static_cast<int>(cy + r * 0.55), static_cast<int>(cy + r * 0.9), eyes);
}

void chevron(Painter& p, double cx, double cy, double width, double thickness, sf::Color ink)
{
    const double h = width / 2.0;
    // The top edge rises from the left end to an apex 0.6 of the half width above the centre and
    // falls to the right end. The bottom edge repeats it one thickness lower. For width 20 and
    // thickness 3, the apex is 6 pixels above cy.
    p.fillPolygon({cx - h, cy, cx, cy - h * 0.6, cx + h, cy, cx + h, cy + thickness, cx, cy - h * 0.6 + thickness,
                   cx - h, cy + thickness},
                  ink);
}

void star(Painter& p, double cx, double cy, double radius, sf::Color ink)
{
    std::vector<double> pts;
    for (int i = 0; i < 10; ++i) {
        // Ten vertices sit 36 degrees apart, starting at -90 degrees, so the first is straight
        // above the centre on screen. Even vertices lie on the outer radius and odd ones at 0.45
        // of it.
        const double a = -M_PI / 2 + i * M_PI / 5;
        const double r = i % 2 == 0 ? radius : radius * 0.45;
        pts.push_back(cx + r * std::cos(a));
        pts.push_back(cy + r * std::sin(a));
    }
    p.fillPolygon(pts, ink);
}

} // namespace Icons
