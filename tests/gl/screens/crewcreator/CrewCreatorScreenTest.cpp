// The crew creator screen as a 1280 x 720 window shows it: a random character on entry, typing
// and saving a character file that the pool reads back, the refusals with their popups, and
// copy and edit from a saved character. Frames are kept in "screenshots/menus/" for a look.
#include "support/MenuScreenFixture.h"

#include "crewcreator/CharacterFileWriter.h"
#include "crewcreator/TemplateCharacter.h"
#include "crewcreator/TraitTables.h"
#include "core/Colours.h"
#include "platform/Folders.h"
#include "presentation/popups/BasicMessageWindowScreen.h"
#include "presentation/popups/WindowScreenManager.h"
#include "presentation/resources/AudioManager.h"
#include "presentation/resources/TextureManager.h"
#include "core/TimerManager.h"
#include "presentation/text/TextManager.h"
#include "screens/crewcreator/CrewCreatorScreen.h"
#include "support/PopupMessage.h"
#include "support/TempFolder.h"
#include "support/TinyPng.h"

#include <gtest/gtest.h>
#include <json/json.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Items = std::array<std::string, 4>;
using menus_test::MenuScreenTest;

// The pool as the crew code keeps it, reduced to what the creator asks: the names of the
// player's characters, read again from their files on every reload.
class ModFolderPool : public CreatorCharacterPool {
public:
    // Hands the creator the names found by the last reload, so before any reload the list is
    // empty.
    std::vector<std::string> characterNames() const override { return names; }
    // Rebuilds both lists from scratch by walking every folder below "characters", so a file saved
    // into its own folder, such as characters/Wren_Halloway/Wren_Halloway.json, is found; a
    // missing folder leaves both lists empty but still counts as a reload.
    void reload() override
    {
        ++reloads;
        names.clear();
        files.clear();
        const fs::path folder = Qor::getModFolder() + "characters";
        if (!fs::exists(folder)) {
            return;
        }
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            if (entry.path().extension() == ".json") {
                Json::Value root;
                Json::Reader().parse(readWholeFile(entry.path()), root);
                // Names and files are pushed together, so entry i of one belongs to entry i of the
                // other.
                names.push_back(root["name"].asString());
                files.push_back(entry.path().string());
            }
        }
    }

    std::vector<std::string> names;
    std::vector<std::string> files;
    // Counts reload calls; the tests compare it with the number of save presses.
    int reloads = 0;
};

// Each test starts from an emptied mod folder and a new screen over this fixture's pool; TearDown
// closes any open popup before the screen goes, so a popup left by one test never reaches the
// next.
class CrewCreatorScreenTest : public MenuScreenTest {
protected:
    void SetUp() override
    {
        MenuScreenTest::SetUp();
        fs::remove_all(Qor::getModFolder());
        screen = std::make_unique<CrewCreatorScreen>(pool, 2026, false);
    }

    void TearDown() override
    {
        // The popup goes first, while the screen it was opened over still exists.
        WindowScreenManager::getInstance()->deleteWindowScreen();
        screen.reset();
        MenuScreenTest::TearDown();
    }

    // Sends a move and then a left press at one logical point; the events' own pixel fields stay
    // zero, so only the point argument places the click.
    void click(float x, float y)
    {
        sf::Event moved{};
        moved.type = sf::Event::MouseMoved;
        screen->handleEvent(moved, {x, y});
        sf::Event press{};
        press.type = sf::Event::MouseButtonPressed;
        press.mouseButton.button = sf::Mouse::Left;
        screen->handleEvent(press, {x, y});
    }

    void pressAt(const Button& button)
    {
        // Because the box's width and height hold right and bottom, halving left plus width gives
        // the middle, e.g. left 100 and right 140 give 120.
        const sf::FloatRect box = button.getbBox(); // left, top, right, bottom
        click((box.left + box.width) / 2, (box.top + box.height) / 2);
    }

    // Each byte goes through unsigned char so bytes above 127 do not become huge code points; '\b'
    // reaches the focused field as a backspace.
    void type(const std::string& text)
    {
        for (const char c : text) {
            sf::Event typed{};
            typed.type = sf::Event::TextEntered;
            typed.text.unicode = static_cast<sf::Uint32>(static_cast<unsigned char>(c));
            screen->handleEvent(typed, {0, 0});
        }
    }

    // Counts larger than the text, such as 40 or 60, empty a field whatever random text it held.
    void backspace(int times)
    {
        type(std::string(static_cast<std::size_t>(times), '\b'));
    }

