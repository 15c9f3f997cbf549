// The crew creator joined to the real crew: a character made in the editor reaches the pool, the
// new-game list and the save section; the picker shows the crew's own cards in pages and copies,
// edits and deletes them. Frames are kept in "screenshots/menus/" for a look.
#include "support/MenuScreenFixture.h"

#include "screens/crewcreator/CrewCreatorState.h"
#include "core/Colours.h"
#include "core/TimerManager.h"
#include "crew/CharacterManager.h"
#include "crewcreator/TraitTables.h"
#include "platform/Folders.h"
#include "presentation/popups/BasicMessageWindowScreen.h"
#include "presentation/popups/WindowScreenManager.h"
#include "presentation/text/TextManager.h"
#include "screens/crewcreator/CharacterPickerWindowScreen.h"
#include "support/PopupMessage.h"
#include "support/TempFolder.h"

#include <SFML/Graphics/RenderWindow.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using menus_test::MenuScreenTest;

const char kMadeName[] = "Tamsin Orrery";
// Name field, social field and save button of the editor (logical units).
const sf::Vector2f kNameField(70, 62);
const sf::Vector2f kSocialField(228, 178);
const sf::Vector2f kSaveButton(120, 320);

const Character* findByName(const CrewList& list, const std::string& name)
{
    for (const Character& member : list) {
        if (member.name() == name) {
            return &member;
        }
    }
    return nullptr;
}

// The picture a member shows, as pixels.
sf::Image pictureOf(const Character& member)
{
    sf::Image image;
    const std::string& bytes = member.imageData();
    EXPECT_TRUE(image.loadFromMemory(bytes.data(), bytes.size())) << member.name();
    return image;
}

bool samePixels(const sf::Image& a, const sf::Image& b)
{
    if (a.getSize() != b.getSize()) {
        return false;
    }
    const std::size_t bytes = static_cast<std::size_t>(a.getSize().x) * a.getSize().y * 4;
    return std::equal(a.getPixelsPtr(), a.getPixelsPtr() + bytes, b.getPixelsPtr());
}

class CrewCreatorOverCrewTest : public MenuScreenTest {
protected:
    static void SetUpTestSuite()
    {
        window = std::make_unique<sf::RenderWindow>(sf::VideoMode(640, 360), "creator test", sf::Style::None);
    }
    static void TearDownTestSuite() { window.reset(); }

    void SetUp() override
    {
        MenuScreenTest::SetUp();
        fs::remove_all(Qor::getModFolder());
        crew = std::make_unique<CharacterManager>();
        state = std::make_unique<CrewCreatorState>(*crew, 2027, false);
    }

    void TearDown() override
    {
        WindowScreenManager::getInstance()->deleteWindowScreen();
        state.reset();
        crew.reset();
        MenuScreenTest::TearDown();
    }

    CrewCreatorScreen& editor() { return state->getEditor(); }

    // An event to the editor, or to the popup in front of it, as the app routes it.
    void send(sf::Event event, sf::Vector2f point)
    {
        if (WindowScreen* popup = WindowScreenManager::getInstance()->getWindowScreen()) {
            popup->handleInput(event, *window, view);
        } else {
            state->handleEvent(event, point);
        }
    }

    void click(sf::Vector2f point)
    {
        const sf::Vector2i pixel = window->mapCoordsToPixel(point, view);
        sf::Event moved{};
        moved.type = sf::Event::MouseMoved;
        moved.mouseMove.x = pixel.x;
        moved.mouseMove.y = pixel.y;
        send(moved, point);
        sf::Event press{};
        press.type = sf::Event::MouseButtonPressed;
        press.mouseButton.button = sf::Mouse::Left;
        press.mouseButton.x = pixel.x;
        press.mouseButton.y = pixel.y;
        send(press, point);
    }

    void type(const std::string& text)
    {
        for (const char c : text) {
            sf::Event typed{};
            typed.type = sf::Event::TextEntered;
            typed.text.unicode = static_cast<sf::Uint32>(static_cast<unsigned char>(c));
            send(typed, {0, 0});
        }
    }

    // One fixed step as the app runs it: the popup's share, then the screen's.
    void step()
    {
        TimerManager::getInstance()->updateTimers();
        if (WindowScreenManager::getInstance()->runFixedStep()) {
            state->fixedStep();
        }
    }

    static sf::Vector2f centreOf(const Button& button)
    {
        const sf::FloatRect box = button.getbBox(); // left, top, right, bottom
        return {(box.left + box.width) / 2.0f, (box.top + box.height) / 2.0f};
    }

    sf::Vector2f cardCentre(int card) const
    {
        const Character& member = crew->crewRoster[static_cast<std::size_t>(card)];
        return member.position + member.pictureSize / 2.0f;
    }

    CharacterPickerWindowScreen* picker() const
    {
        return dynamic_cast<CharacterPickerWindowScreen*>(WindowScreenManager::getInstance()->getWindowScreen());
    }

    static std::string popupMessage() { return popup_test::openPopupMessage(); }

