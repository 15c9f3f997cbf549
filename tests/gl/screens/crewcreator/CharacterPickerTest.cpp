// The character picker over the crew creator: pages of 16, selection, New, Copy, Edit, Delete
// and Leave, with a roster whose cards are plain squares on the crew's grid.
#include "support/MenuScreenFixture.h"

#include "core/StateManager.h"
#include "core/TimerManager.h"
#include "crewcreator/CharacterFileWriter.h"
#include "platform/Folders.h"
#include "presentation/popups/WindowScreenManager.h"
#include "presentation/text/TextManager.h"
#include "screens/crewcreator/CharacterPickerWindowScreen.h"
#include "screens/crewcreator/CrewCreatorScreen.h"
#include "support/TempFolder.h"

#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/RenderWindow.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using menus_test::MenuScreenTest;

// One square of the fake roster; the position starts at (-50, -50), off the window, where
// layoutFrom also parks cards that come before the page shown, and badge keeps whatever key
// setOriginBadge last handed over, staying empty if it was never called.
struct Card {
    std::string name;
    bool mod = false;
    std::uint32_t workshopId = 0;
    std::string file;
    sf::Vector2f position{-50, -50};
    bool highlight = false;
    std::string badge;
};

// The crew's cards reduced to squares: laid out 4 to a row from (202, 76) in cells of 57 x 53.
class SquareRoster : public PickerRoster, public CreatorCharacterPool {
public:
    // Copies the whole pool into cards on every call, so a delete from the pool shows in cards
    // only after the next rebuild; each call is counted and lays the cards out again from card 0.
    void rebuild() override
    {
        ++rebuilds;
        cards = pool;
        layoutFrom(0);
    }
    int size() const override { return static_cast<int>(cards.size()); }
    // The cell is the card's place counted from the first card shown. A negative cell parks the
    // card off screen; otherwise four cards go to a row. For example, with first = 16, card 16 has
    // cell 0 and lands at (202, 76), while card 0 has cell -16 and goes to (-50, -50). With first
    // = 0, card 16 has cell 16, row 4, so it lands at y = 76 + 53 * 4 = 288.
    void layoutFrom(int first) override
    {
        for (int i = 0; i < size(); ++i) {
            const int cell = i - first;
            cards[i].position = cell < 0 ? sf::Vector2f(-50, -50)
                                         : sf::Vector2f(202.0f + 57.0f * (cell % 4), 76.0f + 53.0f * (cell / 4));
        }
    }
    // Draws every card from first to the end of the list as a 30 x 30 square. A highlighted card
    // is yellow, a mod card purple and any other card blue.
    void draw(sf::RenderTarget& target, int first) override
    {
        for (int i = first; i < size(); ++i) {
            sf::RectangleShape square({30, 30});
            square.setPosition(cards[i].position);
            square.setFillColor(cards[i].highlight ? sf::Color::Yellow
                                                   : (cards[i].mod ? sf::Color(200, 80, 200) : sf::Color(80, 160, 220)));
            target.draw(square);
        }
    }
    // The hit test covers the 30 x 30 square with its edges included and knows nothing of pages,
    // so any limit to the cards shown must come from the picker.
    bool isCardAt(int card, float x, float y) override
    {
        const sf::Vector2f p = cards[card].position;
        return x >= p.x && x <= p.x + 30 && y >= p.y && y <= p.y + 30;
    }
    void setHighlight(int card, bool on) override { cards[card].highlight = on; }
    bool isMod(int card) const override { return cards[card].mod; }
    std::uint32_t workshopId(int card) const override { return cards[card].workshopId; }
    void setOriginBadge(int card, const std::string& key) override { cards[card].badge = key; }
    // Every card gives the same template apart from its name; its history, "From the picker.", is
    // the biography the New, Copy and Edit test looks for in the editor.
    TemplateCharacter templateOf(int card) const override
    {
        Json::Value file;
        file["name"] = cards[card].name;
        file["pronouns"] = "she/her/hers";
        file["traits"].append("Human");
        file["history"] = "From the picker.";
        return TemplateCharacter::fromJson(file);
    }
    std::string fileOf(int card) const override { return cards[card].file; }
    // Counts every call, failed ones too. A failure returns the reason set in failDeletesWith and
    // leaves the files and the pool alone. A success removes the card's whole folder, the parent
    // of its json file, and erases the entry from the pool only; cards keeps its entry until the
    // next rebuild.
    CharacterDeletion deleteCharacter(int card) override
    {
        ++deletes;
        if (!failDeletesWith.empty()) {
            return {false, failDeletesWith};
        }
        fs::remove_all(fs::path(cards[card].file).parent_path());
        pool.erase(pool.begin() + card);
        return {true, ""};
    }
    // Names come from the pool, not from cards, so they already leave out a deleted character
    // before any rebuild.
    std::vector<std::string> characterNames() const override
    {
        std::vector<std::string> names;
        for (const Card& card : pool) {
            names.push_back(card.name);
        }
        return names;
    }
    void reload() override {}