    // Clears to black so nothing of an earlier frame remains, draws the screen, then any popup on
    // top, and keeps the result under the given name.
    sf::Image frame(const std::string& name)
    {
        target.clear(sf::Color::Black);
        screen->draw(target);
        if (WindowScreen* popup = WindowScreenManager::getInstance()->getWindowScreen()) {
            popup->draw(target);
        }
        return keepFrame(name);
    }

    static std::string popupMessage() { return popup_test::openPopupMessage(); }

    // The first file the last reload found, or an empty string when none was found.
    std::string savedFile() const
    {
        return pool.files.empty() ? std::string() : pool.files.front();
    }

    const Dropdown& screenSlot(int slot) const { return screen->getTraitSlot(slot); }

    // Declared before screen, so the pool is built before the screen and outlives it at teardown.
    ModFolderPool pool;
    std::unique_ptr<CrewCreatorScreen> screen;
};

// Name field (58, 58), social (223, 174), save button (109, 313).
constexpr float kNameX = 70, kNameY = 62;
constexpr float kSocialX = 228, kSocialY = 178;
constexpr float kSaveX = 120, kSaveY = 320;

TEST_F(CrewCreatorScreenTest, EnteringShowsARandomCharacterWithItsSpecies)
{
    bool pickerOpened = false;
    // The hook becomes a flag, so the test sees the picker request without a picker popup standing
    // in front of the editor.
    screen->openPicker = [&pickerOpened] { pickerOpened = true; };
    screen->enter();
    screen->fixedStep();
    EXPECT_TRUE(pickerOpened);
    const CreatorEditor& editor = screen->getEditor();
    ASSERT_TRUE(editor.catalogue().hasCurrent());
    // The species follows the file name of the picture the catalogue shows.
    EXPECT_EQ(editor.state().species, speciesForFileName(*editor.catalogue().currentFile()));
    // The frame is twice the logical size, so the pixel checks below double their logical points.
    const sf::Image image = frame("crew-creator-new");
    // The preview card's picture stands on its platform: not the background's colour everywhere.
    EXPECT_NE(image.getPixel(2 * 510, 2 * 75), image.getPixel(2 * 600, 2 * 20));
}

TEST_F(CrewCreatorScreenTest, ATypedCharacterIsSavedAndReadBackByThePool)
{
    screen->enter();
    click(kNameX, kNameY);
    backspace(40);
    type("Wren Halloway");
    click(kSocialX, kSocialY);
    backspace(2);
    type("8");
    screen->fixedStep();
    click(kSaveX, kSaveY);
    EXPECT_EQ(popupMessage(), "Saved");
    EXPECT_EQ(pool.reloads, 1);
    ASSERT_EQ(pool.names, (std::vector<std::string>{"Wren Halloway"}));
    // The folder and file are named after the character with spaces turned to underscores: "Wren
    // Halloway" becomes "Wren_Halloway".
    EXPECT_EQ(savedFile(), Qor::getModFolder() + "characters/Wren_Halloway/Wren_Halloway.json");
    EXPECT_EQ(screen->getLastSaveFolder(), Qor::getModFolder() + "characters/Wren_Halloway/");

    Json::Value file;
    ASSERT_TRUE(Json::Reader().parse(readWholeFile(savedFile()), file));
    EXPECT_EQ(file["attributes"]["social"], 8);
    EXPECT_EQ(file["traits"].size(), 5u);
    EXPECT_EQ(file["traits"][0].asString(), screen->getEditor().state().species);
    // The file stores the colour that the coloured-name table gives the name, written as hex text.
    EXPECT_EQ(file["color"].asString(),
              CharacterFileWriter::hexColour(Qor::getColoredName("Wren Halloway")));
    // The embedded picture is a PNG of the picture shown.
    const TemplateCharacter saved = TemplateCharacter::fromJson(file);
    sf::Image picture;
    ASSERT_TRUE(picture.loadFromMemory(saved.embeddedPicture.data(), saved.embeddedPicture.size()));
    EXPECT_GT(picture.getSize().x, 0u);
    frame("crew-creator-saved");

    // Saving again without changes rewrites the same file with the same content.
    const std::string before = readWholeFile(savedFile());
    // Closing the "Saved" popup first lets the next check read the popup of the second save.
    WindowScreenManager::getInstance()->deleteWindowScreen();
    click(kSaveX, kSaveY);
    EXPECT_EQ(popupMessage(), "Saved");
    EXPECT_EQ(readWholeFile(savedFile()), before);
}

