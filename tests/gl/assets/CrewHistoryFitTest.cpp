// Every built-in character's history, wrapped and drawn as the details panel does, fits the room
// between the history's place and the upper trait row below it (which the panel places by the
// font), with every font the settings offer and at every scale.
#include "support/ContentFolder.h"
#include "support/TextRegistryFixture.h"

#include "core/QorText.h"
#include "crew/CrewDetailsLayout.h"
#include "platform/DirectoryListing.h"
#include "platform/Folders.h"

#include <SFML/Graphics/Text.hpp>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The history is wrapped to 108 units at the default size.
constexpr int historyWidth = 108;

class CrewHistoryFit : public TextRegistryTest {
protected:
    void TearDown() override
    {
        // The other tests of this program expect the default face.
        FontManager::getInstance()->font.loadFromFile(Qor::getAssetFolder() + "fonts/monofur.ttf");
        TextRegistryTest::TearDown();
    }
};

TEST_F(CrewHistoryFit, EveryHistoryFitsAboveTheTraitsWithEveryFontAtEveryScale)
{
    const std::vector<ContentFile> characters = readContentFolder(builtAssetFolder() / "char").objects;
    ASSERT_FALSE(characters.empty());
    const std::string fontFolder = Qor::getAssetFolder() + "fonts/";
    const std::vector<std::string> fontFiles = Qor::getFontFiles(fontFolder);
    ASSERT_GE(fontFiles.size(), 4u);
    sf::Font& font = FontManager::getInstance()->font;
    for (const std::string& fontFile : fontFiles) {
        ASSERT_TRUE(font.loadFromFile(fontFolder + fontFile)) << fontFile;
        for (const float scale : {1.0f, 1.5f, 2.0f, 2.7765625f, 3.0f}) {
            rescale(scale);
            const unsigned pixelSize = CrewDetailsLayout::textSize(scale);
            const float historyRoom =
                CrewDetailsLayout::traitRowTop(0, 0, font, scale) - CrewDetailsLayout::historyTop(0);
            for (const ContentFile& file : characters) {
                const std::string wrapped =
                    Qor::getWrappedText(file.root["history"].asString(), historyWidth, -1, false);
                const sf::FloatRect bounds = sf::Text(wrapped, font, pixelSize).getLocalBounds();
                const float bottom = (bounds.top + bounds.height) / scale;
                EXPECT_LE(bottom, historyRoom) << file.stem << " with " << fontFile << " at scale " << scale << " reaches " << bottom << ":\n"
                                               << wrapped;
            }
        }
    }
}

} // namespace