    std::vector<Card> pool;
    std::vector<Card> cards;
    // rebuilds and deletes count calls so the tests can check whether the picker asked for them.
    int rebuilds = 0;
    int deletes = 0;
    // When set, every delete fails with this reason and removes nothing.
    std::string failDeletesWith;
};

class CharacterPickerTest : public MenuScreenTest {
protected:
    // One borderless window serves the whole suite; press only uses it to map design points to
    // pixels.
    static void SetUpTestSuite()
    {
        window = std::make_unique<sf::RenderWindow>(sf::VideoMode(640, 360), "picker test", sf::Style::None);
    }
    static void TearDownTestSuite() { window.reset(); }

    // Clearing the mod folder first keeps mod characters written by earlier tests out of this one.
    // The roster serves the editor as its character pool and the picker as its roster. openPicker
    // makes editor->enter() open the picker over the editor.
    void SetUp() override
    {
        MenuScreenTest::SetUp();
        fs::remove_all(Qor::getModFolder());
        editor = std::make_unique<CrewCreatorScreen>(roster, 99, false);
        editor->openPicker = [this] {
            WindowScreenManager::getInstance()->setWindowScreen<CharacterPickerWindowScreen>(roster, *editor,
                                                                                            Qor::getModFolder());
        };
    }

    // The picker was handed the roster and the editor, so it is deleted before the editor is
    // reset.
    void TearDown() override
    {
        WindowScreenManager::getInstance()->deleteWindowScreen();
        editor.reset();
        MenuScreenTest::TearDown();
    }

    // Names are numbered by the pool's size, so they stay unique across calls: addCards(1, false)
    // then addCards(2, true) gives "Kit 0", "Made 1", "Made 2". Only mod cards get their own json
    // file in a folder of their own, which a delete can then remove. Kit cards all point at one
    // asset file.
    void addCards(int count, bool mod)
    {
        for (int i = 0; i < count; ++i) {
            Card card;
            card.name = (mod ? "Made " : "Kit ") + std::to_string(roster.pool.size());
            card.mod = mod;
            if (mod) {
                const std::string stem = CharacterFileWriter::fileStem(card.name, 0);
                card.file = Qor::getModFolder() + "characters/" + stem + "/" + stem + ".json";
                fs::create_directories(fs::path(card.file).parent_path());
                std::ofstream(card.file) << "{}";
            } else {
                card.file = Qor::getAssetFolder() + "char/kit.json";
            }
            roster.pool.push_back(card);
        }
    }

    // Entering the editor runs openPicker. The current window screen is expected to be the picker.
    CharacterPickerWindowScreen& open()
    {
        editor->enter();
        auto* picker = dynamic_cast<CharacterPickerWindowScreen*>(WindowScreenManager::getInstance()->getWindowScreen());
        EXPECT_NE(picker, nullptr);
        return *picker;
    }