TEST_F(CrewCreatorScreenTest, RefusedSavesSayWhyAndWriteNothing)
{
    screen->enter();
    click(kSocialX, kSocialY);
    backspace(2);
    click(kSaveX, kSaveY);
    EXPECT_NE(popupMessage().find("SOCIAL value is empty"), std::string::npos) << popupMessage();
    EXPECT_TRUE(pool.files.empty());
    frame("crew-creator-refused");

    WindowScreenManager::getInstance()->deleteWindowScreen();
    // The social field still has the focus, so "7" refills it and the second refusal is about the
    // name alone.
    type("7");
    click(kNameX, kNameY);
    backspace(60);
    click(kSaveX, kSaveY);
    EXPECT_NE(popupMessage().find("needs a name"), std::string::npos) << popupMessage();
    EXPECT_TRUE(pool.files.empty());
    // Two refused saves give two reloads, as one successful save gives one, so each press of Save
    // reloads the pool whether or not a file is written.
    EXPECT_EQ(pool.reloads, 2);
}

TEST_F(CrewCreatorScreenTest, CopyAndEditStartFromASavedCharacter)
{
    screen->enter();
    click(kNameX, kNameY);
    backspace(40);
    type("Ilse Marrow");
    click(kSaveX, kSaveY);
    ASSERT_EQ(popupMessage(), "Saved");
    WindowScreenManager::getInstance()->deleteWindowScreen();
    const std::string path = savedFile();
    Json::Value file;
    ASSERT_TRUE(Json::Reader().parse(readWholeFile(path), file));
    const TemplateCharacter ilse = TemplateCharacter::fromJson(file);

    screen->startFromTemplate(ilse, false, path);
    screen->fixedStep();
    EXPECT_NE(CharacterFileWriter::storedText(screen->getEditor().state().name), "Ilse Marrow");
    EXPECT_EQ(screen->getEditor().catalogue().counterText().substr(0, 2), "??");
    frame("crew-creator-copy");
    // Saving the copy writes a second file, so the pool now finds two names.
    click(kSaveX, kSaveY);
    EXPECT_EQ(popupMessage(), "Saved");
    EXPECT_EQ(pool.names.size(), 2u);
    WindowScreenManager::getInstance()->deleteWindowScreen();

    // With true the screen edits the file at path: the name is kept and saving rewrites that file,
    // so the pool still finds two names.
    screen->startFromTemplate(ilse, true, path);
    screen->fixedStep();
    EXPECT_EQ(screen->getEditor().state().name, "Ilse Marrow");
    frame("crew-creator-edit");
    click(350, 70); // the biography
    type("Keeps the lamps lit.");
    click(kSaveX, kSaveY);
    EXPECT_EQ(popupMessage(), "Saved");
    ASSERT_TRUE(Json::Reader().parse(readWholeFile(path), file));
    EXPECT_EQ(file["history"].asString(), "Keeps the lamps lit.");
    EXPECT_EQ(pool.names.size(), 2u);
}

TEST_F(CrewCreatorScreenTest, AChoiceInATraitSlotRunsTheSlotRuleAndShowsItsResult)
{
    screen->enter();
    // Each of the twelve options of slot 2 is chosen in turn; the slot rule may change other
    // slots, so each on-screen dropdown from 1 to 4 must match the editor's state and be closed
    // again.
    for (int option = 0; option < 12; ++option) {
        SCOPED_TRACE(option);
        const Items before = screen->getEditor().state().slots.selectedItems();
        click(160, 227); // opens slot 2
        const sf::FloatRect box = screenSlot(2).getOptionButtons()[static_cast<std::size_t>(option)]->getbBox();
        click((box.left + box.width) / 2, (box.top + box.height) / 2); // the box holds left, top, right, bottom
        const TraitSlots& slots = screen->getEditor().state().slots;
        EXPECT_EQ(slots.selectedItem(2), positiveTraits()[static_cast<std::size_t>(option)]) << before[1];
        for (int slot = 1; slot <= 4; ++slot) {
            EXPECT_EQ(screenSlot(slot).getSelectedItem(), slots.selectedItem(slot));
            EXPECT_FALSE(screenSlot(slot).getExtended());
        }
    }
    screen->fixedStep();
    frame("crew-creator-slots");
}

