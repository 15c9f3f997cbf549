#pragma once

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Image.hpp>

#include <vector>

// Integer pixel drawing on an sf::Image for crisp interface art: every operation clips to the image,
// blends with the alpha of the colour it is given, and never smooths.
class Painter {
public:
    explicit Painter(sf::Image& target) : image(target) {}

    int width() const { return static_cast<int>(image.getSize().x); }
    int height() const { return static_cast<int>(image.getSize().y); }
    sf::Image& target() { return image; }

    // Replaces a pixel (no blending).
    void set(int x, int y, sf::Color color);
    // Blends `color` over a pixel (source over).
    void blend(int x, int y, sf::Color color);
    sf::Color get(int x, int y) const;

    void fillRect(int x, int y, int w, int h, sf::Color color);  // replaces
    void blendRect(int x, int y, int w, int h, sf::Color color); // blends
    void clearRect(int x, int y, int w, int h) { fillRect(x, y, w, h, sf::Color::Transparent); }
    void hline(int x0, int x1, int y, sf::Color color);
    void vline(int x, int y0, int y1, sf::Color color);
    void outline(int x, int y, int w, int h, sf::Color color);
    void line(int x0, int y0, int x1, int y1, sf::Color color);
    // Vertical gradient from `top` to `bottom`, replacing.
    void gradientRect(int x, int y, int w, int h, sf::Color top, sf::Color bottom);
    void fillEllipse(double cx, double cy, double rx, double ry, sf::Color color);
    void ringEllipse(double cx, double cy, double rx, double ry, double thickness, sf::Color color);
    // Even-odd scanline fill of a polygon given as (x, y) pairs in pixel units.
    void fillPolygon(const std::vector<double>& points, sf::Color color);
    // Removes the pixels of the four corners along a 45° cut of `cut` pixels (a chamfered box).
    void chamferCorners(int x, int y, int w, int h, int cut);

private:
    sf::Image& image;
};

// Colour helpers shared by the interface painters.
sf::Color mixColor(sf::Color a, sf::Color b, double t);
sf::Color withAlpha(sf::Color c, sf::Uint8 alpha);
sf::Color scaleColor(sf::Color c, double factor);