    // The picker's input takes window pixels, so the design point is mapped through the test's
    // view before it is sent as a press.
    void press(sf::Vector2f point, sf::Mouse::Button button = sf::Mouse::Left)
    {
        const sf::Vector2i pixel = window->mapCoordsToPixel(point, view);
        sf::Event event{};
        event.type = sf::Event::MouseButtonPressed;
        event.mouseButton.button = button;
        event.mouseButton.x = pixel.x;
        event.mouseButton.y = pixel.y;
        WindowScreenManager::getInstance()->getWindowScreen()->handleInput(event, *window, view);
    }

    // getbBox keeps right and bottom in the width and height fields, so the centre is their mean
    // with left and top. For example, a box (100, 200, 140, 230) gives (120, 215).
    static sf::Vector2f centreOf(const Button& button)
    {
        const sf::FloatRect box = button.getbBox();
        return {(box.left + box.width) / 2.0f, (box.top + box.height) / 2.0f};
    }

    // The card's centre lies 15 units in from its corner, half of the 30-unit square.
    sf::Vector2f cardCentre(int card) const { return roster.cards[card].position + sf::Vector2f(15, 15); }

    std::string pageText(const CharacterPickerWindowScreen& picker) const
    {
        return TextManager::getInstance()->getText(picker.getPageTextId()).getString().toAnsiString();
    }

    // The editor is drawn first and the picker over it, as the two screens stand in the game; the
    // frame is kept and also returned for a check.
    sf::Image frame(const std::string& name)
    {
        target.clear(sf::Color::Black);
        editor->draw(target);
        WindowScreenManager::getInstance()->getWindowScreen()->draw(target);
        return keepFrame(name);
    }

    static std::unique_ptr<sf::RenderWindow> window;
    sf::View view{sf::FloatRect(0, 0, 640, 360)};
    SquareRoster roster;
    std::unique_ptr<CrewCreatorScreen> editor;
};

// The static window needs this definition outside the class.
std::unique_ptr<sf::RenderWindow> CharacterPickerTest::window;

// Seventeen cards at 16 to a page make two pages. Cards 0 to 11 are kit cards and 12 to 16 mod
// cards, so card 13 carries the edited badge and card 2 carries none.
TEST_F(CharacterPickerTest, SeventeenCharactersMakeTwoPages)
{
    addCards(12, false);
    addCards(5, true);
    CharacterPickerWindowScreen& picker = open();
    EXPECT_EQ(pageText(picker), "PAGE 1/2\n");
    EXPECT_TRUE(picker.nextPageButton.enabled);
    EXPECT_FALSE(picker.prevPageButton.enabled);
    EXPECT_EQ(roster.cards[13].badge, "general/character_related/character_origin/source_edited.png");
    EXPECT_EQ(roster.cards[2].badge, "");
    frame("crew-creator-picker-page1");

    press(cardCentre(3));
    ASSERT_EQ(picker.getSelectedCard(), 3);
    // A left press on the arrow clears the selection, then turns the page.
    press(centreOf(picker.nextPageButton));
    EXPECT_EQ(picker.getSelectedCard(), -1);
    EXPECT_FALSE(picker.editButton.enabled);
    EXPECT_EQ(picker.getPaging().page(), 1);
    // The page text changes only once the delayed timer runs, so the test clock is moved on and
    // the timers are run by hand.
    clock.advanceMilliseconds(300);
    TimerManager::getInstance()->updateTimers();
    EXPECT_EQ(pageText(picker), "PAGE 2/2\n");
    EXPECT_FALSE(picker.nextPageButton.enabled);
    EXPECT_TRUE(picker.prevPageButton.enabled);
    // On page 2, layoutFrom(16) puts card 16 in the first cell and parks card 0.
    EXPECT_EQ(roster.cards[16].position, sf::Vector2f(202, 76));
    EXPECT_EQ(roster.cards[0].position, sf::Vector2f(-50, -50));
    frame("crew-creator-picker-page2");
    // The disabled arrow turns nothing.
    press(centreOf(picker.nextPageButton));
    EXPECT_EQ(picker.getPaging().page(), 1);
}

