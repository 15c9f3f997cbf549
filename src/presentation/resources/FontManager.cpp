/*
 * Builds one shared font registry on first use and loads its UI and credits fonts from the asset
 * folder; the destructor clears the shared pointer, so a later getInstance() builds a fresh one.
 */
#include "presentation/resources/FontManager.h"

#include "platform/Folders.h"

#include <memory>

FontManager* FontManager::instance = nullptr;

FontManager* FontManager::getInstance()
{
    if (instance == nullptr) {
        std::unique_ptr<FontManager> created(new FontManager());
        instance = created.release();
        const std::string assets = Qor::getAssetFolder();
        instance->font.loadFromFile(assets + "fonts/monofur.ttf");
        instance->creditsFont.loadFromFile(assets + "fonts/gtfo.ttf");
    }
    return instance;
}

FontManager::~FontManager()
{
    // Only the registry the pointer names clears it.
    if (instance == this) {
        instance = nullptr;
    }
}
