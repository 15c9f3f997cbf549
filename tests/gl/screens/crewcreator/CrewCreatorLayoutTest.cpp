// The crew creator and the character picker with every font the settings offer: each text stays
// inside its frame (the preview card, the name box and its two lines, the heads of the dropdowns
// before their arrows, the attribute labels before their boxes, the picker's name plates).
// Texts are measured as drawn: their bounds in the window's pixels over the text scale. A frame
// per font is kept in "screenshots/menus/" for a look by eye.
#include "support/CrewFixtures.h"
#include "support/MenuScreenFixture.h"

#include "crew/CrewCardRenderer.h"
#include "crewcreator/TemplateCharacter.h"
#include "platform/DirectoryListing.h"
#include "platform/Folders.h"
#include "presentation/popups/WindowScreenManager.h"
#include "presentation/resources/FontManager.h"
#include "presentation/resources/TextureManager.h"
#include "presentation/text/TextManager.h"
#include "screens/crewcreator/CrewCreatorScreen.h"
#include "screens/crewcreator/FittedText.h"
#include "settings/FontEntries.h"

#include <gtest/gtest.h>
#include <json/json.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using menus_test::MenuScreenTest;

class NoCharacters : public CreatorCharacterPool {
public:
    std::vector<std::string> characterNames() const override { return {}; }
    void reload() override {}
};

// A text's drawn bounds in design units.
sf::FloatRect drawnBounds(const sf::Text& text)
{
    const float scale = TextManager::getInstance()->scale.load();
    const sf::FloatRect b = text.getGlobalBounds();
    return {b.left / scale, b.top / scale, b.width / scale, b.height / scale};
}

bool insideLayout(const sf::FloatRect& inner, const sf::FloatRect& outer)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.left + inner.width <= outer.left + outer.width &&
           inner.top + inner.height <= outer.top + outer.height;
}

std::string describe(const sf::FloatRect& r)
{
    return "(" + std::to_string(r.left) + ", " + std::to_string(r.top) + ") to (" + std::to_string(r.left + r.width) +
           ", " + std::to_string(r.top + r.height) + ")";
}

std::vector<std::string> splitLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start)) {
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    lines.push_back(text.substr(start));
    return lines;
}

// The button's box: left, top, right, bottom as buttons keep it, turned into a rectangle.
sf::FloatRect boxOf(const Button& button)
{
    const sf::FloatRect b = button.getbBox();
    return {b.left, b.top, b.width - b.left, b.height - b.top};
}

// The character with the longest texts the game ships, and the widest traits.
TemplateCharacter longestCharacter()
{
    Json::Value file;
    file["name"] = "Vorirov Zavuzar";
    file["pronouns"] = "they/them/theirs";
    file["history"] = "Devav was born in the sea of Ellison 2e, to cephalopods the colony ship Teodra carried from "
                      "Earth, and speaks an old ship dialect. Xe fled the Teodra's care on a stolen tender that failed "
                      "at Deepwell and lived alone under the ice until the Duvi came. The crew called xem an alien "
                      "before they called xem a friend.";
    for (const char* trait : {"Counselor", "Teamworker", "Human", "Kleptomaniac"}) {
        file["traits"].append(trait);
    }
    file["attributes"]["social"] = 10;
    file["attributes"]["physical"] = 10;
    file["attributes"]["mental"] = 10;
    return TemplateCharacter::fromJson(file);
}

class CrewCreatorLayoutTest : public MenuScreenTest {
protected:
    void TearDown() override
    {
        WindowScreenManager::getInstance()->deleteWindowScreen();
        screen.reset();
        // The other tests of this program expect the default face.
        FontManager::getInstance()->font.loadFromFile(Qor::getAssetFolder() + "fonts/monofur.ttf");
        MenuScreenTest::TearDown();
    }

    void type(const std::string& text)
    {
        for (const char c : text) {
            sf::Event typed{};
            typed.type = sf::Event::TextEntered;
            typed.text.unicode = static_cast<sf::Uint32>(static_cast<unsigned char>(c));
            screen->handleEvent(typed, {0, 0});
        }
    }

    void click(sf::Vector2f point)
    {
        sf::Event press{};
        press.type = sf::Event::MouseButtonPressed;
        press.mouseButton.button = sf::Mouse::Left;
        screen->handleEvent(press, point);
    }