TEST_F(CharacterPickerTest, OnlyTheCardsOfThePageShownCanBePicked)
{
    // Twenty cards on page 1 put card 16 in a fifth row at y = 288, where the roster still answers
    // a hit test.
    addCards(20, false);
    CharacterPickerWindowScreen& picker = open();
    // The 17th card lies in a fifth row below the page, where nothing of it is drawn.
    ASSERT_EQ(roster.cards[16].position, sf::Vector2f(202, 288));
    press(cardCentre(16));
    EXPECT_EQ(picker.getSelectedCard(), -1);
    EXPECT_FALSE(picker.editButton.enabled);

    press(centreOf(picker.nextPageButton));
    clock.advanceMilliseconds(300);
    TimerManager::getInstance()->updateTimers();
    ASSERT_EQ(picker.getPaging().page(), 1);
    // The crew's layout leaves the pictures of an earlier page's cards where they stood; a press
    // there picks none of them.
    roster.cards[0].position = sf::Vector2f(202, 129);
    press(cardCentre(0));
    EXPECT_EQ(picker.getSelectedCard(), -1);
    press(cardCentre(16));
    EXPECT_EQ(picker.getSelectedCard(), 16);
}

// Exactly sixteen cards, the edge where a second page would begin.
TEST_F(CharacterPickerTest, SixteenCharactersFitOnePage)
{
    addCards(16, false);
    CharacterPickerWindowScreen& picker = open();
    EXPECT_EQ(pageText(picker), "PAGE 1/1\n");
    EXPECT_FALSE(picker.nextPageButton.enabled);
    EXPECT_FALSE(picker.prevPageButton.enabled);
}

TEST_F(CharacterPickerTest, APressSelectsAndASecondPressDeselects)
{
    addCards(3, false);
    CharacterPickerWindowScreen& picker = open();
    EXPECT_FALSE(picker.editButton.enabled);
    press(cardCentre(1));
    EXPECT_EQ(picker.getSelectedCard(), 1);
    EXPECT_TRUE(roster.cards[1].highlight);
    EXPECT_TRUE(picker.editButton.enabled);
    EXPECT_FALSE(picker.deleteButton.enabled) << "a built-in character offers no delete";
    press(cardCentre(2));
    EXPECT_EQ(picker.getSelectedCard(), 2);
    EXPECT_FALSE(roster.cards[1].highlight);
    press(cardCentre(2));
    EXPECT_EQ(picker.getSelectedCard(), -1);
    EXPECT_FALSE(roster.cards[2].highlight);
    EXPECT_FALSE(picker.editButton.enabled);
}

