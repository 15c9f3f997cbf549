// The font registry: one shared text font (reloaded in place), the credits font, the default
// size and the preview cache.
#include "support/LogCapture.h"

#include "platform/Folders.h"
#include "presentation/resources/FontManager.h"
#include "support/TempFolder.h"

#include <SFML/Graphics/Text.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace {

class FontRegistry : public ::testing::Test {
protected:
    // Deleting before each test makes the next getInstance build a new registry, so a face
    // reloaded by an earlier test does not carry over. It relies on the destructor resetting
    // instance, which the last test checks. Deleting a null pointer does nothing, so this also
    // works when no registry exists yet.
    void SetUp() override { delete FontManager::instance; }
    void TearDown() override { delete FontManager::instance; }
};

TEST_F(FontRegistry, OneInstanceLoadsTheUiAndCreditsFacesOnce)
{
    FontManager* fonts = FontManager::getInstance();
    // An empty family name means the face did not load; the streamed file name is shown only when
    // the check fails.
    EXPECT_FALSE(fonts->font.getInfo().family.empty()) << "fonts/monofur.ttf";
    EXPECT_FALSE(fonts->creditsFont.getInfo().family.empty()) << "fonts/gtfo.ttf";
    EXPECT_NE(fonts->font.getInfo().family, fonts->creditsFont.getInfo().family);
    EXPECT_FLOAT_EQ(fonts->defaultFontSize, 7.5f);
    // No preview font exists until something asks fontCache for one.
    EXPECT_TRUE(fonts->fontCache.empty());

    // A later request answers the same object and loads nothing: a face put in meanwhile stays.
    const std::string uiFamily = fonts->font.getInfo().family;
    // Replaces the shared face in place. If getInstance loaded again, the family would be back to
    // uiFamily.
    ASSERT_TRUE(fonts->font.loadFromFile(Qor::getAssetFolder() + "fonts/hack.ttf"));
    EXPECT_EQ(FontManager::getInstance(), fonts);
    EXPECT_NE(fonts->font.getInfo().family, uiFamily);
}

TEST_F(FontRegistry, ReloadingTheTextFontInPlaceChangesExistingTexts)
{
    FontManager* fonts = FontManager::getInstance();
    // The text keeps a pointer to fonts->font, so reloading that object changes what the text
    // draws with.
    const sf::Text text("Farwatch", fonts->font, 24);
    const float monofurWidth = text.getLocalBounds().width;
    const std::string monofurFamily = fonts->font.getInfo().family;

    ASSERT_TRUE(fonts->font.loadFromFile(Qor::getAssetFolder() + "fonts/gtfo.ttf"));
    EXPECT_EQ(text.getFont(), &fonts->font) << "texts keep the registry's object, not a copy";
    EXPECT_NE(text.getFont()->getInfo().family, monofurFamily);
    // The width must follow the new face without any setter being called on the text.
    EXPECT_NE(text.getLocalBounds().width, monofurWidth) << "measured with the new face, no call on the text";
}

TEST_F(FontRegistry, PreviewCacheCreatesEntriesThatKeepTheirAddresses)
{
    FontManager* fonts = FontManager::getInstance();
    // operator[] on an unseen name inserts a default, unloaded font and returns a reference to the
    // stored entry.
    sf::Font& hack = fonts->fontCache["hack"];
    EXPECT_TRUE(hack.getInfo().family.empty()) << "a name never seen gives an empty font";
    ASSERT_TRUE(hack.loadFromFile(Qor::getAssetFolder() + "fonts/hack.ttf"));
    // These 200 insertions test whether fontCache keeps each entry at its address as it grows; the
    // address check below requires that it does.
    for (int i = 0; i < 200; ++i) {
        fonts->fontCache["preview" + std::to_string(i)];
    }
    EXPECT_EQ(&fonts->fontCache.at("hack"), &hack);
    EXPECT_FALSE(hack.getInfo().family.empty());
}

TEST_F(FontRegistry, AMissingCreditsFontStaysEmptyAndTheRegistryLogsNothing)
{
    // A working directory with only the UI face under assets/fonts, so a registry created there
    // finds monofur but no gtfo.
    TempFolder temp;
    const std::filesystem::path fonts = temp.path() / "assets" / "fonts";
    std::filesystem::create_directories(fonts);
    std::filesystem::copy_file(Qor::getAssetFolder() + "fonts/monofur.ttf", fonts / "monofur.ttf");
    // Capture starts before the registry is created, so any message from the failed credits load
    // would be caught.
    LogCapture log;
    {
        // The old working directory comes back when this scope closes, before the log is checked;
        // the registry itself stays until TearDown deletes it.
        ScopedWorkingDirectory cwd(temp.path());
        FontManager* registry = FontManager::getInstance();
        EXPECT_FALSE(registry->font.getInfo().family.empty());
        EXPECT_TRUE(registry->creditsFont.getInfo().family.empty());
    }
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(FontRegistry, DeletingClearsTheInstanceSoNothingUsesFreedMemory)
{
    // If the destructor left instance set, TearDown would delete the same object a second time.
    FontManager* fonts = FontManager::getInstance();
    delete fonts;
    EXPECT_EQ(FontManager::instance, nullptr);
}

} // namespace
