// The settings screen with every font its font list offers: no label reaches into the control
// beside it, and each slider's knob stays on its track at both ends of its range. Labels are
// measured as drawn (the text's bounds in the window's pixels), controls by the pixels of their
// art that are not transparent. A picture per font is kept in the build folder for a look by eye.
#include "SettingsScreenFixture.h"

#include "platform/DirectoryListing.h"
#include "platform/Folders.h"
#include "settings/FontEntries.h"

#include <filesystem>

namespace {

// Horizontal extent in design units.
struct Span {
    float left = 0.0f;
    float right = 0.0f;
};

// The columns of a texture area that hold any visible pixel, placed at `x`.
Span visibleSpan(const sf::Texture& texture, const sf::IntRect& area, float x)
{
    const sf::Image image = texture.copyToImage();
    int first = area.width;
    int last = -1;
    for (int col = 0; col < area.width; ++col) {
        for (int row = 0; row < area.height; ++row) {
            if (image.getPixel(static_cast<unsigned>(area.left + col), static_cast<unsigned>(area.top + row)).a > 0) {
                first = std::min(first, col);
                last = std::max(last, col);
            }
        }
    }
    return {x + static_cast<float>(first), x + static_cast<float>(last + 1)};
}

Span visibleSpan(const Button& control)
{
    const sf::Sprite& sprite = control.getSprite();
    return visibleSpan(*sprite.getTexture(), sprite.getTextureRect(), sprite.getPosition().x);
}

Span visibleSpan(const sf::Sprite& knob)
{
    return visibleSpan(*knob.getTexture(), knob.getTextureRect(), knob.getPosition().x - knob.getOrigin().x);
}

// A label's drawn extent: text bounds in window pixels over the text scale.
Span labelSpan(int id)
{
    TextManager* texts = TextManager::getInstance();
    const sf::FloatRect bounds = texts->getText(id).getGlobalBounds();
    return {bounds.left / texts->scale, (bounds.left + bounds.width) / texts->scale};
}

std::vector<std::string> settingsOfferedFonts()
{
    return FontEntries::entriesFor(Qor::getFontFiles(Qor::getAssetFolder() + "fonts/"));
}

} // namespace

TEST_F(SettingsScreenTest, WithEveryFontNoLabelReachesIntoItsControl)
{
    const std::vector<std::string> fonts = settingsOfferedFonts();
    ASSERT_GE(fonts.size(), 4u);
    for (const std::string& font : fonts) {
        SCOPED_TRACE("font " + font);
        build(std::string("{ \"Options\" : { \"Fullscreen\" : false, \"ResolutionX\" : 1280, \"ResolutionY\" : 720, "
                          "\"FontName\" : \"") + font + "\" } }");
        ASSERT_EQ(menu->fontName, font);
        const struct {
            const char* name;
            int label;
            Span control;
        } rows[] = {
            {"Fullscreen", menu->fullscreenLabel, visibleSpan(menu->fullscreenToggle)},
            {"Resolution", menu->resolutionLabel, visibleSpan(menu->resolutionDropdown->getDropdownButton())},
            {"Sprite Cursor", menu->spriteCursorLabel, visibleSpan(menu->spriteCursorToggle)},
            {"Font", menu->fontLabel, visibleSpan(menu->fontDropdown->getDropdownButton())},
            {"Mission Text", menu->missionTextLabel, visibleSpan(menu->textModeDropdown->getDropdownButton())},
            {"Text Speed", menu->textSpeedLabel, visibleSpan(menu->textSpeedSlider)},
            {"Music Volume", menu->musicLabel, visibleSpan(menu->musicSlider)},
            {"Sound Volume", menu->soundLabel, visibleSpan(menu->soundSlider)},
            {"Only eat when moving", menu->foodCheatLabel, visibleSpan(menu->foodCheatToggle)},
            {"Always show planets", menu->planetCheatLabel, visibleSpan(menu->planetCheatToggle)},
            {"Log Mission Text", menu->missionPrintLabel, visibleSpan(menu->missionPrintToggle)},
            {"Open Current Log", menu->currentLogLabel, visibleSpan(menu->currentLogButton)},
            {"Open Log Folder", menu->logFolderLabel, visibleSpan(menu->logFolderButton)},
            {"Open User Folder", menu->userFolderLabel, visibleSpan(menu->userFolderButton)},
        };
        for (const auto& row : rows) {
            const Span label = labelSpan(row.label);
            EXPECT_GT(label.right - label.left, 5.0f) << row.name << " is not drawn";
            EXPECT_LE(label.right, row.control.left)
                << "\"" << row.name << "\" ends at " << label.right << ", its control starts at " << row.control.left;
        }
        const std::filesystem::path pictures = std::filesystem::path(FARWATCH_BINARY_DIR) / "screenshots";
        std::filesystem::create_directories(pictures);
        EXPECT_TRUE(render(*menu).saveToFile((pictures / ("settings-font-" + font + ".png")).string()));
        menu.reset();
    }
}

TEST_F(SettingsScreenTest, SliderKnobsStayOnTheirTracksAtBothEnds)
{
    build();
    const struct {
        const char* name;
        std::function<void(bool highest)> setTo;
        const sf::Sprite& knob;
        const Button& track;
    } sliders[] = {
        {"music", [this](bool highest) { volumes->music = highest ? 100 : 0; }, menu->musicKnob, menu->musicSlider},
        {"sound", [this](bool highest) { volumes->effects = highest ? 100 : 0; }, menu->soundKnob, menu->soundSlider},
        {"text speed",
         [this](bool highest) { menu->wordsPerSecond = highest ? menu->wordsPerSecondMax : menu->wordsPerSecondMin; },
         menu->textSpeedKnob, menu->textSpeedSlider},
    };
    for (const auto& slider : sliders) {
        for (const bool highest : {false, true}) {
            slider.setTo(highest);
            menu->resetButtons();
            const Span knob = visibleSpan(slider.knob);
            const Span track = visibleSpan(slider.track);
            EXPECT_GE(knob.left, track.left) << slider.name << (highest ? " at the top" : " at the bottom");
            EXPECT_LE(knob.right, track.right) << slider.name << (highest ? " at the top" : " at the bottom");
            if (!highest) {
                EXPECT_FLOAT_EQ(knob.left, track.left) << slider.name << ": the lowest value sits at the track's start";
            }
        }
    }
    // The loudest volume puts the knob flush with the track's end.
    volumes->music = 100;
    menu->resetButtons();
    EXPECT_FLOAT_EQ(visibleSpan(menu->musicKnob).right, visibleSpan(menu->musicSlider).right);

    // Dragged by hand to either end, as drawn: the same holds.
    for (const float end : {0.0f, 1.0f}) {
        volumes->effects = 50;
        menu->resetButtons();
        const sf::Vector2f start = alongTrack(menu->soundSlider, 0.5f);
        const sf::Vector2f target = alongTrack(menu->soundSlider, end);
        press(start.x, start.y);
        dragTo(target.x, target.y);
        render(*menu);
        const Span knob = visibleSpan(menu->soundKnob);
        const Span track = visibleSpan(menu->soundSlider);
        EXPECT_GE(knob.left, track.left) << "dragged to " << end;
        EXPECT_LE(knob.right, track.right) << "dragged to " << end;
        release(target.x, target.y);
    }
}
