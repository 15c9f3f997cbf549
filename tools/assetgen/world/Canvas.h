#pragma once

#include <SFML/Graphics/Image.hpp>

#include <vector>

// A colour with straight (not premultiplied) alpha, channels in [0, 1].
struct Rgba {
    float r = 0.f;
    float g = 0.f;
    float b = 0.f;
    float a = 1.f;
};

// 8-bit colour literal, as the palettes are written.
Rgba rgb(int r, int g, int b, int a = 255);
Rgba mix(const Rgba& from, const Rgba& to, float t);
Rgba scaled(const Rgba& c, float factor);
Rgba withAlpha(const Rgba& c, float alpha);
float luminance(const Rgba& c);

// Floating-point painting surface for the world pictures. Everything is rasterised without
// anti-aliasing unless a function says otherwise, so the result stays crisp pixel art at 1:1.
class Canvas {
public:
    Canvas(int width, int height, Rgba fill = {0.f, 0.f, 0.f, 0.f});

    int width() const { return w; }
    int height() const { return h; }
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h; }
    Rgba& at(int x, int y) { return pixels[static_cast<size_t>(y * w + x)]; }
    const Rgba& at(int x, int y) const { return pixels[static_cast<size_t>(y * w + x)]; }

    // Paints `c` over the pixel with the given opacity (multiplied with c.a); clips silently.
    void blend(int x, int y, const Rgba& c, float opacity = 1.f);
    // Adds light: brightens the colour and raises alpha, as glows and engine flames do.
    void addLight(int x, int y, const Rgba& c, float amount);

    void fillRect(int x, int y, int rw, int rh, const Rgba& c);
    void fillCircle(float cx, float cy, float r, const Rgba& c);
    void fillEllipse(float cx, float cy, float rx, float ry, const Rgba& c);
    void fillPolygon(const std::vector<float>& xy, const Rgba& c);
    void line(int x0, int y0, int x1, int y1, const Rgba& c, float opacity = 1.f);
    // Soft radial light, strongest in the centre and gone at `radius`.
    void glow(float cx, float cy, float radius, const Rgba& c, float strength);

    // Draws a one-pixel outline around every opaque pixel into transparent neighbours.
    void outline(const Rgba& c, float alphaThreshold = 0.5f);
    // Paints `src` over this canvas with its top-left corner at (x, y).
    void draw(const Canvas& src, int x, int y, float opacity = 1.f);
    // Turns every pixel into grey, darkened by `brightness` (for locked icons).
    void desaturate(float brightness);

    sf::Image toImage() const;

private:
    int w;
    int h;
    std::vector<Rgba> pixels;
};