    sf::Image frame(const std::string& name)
    {
        target.clear(sf::Color::Black);
        state->draw(target);
        if (WindowScreen* popup = WindowScreenManager::getInstance()->getWindowScreen()) {
            popup->draw(target);
        }
        return keepFrame(name);
    }

    // Enters the creator (the picker opens), takes New, types a name and saves.
    void makeCharacter(const std::string& name, const std::string& social)
    {
        state->enter();
        ASSERT_NE(picker(), nullptr) << "entering opens the picker";
        click(centreOf(picker()->newButton));
        step();
        ASSERT_EQ(WindowScreenManager::getInstance()->getWindowScreen(), nullptr);
        frame("crew-creator-over-crew-new");
        click(kNameField);
        type(std::string(40, '\b') + name);
        click(kSocialField);
        type("\b\b" + social);
        step();
        click(kSaveButton);
        ASSERT_EQ(popupMessage(), "Saved");
        WindowScreenManager::getInstance()->deleteWindowScreen();
    }

    static std::unique_ptr<sf::RenderWindow> window;
    sf::View view{sf::FloatRect(0, 0, 640, 360)};
    std::unique_ptr<CharacterManager> crew;
    std::unique_ptr<CrewCreatorState> state;
};

std::unique_ptr<sf::RenderWindow> CrewCreatorOverCrewTest::window;

TEST_F(CrewCreatorOverCrewTest, AMadeCharacterReachesThePoolTheNewCrewAndTheSaveSection)
{
    const std::size_t builtIns = crew->characterPool.size();
    makeCharacter(kMadeName, "8");
    const CreatorEditorState& made = editor().getEditor().state();
    frame("crew-creator-over-crew-saved");

    // The pool was read again from disk and holds the new character after the built-in ones.
    ASSERT_EQ(crew->characterPool.size(), builtIns + 1);
    const Character& pooled = crew->characterPool[builtIns];
    ASSERT_EQ(pooled.name(), kMadeName);
    EXPECT_TRUE(pooled.isMod);
    // The file keeps pronouns in lower case, as the built-in characters have them.
    std::string pronouns = pronounChoices()[static_cast<std::size_t>(made.pronounIndex)];
    std::transform(pronouns.begin(), pronouns.end(), pronouns.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    EXPECT_EQ(pooled.getDetails("pronouns"), pronouns);
    ASSERT_EQ(pooled.traits.size(), 5u);
    EXPECT_EQ(pooled.traits[0], made.species);
    EXPECT_EQ(pooled.attributes.at("social"), 8);
    EXPECT_EQ(pooled.attributes.at("physical"), std::stoi(made.physical));
    EXPECT_EQ(pooled.attributes.at("mental"), std::stoi(made.mental));
    EXPECT_EQ(pooled.history, made.biography);
    EXPECT_EQ(pooled.color, Qor::getColoredName(kMadeName));
    // The picture is the catalogue picture the editor showed, embedded in the file.
    ASSERT_TRUE(pooled.hasEmbeddedPicture());
    sf::Image shown;
    ASSERT_TRUE(shown.loadFromFile(editor().getEditor().catalogue().pathOf(
        static_cast<std::size_t>(editor().getEditor().catalogue().index()))));
    EXPECT_TRUE(samePixels(pictureOf(pooled), shown));

    // A new game offers it.
    crew->generate();
    const Character* offered = findByName(crew->crewRoster, kMadeName);
    ASSERT_NE(offered, nullptr);
    EXPECT_EQ(offered->traits, pooled.traits);

    // The save section carries it whole, even once its file is gone from disk.
    const Json::Value section = crew->toJson();
    fs::remove_all(Qor::getModFolder());
    CharacterManager restored;
    ASSERT_TRUE(restored.fromJson(section));
    const Character* back = findByName(restored.crewRoster, kMadeName);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->getDetails("pronouns"), pooled.getDetails("pronouns"));
    EXPECT_EQ(back->traits, pooled.traits);
    EXPECT_EQ(back->attributes, pooled.attributes);
    EXPECT_EQ(back->history, pooled.history);
    EXPECT_EQ(back->color, pooled.color);
    EXPECT_TRUE(samePixels(pictureOf(*back), shown));
}

