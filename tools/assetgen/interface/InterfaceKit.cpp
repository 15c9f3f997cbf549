/*
 * Keeps the asset folder and fixed font faces the interface painters share, counts each image
 * written, and picks a label face by fit.
 */
#include "interface/InterfaceKit.h"

#include "common/ImageIO.h"

InterfaceKit::InterfaceKit(std::filesystem::path dir)
    : assetDir(std::move(dir)),
      label(PixelFont::Face::Ui, 10),
      small(PixelFont::Face::Ui, 9),
      text(PixelFont::Face::Ui, 11),
      heading(PixelFont::Face::Title, 14),
      display(PixelFont::Face::Title, 40, false)
{
}

void InterfaceKit::save(const sf::Image& image, const std::string& relativePath)
{
    saveImage(image, assetDir, relativePath);
    ++saved;
}

sf::Image blankImage(int w, int h)
{
    sf::Image image;
    image.create(static_cast<unsigned>(w), static_cast<unsigned>(h), sf::Color::Transparent);
    return image;
}

const PixelFont& InterfaceKit::labelFor(const std::string& caption, int room) const
{
    // A caption exactly room pixels wide still gets the label face; a wider one gets the small
    // face, which is not measured.
    return label.width(caption) <= room ? label : small;
}