    NoCharacters pool;
    std::unique_ptr<CrewCreatorScreen> screen;
};

std::vector<std::string> offeredFonts()
{
    return FontEntries::entriesFor(Qor::getFontFiles(Qor::getAssetFolder() + "fonts/"));
}

TEST_F(CrewCreatorLayoutTest, WithEveryFontEveryTextStaysInsideItsFrame)
{
    const std::vector<std::string> fonts = offeredFonts();
    ASSERT_GE(fonts.size(), 4u);
    TextManager& texts = *TextManager::getInstance();
    for (const std::string& font : fonts) {
        SCOPED_TRACE("font " + font);
        ASSERT_TRUE(FontManager::getInstance()->font.loadFromFile(Qor::getAssetFolder() + "fonts/" + font + ".ttf"));
        screen = std::make_unique<CrewCreatorScreen>(pool, 2026, false);
        screen->startFromTemplate(longestCharacter(), false, "");
        screen->fixedStep();

        // The preview card: every text inside it, 11 units in from its sides and above the frame
        // line along the picture's row 159.
        const sf::FloatRect card = screen->getPreviewCard().getGlobalBounds();
        const sf::FloatRect cardInside(card.left + 11, card.top, card.width - 22, 159);
        const char* previewNames[] = {"name", "biography", "slot 1", "slot 2", "slot 3", "slot 4"};
        const std::vector<int> preview = screen->previewTextIds();
        for (std::size_t i = 0; i < preview.size(); ++i) {
            const sf::FloatRect drawn = drawnBounds(texts.getText(preview[i]));
            EXPECT_GT(drawn.width, 5.0f) << previewNames[i] << " is not drawn";
            EXPECT_TRUE(insideLayout(drawn, cardInside)) << previewNames[i] << " at " << describe(drawn);
        }
        // The two trait columns of the card do not run into each other.
        const sf::FloatRect firstColumn = drawnBounds(texts.getText(preview[2]));
        EXPECT_LE(firstColumn.left + firstColumn.width, drawnBounds(texts.getText(preview[3])).left);
        // Nor does the biography run into the trait rows.
        const sf::FloatRect biography = drawnBounds(texts.getText(preview[1]));
        EXPECT_LE(biography.top + biography.height, drawnBounds(texts.getText(preview[2])).top);
        // The biography is wrapped once, to the card: each line break is needed, as the next
        // line's first word would not fit at the end of the line before it.
        const sf::Text& shownBiography = texts.getText(preview[1]);
        const std::vector<std::string> lines = splitLines(shownBiography.getString().toAnsiString());
        ASSERT_GE(lines.size(), 2u);
        for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
            sf::Text joined = shownBiography;
            joined.setString(lines[i] + " " + lines[i + 1].substr(0, lines[i + 1].find(' ')));
            EXPECT_GT(drawnBounds(joined).width, cardInside.width) << "needless break after \"" << lines[i] << "\"";
        }

        // The heads of the dropdowns: the shown choice ends before the arrow (13 wide).
        const std::pair<const char*, const Dropdown*> dropdowns[] = {
            {"pronouns", &screen->getPronounDropdown()}, {"slot 1", &screen->getTraitSlot(1)},
            {"slot 2", &screen->getTraitSlot(2)},       {"slot 3", &screen->getTraitSlot(3)},
            {"slot 4", &screen->getTraitSlot(4)}};
        for (const auto& [name, dropdown] : dropdowns) {
            const sf::FloatRect head = boxOf(dropdown->getDropdownButton());
            const sf::FloatRect room(head.left, head.top, head.width - 13, head.height);
            const sf::FloatRect drawn = drawnBounds(texts.getText(dropdown->getSelectedTextId()));
            EXPECT_TRUE(insideLayout(drawn, room)) << name << " \"" << dropdown->getSelectedItem() << "\" at " << describe(drawn)
                                             << ", room " << describe(room);
        }

        // The attribute labels end before their boxes; the total before its number.
        const std::vector<int> editorTexts = screen->editorTextIds(); // species, counter, social, physical, mental, total, sum
        const std::pair<int, float> labelsBefore[] = {
            {editorTexts[2], 223}, {editorTexts[3], 161}, {editorTexts[4], 89}, {editorTexts[5], 89}};
        for (const auto& [label, limit] : labelsBefore) {
            const sf::FloatRect drawn = drawnBounds(texts.getText(label));
            EXPECT_LE(drawn.left + drawn.width, limit) << texts.getText(label).getString().toAnsiString();
        }

        // The name box: a long name wraps, stops at the box's two lines and never leaves the box.
        const TextField& name = screen->getNameField();
        const sf::FloatRect nameBox = name.background.getGlobalBounds();
        EXPECT_TRUE(insideLayout(drawnBounds(texts.getText(name.getTextId())), nameBox));
        click({nameBox.left + 4, nameBox.top + 4});
        for (int i = 0; i < 12; ++i) {
            type("\b");
        }
        type(std::string(200, 'W'));
        const std::string typed = name.getString();
        EXPECT_LE(std::count(typed.begin(), typed.end(), '\n'), 1) << typed;
        EXPECT_LT(typed.size(), 40u) << "the box's height limits the name";
        EXPECT_TRUE(insideLayout(drawnBounds(texts.getText(name.getTextId())), nameBox))
            << describe(drawnBounds(texts.getText(name.getTextId()))) << " in " << describe(nameBox);

        // The biography box keeps what is typed into it inside it too.
        const TextField& history = screen->getBiographyField();
        const sf::FloatRect historyBox = history.background.getGlobalBounds();
        click({historyBox.left + 10, historyBox.top + 10});
        type(std::string(40, ' ') + std::string(600, 'm'));
        EXPECT_TRUE(insideLayout(drawnBounds(texts.getText(history.getTextId())), historyBox));

        target.clear(sf::Color::Black);
        screen->draw(target);
        keepFrame("crew-creator-font-" + font);
        screen.reset();
    }
}