// The member pointers let one loop press New, Copy and Edit in turn, each time on a newly opened
// picker. Only Edit keeps card 1's name, "Made 1"; New leaves the biography empty, while Copy and
// Edit take the template's.
TEST_F(CharacterPickerTest, NewCopyAndEditHandTheirChoiceToTheEditor)
{
    addCards(2, true);
    struct Case {
        const char* label;
        bool select;
        Button CharacterPickerWindowScreen::*button;
        bool keepsName;
    };
    const Case cases[] = {{"new", false, &CharacterPickerWindowScreen::newButton, false},
                          {"copy", true, &CharacterPickerWindowScreen::copyButton, false},
                          {"edit", true, &CharacterPickerWindowScreen::editButton, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        CharacterPickerWindowScreen& picker = open();
        if (c.select) {
            press(cardCentre(1));
            frame("crew-creator-picker-selected"); // the copy button follows the selection at the draw
        }
        press(centreOf(picker.*c.button));
        EXPECT_TRUE(picker.closed);
        const std::string name = CharacterFileWriter::storedText(editor->getEditor().state().name);
        EXPECT_EQ(name == "Made 1", c.keepsName) << name;
        EXPECT_EQ(editor->getEditor().state().biography, c.select ? "From the picker." : "");
    }
}

// Card 0 is a kit card and cards 1 and 2 are mod cards; madeFile is card 1's file, and the last
// card's file must survive card 1's delete.
TEST_F(CharacterPickerTest, DeleteRemovesOnlyAPlayersCharacter)
{
    addCards(1, false);
    addCards(2, true);
    CharacterPickerWindowScreen& picker = open();
    const std::string madeFile = roster.cards[1].file;

    press(cardCentre(0));
    EXPECT_TRUE(picker.editButton.enabled);
    EXPECT_FALSE(picker.deleteButton.enabled) << "a kit character offers no delete";
    // A greyed sprite shows the delete button as off for a kit card.
    EXPECT_EQ(picker.deleteButton.getSprite().getColor(), sf::Color(128, 128, 128, 255));
    press(centreOf(picker.deleteButton)); // a kit character: the press only clears the selection
    EXPECT_EQ(roster.cards.size(), 3u);
    EXPECT_EQ(roster.deletes, 0);
    EXPECT_EQ(picker.getSelectedCard(), -1);

    press(cardCentre(1));
    press(centreOf(picker.deleteButton));
    EXPECT_FALSE(fs::exists(fs::path(madeFile).parent_path()));
    EXPECT_TRUE(fs::exists(roster.cards.back().file));
    ASSERT_EQ(roster.cards.size(), 2u);
    EXPECT_EQ(picker.getSelectedCard(), -1);
    EXPECT_FALSE(picker.editButton.enabled);
    EXPECT_FALSE(picker.deleteButton.enabled);

    // New within the delete button's restore time: the popup goes, its timer with it.
    press(centreOf(picker.newButton));
    // One fixed step lets the popup go. The 600 ms advance then runs past the delete button's
    // restore timer, which must not bring anything back.
    WindowScreenManager::getInstance()->runFixedStep();
    clock.advanceMilliseconds(600);
    TimerManager::getInstance()->updateTimers();
    EXPECT_EQ(WindowScreenManager::getInstance()->getWindowScreen(), nullptr);
}

// Every delete fails here, so the mod card's file stays and the reason has to appear on the
// picker.
TEST_F(CharacterPickerTest, ADeleteThatFailsIsToldOnThePickerWhichStaysOpen)
{
    addCards(1, true);
    roster.failDeletesWith = "Permission denied";
    CharacterPickerWindowScreen& picker = open();
    const auto problem = [&picker] {
        return TextManager::getInstance()->getText(picker.getDeleteProblemTextId()).getString().toAnsiString();
    };
    EXPECT_EQ(problem(), "");

    press(cardCentre(0));
    ASSERT_TRUE(picker.deleteButton.enabled);
    press(centreOf(picker.deleteButton));
    EXPECT_EQ(roster.deletes, 1);
    EXPECT_FALSE(picker.closed);
    EXPECT_EQ(WindowScreenManager::getInstance()->getWindowScreen(), &picker) << "no other popup replaces the picker";
    std::string shown = problem();
    std::replace(shown.begin(), shown.end(), '\n', ' ');
    EXPECT_EQ(shown, "Could not delete the character: Permission denied");
    EXPECT_TRUE(fs::exists(roster.cards[0].file));
    // Within the screen, right of the list, whichever font draws it.
    const sf::Image shot = frame("crew-creator-picker-delete-failed");
    // The problem text's bounds are divided by the text scale to give design units, then checked
    // against the right-hand area from x = 415 to the 640 x 360 screen.
    const sf::FloatRect bounds = TextManager::getInstance()->getText(picker.getDeleteProblemTextId()).getGlobalBounds();
    const float scale = TextManager::getInstance()->scale.load();
    EXPECT_GE(bounds.left / scale, 415.0f);
    EXPECT_LE((bounds.left + bounds.width) / scale, 640.0f);
    EXPECT_LE((bounds.top + bounds.height) / scale, 360.0f);

    press(cardCentre(0)); // the next press clears it
    EXPECT_EQ(problem(), "");
}

// Leave closes the picker and asks for the title menu state.
TEST_F(CharacterPickerTest, LeaveReturnsToTheTitleMenu)
{
    addCards(1, false);
    CharacterPickerWindowScreen& picker = open();
    press(centreOf(picker.leaveButton));
    EXPECT_TRUE(picker.closed);
    EXPECT_EQ(takeRequestedState(), Qor::MAIN_MENU);
}

} // namespace