TEST_F(CrewCreatorOverCrewTest, ThePickerShowsTheCrewsCardsAndCopiesEditsAndDeletesThem)
{
    makeCharacter(kMadeName, "7");
    state->enter();
    CharacterPickerWindowScreen* popup = picker();
    ASSERT_NE(popup, nullptr);
    const int offered = static_cast<int>(crew->characterPool.size()) - crew->secretCount;
    ASSERT_EQ(static_cast<int>(crew->crewRoster.size()), offered);
    ASSERT_GT(offered, 16) << "the built-in crew and the made character fill two pages";
    frame("crew-creator-picker-crew-page1");

    const int made = crew->crewRoster.indexOf(findByName(crew->crewRoster, kMadeName));
    ASSERT_GE(made, 16) << "the player's characters follow the built-in ones";
    click(centreOf(popup->nextPageButton));
    clock.advanceMilliseconds(300);
    step();
    EXPECT_EQ(popup->getPaging().page(), 1);
    frame("crew-creator-picker-crew-page2");

    // Select the made character on the second page and edit it.
    click(cardCentre(made));
    ASSERT_EQ(popup->getSelectedCard(), made);
    frame("crew-creator-picker-crew-selected");
    click(centreOf(popup->editButton));
    step();
    EXPECT_EQ(picker(), nullptr) << "Edit closes the picker";
    EXPECT_EQ(editor().getEditor().state().name, kMadeName);
    EXPECT_TRUE(editor().getEditor().state().pictureFromTemplate);
    frame("crew-creator-over-crew-edit");

    // Copy a built-in character: a new name, the same traits.
    state->enter();
    popup = picker();
    ASSERT_NE(popup, nullptr);
    frame("crew-creator-picker-crew-page1-again");
    const std::vector<std::string> copiedTraits = crew->crewRoster[0].traits;
    click(cardCentre(0));
    ASSERT_EQ(popup->getSelectedCard(), 0);
    // Copy follows the selection from the next drawn frame on.
    frame("crew-creator-picker-crew-copy-selected");
    click(centreOf(popup->copyButton));
    step();
    EXPECT_EQ(picker(), nullptr) << "Copy closes the picker";
    EXPECT_NE(editor().getEditor().state().name, crew->crewRoster[0].name());
    EXPECT_EQ(editor().getEditor().state().species, copiedTraits[0]);
    frame("crew-creator-over-crew-copy");

    // Delete the made character: its folder goes, and the pool and the list lose it.
    state->enter();
    popup = picker();
    ASSERT_NE(popup, nullptr);
    const std::string file = crew->crewRoster[static_cast<std::size_t>(made)].filePath;
    ASSERT_TRUE(fs::exists(file));
    click(centreOf(popup->nextPageButton));
    clock.advanceMilliseconds(300);
    step();
    frame("crew-creator-picker-crew-before-delete");
    click(cardCentre(made));
    ASSERT_EQ(popup->getSelectedCard(), made);
    click(centreOf(popup->deleteButton));
    EXPECT_FALSE(fs::exists(fs::path(file).parent_path()));
    EXPECT_EQ(findByName(crew->characterPool, kMadeName), nullptr);
    EXPECT_EQ(static_cast<int>(crew->crewRoster.size()), offered - 1);
}

// Every character file in a folder below "characters/" is loaded, so a folder can be a pack of
// several, with the player's own files beside them: Delete takes the one character only.
TEST_F(CrewCreatorOverCrewTest, DeletingOneCharacterOfAPackKeepsTheOtherAndThePlayersNotes)
{
    const fs::path pack = fs::path(Qor::getModFolder()) / "characters" / "pack";
    fs::create_directories(pack);
    const std::string fixtures = FARWATCH_SOURCE_DIR "/tests/fixtures/crew/";
    fs::copy_file(fixtures + "mira.json", pack / "mira.json");
    fs::copy_file(fixtures + "oren.json", pack / "oren.json");
    std::ofstream(pack / "notes.txt") << "Mira first, Oren second.";
    crew->loadCharactersFromDisk();
    state->enter();
    CharacterPickerWindowScreen* popup = picker();
    ASSERT_NE(popup, nullptr);
    const Character* mira = findByName(crew->crewRoster, "Mira Sol");
    ASSERT_NE(mira, nullptr);
    ASSERT_NE(findByName(crew->crewRoster, "Oren Tal"), nullptr);
    const int card = crew->crewRoster.indexOf(mira);
    while (popup->getPaging().page() < card / 16) {
        click(centreOf(popup->nextPageButton));
        clock.advanceMilliseconds(300);
        step();
    }
    click(cardCentre(card));
    ASSERT_EQ(popup->getSelectedCard(), card);
    click(centreOf(popup->deleteButton));

    EXPECT_FALSE(fs::exists(pack / "mira.json"));
    EXPECT_TRUE(fs::exists(pack / "oren.json"));
    EXPECT_TRUE(fs::exists(pack / "notes.txt"));
    EXPECT_EQ(findByName(crew->characterPool, "Mira Sol"), nullptr);
    EXPECT_NE(findByName(crew->characterPool, "Oren Tal"), nullptr);
    EXPECT_NE(findByName(crew->crewRoster, "Oren Tal"), nullptr) << "the picker still offers the other one";
    EXPECT_EQ(TextManager::getInstance()->getText(popup->getDeleteProblemTextId()).getString().toAnsiString(), "");
    frame("crew-creator-picker-pack-after-delete");
}

TEST_F(CrewCreatorOverCrewTest, LeavingTheEditorAsksForTheTitleMenuOnce)
{
    state->enter();
    click(centreOf(picker()->newButton));
    step();
    EXPECT_FALSE(state->allowsPauseMenu());
    click(centreOf(editor().leaveButton));
    step();
    EXPECT_FALSE(editor().leaveRequested);
    StateManager* states = StateManager::getInstance();
    ASSERT_TRUE(states->isSwitchingStates());
    states->endSwitchingStates();
    EXPECT_EQ(states->getGameState(), Qor::MAIN_MENU);
    // No second request on the next step.
    step();
    EXPECT_FALSE(states->isSwitchingStates());
}

} // namespace
