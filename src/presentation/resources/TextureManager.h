#pragma once

#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <functional>
#include <string>
#include <unordered_map>

// The one owner of every image the screens draw. A screen asks for a texture by key and keeps
// the pointer it gets for as long as it likes: entries are never removed and never move (the
// textures live inside the nodes of a node-based map), so addresses stay valid until the
// registry is destroyed, whatever is added later.
//
// A key is either an image path relative to the asset folder, read on its first request, or a
// name under which an image or a cut of one was registered earlier. The first registration of
// a key wins. A file that cannot be read is logged once (its full path) and its key keeps an
// empty 0 x 0 texture. Textures are never smoothed: the art is pixel art.
//
// Main thread only. The mission script never touches SFML objects (it posts what it needs to
// the main thread), so the registry takes no lock.
class TextureManager {
public:
    // Creates the registry on first use; the start-up table is registered before this returns.
    static TextureManager* getInstance();

    // The whole image at asset folder + name, stored under name.
    sf::Texture* getTexture(std::string name);
    // The whole image at asset folder + file, stored under key.
    sf::Texture* getTexture(std::string key, std::string file);
    // An area (left, top, width, height) of asset folder + file, stored under key. An area past
    // the image's right or bottom edge is trimmed to it; an empty area, or one from the top-left
    // corner at least as large as the image, takes the whole image.
    sf::Texture* getTexture(std::string key, std::string file, sf::Rect<int> area);
    // An area of asset folder + name, stored under name.
    sf::Texture* getTexture(std::string name, sf::Rect<int> area);

    // Loads the texture under key from the bytes of an image file, replacing in place whatever it
    // held (every sprite showing it shows the new image). First-registration-wins does not apply.
    // Bytes that are no image leave the texture as it was, silently.
    sf::Texture* getTextureFromBlob(std::string key, std::string bytes);

    // Sets the repeat flag of a registered texture; an unknown key is logged and not created.
    void setRepeated(std::string key, bool repeated);

    // Frees every texture. The pointer below is cleared, so a late getInstance() would build a
    // fresh registry instead of touching a freed one.
    ~TextureManager();
    TextureManager(const TextureManager&) = delete;
    TextureManager& operator=(const TextureManager&) = delete;

    static TextureManager* instance;

    std::unordered_map<std::string, sf::Texture> textures;

private:
    TextureManager();

    void registerStartupTable();
    // Looks the key up; when absent, inserts it and fills it with `load`, logging the full path
    // of `file` when that fails. Smoothing is switched off on every call.
    sf::Texture* findOrLoad(const std::string& key, const std::string& file,
                            const std::function<bool(sf::Texture&)>& load);
    // findOrLoad from asset folder + file, whole or an area of it.
    sf::Texture* loadFromAssets(const std::string& key, const std::string& file, const sf::Rect<int>* area);
};
