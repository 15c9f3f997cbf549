#include "presentation/resources/TextureManager.h"

#include "platform/LoggerManager.h"
#include "platform/Folders.h"
#include "presentation/resources/StartupTextures.h"

#include <SFML/Graphics/Image.hpp>

#include <memory>

TextureManager* TextureManager::instance = nullptr;

TextureManager* TextureManager::getInstance()
{
    if (instance == nullptr) {
        // If the constructor throws, the unique_ptr frees the half-built registry and the
        // pointer stays null.
        std::unique_ptr<TextureManager> created(new TextureManager());
        instance = created.release();
    }
    return instance;
}

TextureManager::TextureManager()
{
    registerStartupTable();
}

TextureManager::~TextureManager()
{
    if (instance == this) {
        instance = nullptr;
    }
}

void TextureManager::registerStartupTable()
{
    // The rows of one sheet follow each other, so each sheet is decoded once and every cut is
    // taken from that image, with the same trimming rules as a load from the file. A missing
    // sheet is still logged once per key registered from it.
    std::string decodedFile;
    sf::Image decoded;
    bool decodedOk = false;
    for (const StartupTexture& row : startupTextureTable()) {
        const std::string file(row.file);
        if (file != decodedFile) {
            decodedFile = file;
            decodedOk = decoded.loadFromFile(Qor::getAssetFolder() + file);
        }
        const sf::IntRect area = row.kind == StartupTextureKind::Cut
                                     ? sf::IntRect(row.area.left, row.area.top, row.area.width, row.area.height)
                                     : sf::IntRect();
        findOrLoad(std::string(row.key), file,
                   [&](sf::Texture& texture) { return decodedOk && texture.loadFromImage(decoded, area); });
    }
}

sf::Texture* TextureManager::findOrLoad(const std::string& key, const std::string& file,
                                        const std::function<bool(sf::Texture&)>& load)
{
    auto [entry, inserted] = textures.try_emplace(key);
    sf::Texture& texture = entry->second;
    if (inserted && !load(texture)) {
        // The key stays registered with its empty texture, so a missing file is tried (and
        // logged) only once.
        getStarlog() << Qor::getAssetFolder() + file << std::endl;
    }
    texture.setSmooth(false);
    return &texture;
}

sf::Texture* TextureManager::loadFromAssets(const std::string& key, const std::string& file, const sf::IntRect* area)
{
    return findOrLoad(key, file, [&](sf::Texture& texture) {
        const std::string path = Qor::getAssetFolder() + file;
        return area ? texture.loadFromFile(path, *area) : texture.loadFromFile(path);
    });
}

sf::Texture* TextureManager::getTexture(std::string name)
{
    return loadFromAssets(name, name, nullptr);
}

sf::Texture* TextureManager::getTexture(std::string key, std::string file)
{
    return loadFromAssets(key, file, nullptr);
}

sf::Texture* TextureManager::getTexture(std::string key, std::string file, sf::Rect<int> area)
{
    return loadFromAssets(key, file, &area);
}

sf::Texture* TextureManager::getTexture(std::string name, sf::Rect<int> area)
{
    return loadFromAssets(name, name, &area);
}

sf::Texture* TextureManager::getTextureFromBlob(std::string key, std::string bytes)
{
    sf::Texture& texture = textures[key];
    // A failed decode leaves the texture untouched: SFML decodes into an image first and only
    // then uploads, into the same texture object (so every holder of the pointer follows).
    texture.loadFromMemory(bytes.data(), bytes.size());
    return &texture;
}

void TextureManager::setRepeated(std::string key, bool repeated)
{
    const auto entry = textures.find(key);
    if (entry == textures.end()) {
        getStarlog() << "Could not set repeated. Texture " << key << " does not exist." << std::endl;
        return;
    }
    entry->second.setRepeated(repeated);
}