TEST_F(CrewCreatorScreenTest, APictureThatDoesNotLoadIsNeverSavedUnderAnotherName)
{
    // A picture that was readable when the folder was listed and is broken when it is shown (the
    // player replaced it meanwhile): an unreadable file from the start is never listed.
    const fs::path broken = fs::path(Qor::getCharImagesFolder()) / "zzz_broken.png";
    { std::ofstream(broken, std::ios::binary) << tinyPngBytes(); }
    // The screen is built while the file is still a readable PNG, so the catalogue lists it; it is
    // broken only afterwards.
    screen = std::make_unique<CrewCreatorScreen>(pool, 7, false);
    { std::ofstream(broken) << "not a picture"; }
    screen->enter();
    // At most size() + 1 presses of the arrow, so the loop ends even if the file is never reached,
    // and the assertion after it then fails.
    for (std::size_t i = 0; i <= screen->getEditor().catalogue().size(); ++i) {
        if (screen->getEditor().catalogue().currentFile() == "zzz_broken.png") {
            break;
        }
        click(195, 120); // the next-picture arrow
    }
    ASSERT_EQ(screen->getEditor().catalogue().currentFile(), "zzz_broken.png");
    screen->fixedStep();
    click(kSaveX, kSaveY);
    // The refusal names the appearance, and no file is written.
    EXPECT_NE(popupMessage().find("appearance"), std::string::npos) << popupMessage();
    EXPECT_TRUE(pool.files.empty());
    // The picture is removed so that catalogues in later tests do not list it.
    fs::remove(broken);
}

} // namespace

namespace {

// The texture the button's sprite shows, compared by pointer with the manager's registered
// textures.
const sf::Texture* shownTexture(const Button& button)
{
    return button.getSprite().getTexture();
}

// The manager's texture for a key; the "_DOWN" and "_UP" keys are the button's two faces.
sf::Texture* registered(const std::string& key)
{
    return TextureManager::getInstance()->getTexture(key);
}

// Two presses within the click's length: the button stays down until the second click has
// sounded, then comes up once.
TEST_F(CrewCreatorScreenTest, ARandomButtonPressedTwiceComesUpOnceAfterTheSecondClick)
{
    screen->enter();
    // The click sound's length L sets every wait below; it must exceed 20 ms so that half of it is
    // a real wait.
    const sf::Time click = AudioManager::getInstance()->playSound("button_click.wav");
    ASSERT_GT(click.asMilliseconds(), 20);
    const std::string firstName = screen->getEditor().state().name;
    pressAt(screen->randomNameButton);
    EXPECT_EQ(shownTexture(screen->randomNameButton), registered("crew_creator/button_random.png_DOWN"));
    // With L = 100: the first press is at 0, the second at 50, the check at 101 finds the button
    // still down though the first click's sound is over, and by 201 the second click (to 150) has
    // ended and the button is up.
    clock.advanceMilliseconds(click.asMilliseconds() / 2);
    TimerManager::getInstance()->updateTimers();
    pressAt(screen->randomNameButton);
    clock.advanceMilliseconds(click.asMilliseconds() / 2 + 1);
    TimerManager::getInstance()->updateTimers();
    EXPECT_EQ(shownTexture(screen->randomNameButton), registered("crew_creator/button_random.png_DOWN"));
    clock.advanceMilliseconds(click.asMilliseconds());
    TimerManager::getInstance()->updateTimers();
    EXPECT_EQ(shownTexture(screen->randomNameButton), registered("crew_creator/button_random.png_UP"));
    // The pressed button gave the character a new name.
    EXPECT_NE(screen->getEditor().state().name, firstName);
}

// From the first press on a field, the cursor hides for 11 steps and shows for 10.
TEST_F(CrewCreatorScreenTest, TheTextCursorBlinksElevenStepsOffAndTenOn)
{
    screen->enter();
    // Until a field is pressed, no step shows the cursor.
    for (int step = 0; step < 30; ++step) {
        screen->fixedStep();
        EXPECT_FALSE(screen->cursorVisible) << "no field has the focus yet";
    }
    click(kNameX, kNameY);
    // Resetting the counter after the press starts the pattern at a known phase.
    screen->cursorBlinkCounter = 0;
    std::string pattern;
    for (int step = 0; step < 42; ++step) {
        screen->fixedStep();
        pattern += screen->cursorVisible ? '#' : '.';
    }
    // 42 steps cover two whole periods: 11 hidden, then 10 shown, twice.
    EXPECT_EQ(pattern, "...........##########...........##########") << pattern;
    frame("crew-creator-cursor");
}

} // namespace
