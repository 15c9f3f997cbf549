#pragma once

#include "common/PixelFont.h"

#include <SFML/Graphics/Image.hpp>

#include <filesystem>
#include <string>

// What every interface painter shares: the asset folder and the faces at the sizes the art uses.
class InterfaceKit {
public:
    explicit InterfaceKit(std::filesystem::path assetDir);

    // Writes an image under the asset folder and counts it.
    void save(const sf::Image& image, const std::string& relativePath);
    int savedCount() const { return saved; }
    // The label face when the text fits `room` pixels, else the small face.
    const PixelFont& labelFor(const std::string& text, int room) const;

    const std::filesystem::path assetDir;
    const PixelFont label;   // button labels (monofur, crisp)
    const PixelFont small;   // tiny captions
    const PixelFont text;    // panel captions
    const PixelFont heading; // condensed headings (Bebas Neue, crisp)
    const PixelFont display; // large lettering (Bebas Neue, smooth, for logos)

private:
    int saved = 0;
};

// A blank transparent image.
sf::Image blankImage(int w, int h);