TEST_F(CrewCreatorLayoutTest, WithEveryFontThePickersNamesStayOnTheirPlates)
{
    const float pixelsPerUnit = TextManager::getInstance()->scale.load();
    CrewCardRenderer cards(pixelsPerUnit);
    // The plate's green rim line, read from its art: no name may reach down onto it.
    const sf::Image plateArt =
        TextureManager::getInstance()->getTexture("general/character_related/character_nametag.png")->copyToImage();
    int rimRow = -1;
    for (unsigned row = 0; row < plateArt.getSize().y && rimRow < 0; ++row) {
        const sf::Color c = plateArt.getPixel(plateArt.getSize().x / 2, row);
        rimRow = c.g > c.r + 60 && c.g > c.b + 20 ? static_cast<int>(row) : -1;
    }
    ASSERT_GT(rimRow, 10) << "the plate has its green rim line";
    for (const std::string& font : offeredFonts()) {
        SCOPED_TRACE("font " + font);
        ASSERT_TRUE(FontManager::getInstance()->font.loadFromFile(Qor::getAssetFolder() + "fonts/" + font + ".ttf"));
        target.clear(sf::Color::Black);
        int cell = 0;
        for (const char* who : {"Durura Rirovid", "Vorirov Oziv", "Vozude Zavuzar", "Halden Pryce", "Zadodav Orer",
                                "Direriv Ideza", "Kesh Lumari", "Mira Solvei"}) {
            const sf::Vector2f place(202.0f + 57.0f * static_cast<float>(cell % 4), 76.0f + 53.0f * static_cast<float>(cell / 4));
            ++cell;
            const Character member = crewMember(who);
            const sf::Text name = cards.nameOnPlate(member, place);
            const sf::FloatRect plate = CrewCardRenderer::plateBounds(place);
            const sf::FloatRect drawn = name.getGlobalBounds();
            EXPECT_TRUE(insideLayout(drawn, plate)) << who << " at " << describe(drawn) << " on " << describe(plate);
            // The plate hangs 28 units below the card's place.
            EXPECT_LE(drawn.top + drawn.height, place.y + 28.0f + static_cast<float>(rimRow))
                << who << "'s second line runs onto the rim";
            EXPECT_GE(name.getCharacterSize(), static_cast<unsigned>(5.0f * pixelsPerUnit)) << who;
            cards.drawNameTag(target, place);
            cards.drawName(target, member, place);
        }
        keepFrame("picker-plates-font-" + font);
    }
}

} // namespace
