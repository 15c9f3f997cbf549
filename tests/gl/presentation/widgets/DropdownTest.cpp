// Dropdown: the initial state, filling and its geometry, selection by index and by text, the
// order in which a click is tested, and what an empty fill leaves behind.
#include "support/TextRegistryFixture.h"

#include "presentation/widgets/Dropdown.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class DropdownTest : public TextRegistryTest {
protected:
    // Reads the text that is actually displayed from the registry. This can differ from
    // getSelectedItem, as the empty-fill test shows.
    std::string shownText(const Dropdown& dropdown)
    {
        return texts->getText(dropdown.getSelectedTextId()).getString().toAnsiString();
    }

    // Options are spaced one unit more than the whole-number line spacing at size 7.
    static int pitch()
    {
        return static_cast<int>(FontManager::getInstance()->font.getLineSpacing(7)) + 1;
    }

    // Opens the list with a click on the dropdown's own button.
    static void open(Dropdown& dropdown)
    {
        // The click goes to the button's top-left corner, which counts as inside because the edges
        // are inclusive.
        const sf::FloatRect button = dropdown.getDropdownButton().getbBox();
        ASSERT_TRUE(dropdown.isClicked(button.left, button.top));
        ASSERT_TRUE(dropdown.getExtended());
    }
};

TEST_F(DropdownTest, NewDropdownSelectsNothingAndShowsTest)
{
    Dropdown dropdown;
    // Before any fill, the selected item is the placeholder "-*-" and the index is -1, while the
    // displayed text reads "Test" in green.
    EXPECT_EQ(dropdown.getSelectedItem(), "-*-");
    EXPECT_EQ(dropdown.getSelectedIndex(), -1);
    EXPECT_EQ(dropdown.getOptionsSize(), 0);
    EXPECT_FALSE(dropdown.getExtended());
    EXPECT_EQ(shownText(dropdown), "Test");
    EXPECT_EQ(texts->getText(dropdown.getSelectedTextId()).getFillColor(), sf::Color::Green);
    EXPECT_EQ(dropdown.textOffset, 13u);
}

TEST_F(DropdownTest, FillSelectsTheFirstOptionAndTellsTheOwnerOnce)
{
    Dropdown dropdown;
    std::vector<std::string> heard;
    dropdown.onChange = [&heard](std::string option) { heard.push_back(option); };
    // Filling selects index 0, updates the displayed text and calls onChange exactly once with the
    // first option.
    dropdown.addAll({"Green", "Amber", "Inverted"});

    EXPECT_EQ(dropdown.getSelectedIndex(), 0);
    EXPECT_EQ(dropdown.getSelectedItem(), "Green");
    EXPECT_EQ(shownText(dropdown), "Green");
    EXPECT_FALSE(dropdown.getExtended());
    EXPECT_EQ(heard, std::vector<std::string>{"Green"});
    EXPECT_EQ(dropdown.getOptionsSize(), 3);
    ASSERT_EQ(dropdown.getOptionButtons().size(), 3u);
    EXPECT_EQ(dropdown.getOptionButtons()[1]->getText(), "Amber");
    // Option buttons are drawn in white, unlike a new button's default black.
    EXPECT_EQ(dropdown.getOptionButtons()[1]->getFontColor(), sf::Color::White);
}

TEST_F(DropdownTest, PositionAndListGeometry)
{
    Dropdown dropdown;
    dropdown.textOffset = 17;
    dropdown.setPosition(308.0f, 129.0f);
    // The selected text sits textOffset to the right and one unit down: 308 + 17 = 325 and 129 + 1
    // = 130.
    EXPECT_EQ(texts->texts.at(dropdown.getSelectedTextId()).x, 325);
    EXPECT_EQ(texts->texts.at(dropdown.getSelectedTextId()).y, 130);
    // The list box starts one unit right of the position and ten units below it.
    EXPECT_EQ(dropdown.getListBox().getPosition(), sf::Vector2f(309.0f, 139.0f));

    dropdown.addAll({"a", "b", "c", "d"});
    const sf::FloatRect button = dropdown.getDropdownButton().getbBox();
    const sf::Vector2f size = dropdown.getListBox().getSize();
    // The button box stores edges, so right minus left gives its width, and the list is 3 units
    // narrower than that.
    EXPECT_FLOAT_EQ(size.x, button.width - button.left - 3.0f);
    // The list is 4 option pitches tall plus 6 units.
    EXPECT_FLOAT_EQ(size.y, static_cast<float>(4 * pitch() + 6));

    // The first fill measures from the box's position; a later one from its outlined corner.
    const auto& first = dropdown.getOptionButtons();
    EXPECT_EQ(first[0]->getPosition(), sf::Vector2f(309.0f + 5.0f, 139.0f + 5.0f));
    // The third option sits two pitches below the first option.
    EXPECT_EQ(first[2]->getPosition(), sf::Vector2f(314.0f, 144.0f + 2.0f * static_cast<float>(pitch())));
    dropdown.addAll({"a", "b"});
    // After a refill the first option is at 309 + 4 = 313, one unit closer to the box than in the
    // first fill.
    EXPECT_EQ(dropdown.getOptionButtons()[0]->getPosition(), sf::Vector2f(313.0f, 143.0f));
    // The list height follows the new count of 2 options.
    EXPECT_FLOAT_EQ(dropdown.getListBox().getSize().y, static_cast<float>(2 * pitch() + 6));
}

TEST_F(DropdownTest, SelectionByIndexIgnoresIndicesOutsideTheOptions)
{
    Dropdown dropdown;
    dropdown.addAll({"Green", "Amber", "Inverted"});
    int calls = 0;
    dropdown.onChange = [&calls](std::string) { ++calls; };
    // The list is opened first so the test can show that bad indices leave it open and a valid
    // index closes it.
    open(dropdown);
    for (const int outside : {-1, 3, 100}) {
        // Indices of -1, 3 and 100 are all outside the three options; each is ignored without
        // calling onChange.
        dropdown.changeSelection(outside);
        EXPECT_EQ(dropdown.getSelectedIndex(), 0) << outside;
        EXPECT_TRUE(dropdown.getExtended()) << "an open list stays open: " << outside;
    }
    EXPECT_EQ(calls, 0);

    // A valid index updates the selection and the displayed text, closes the list and calls
    // onChange once.
    dropdown.changeSelection(2);
    EXPECT_EQ(dropdown.getSelectedItem(), "Inverted");
    EXPECT_EQ(shownText(dropdown), "Inverted");
    EXPECT_FALSE(dropdown.getExtended());
    EXPECT_EQ(calls, 1);
}

TEST_F(DropdownTest, SelectionByTextIgnoresAsciiCaseOnly)
{
    Dropdown dropdown;
    dropdown.addAll({"Green", "Amber", "Inverted", "1280x720"});
    std::vector<std::string> heard;
    dropdown.onChange = [&heard](std::string option) { heard.push_back(option); };

    // The match ignores ASCII case only. onChange receives the stored spelling, so "amber" reports
    // "Amber".
    EXPECT_TRUE(dropdown.changeSelectionTo("amber"));
    EXPECT_EQ(dropdown.getSelectedIndex(), 1);
    EXPECT_TRUE(dropdown.changeSelectionTo("1280X720"));
    EXPECT_EQ(dropdown.getSelectedIndex(), 3);
    EXPECT_FALSE(dropdown.changeSelectionTo("Purple"));
    // A trailing space makes the text fail to match, and a failed lookup keeps the current
    // selection.
    EXPECT_FALSE(dropdown.changeSelectionTo("amber "));
    EXPECT_EQ(dropdown.getSelectedIndex(), 3);
    EXPECT_EQ(heard, (std::vector<std::string>{"Amber", "1280x720"}));
}

TEST_F(DropdownTest, ClicksAreTestedInOrder)
{
    Dropdown dropdown;
    dropdown.setPosition(100.0f, 100.0f);
    dropdown.addAll({"One", "Two", "Three"});
    const sf::FloatRect button = dropdown.getDropdownButton().getbBox();

    // Disabled: nothing happens at all.
    dropdown.enabled = false;
    // When disabled, a click on the button is not used and does not open the list.
    EXPECT_FALSE(dropdown.isClicked(button.left, button.top));
    EXPECT_FALSE(dropdown.getExtended());
    dropdown.enabled = true;

    // Closed: only the button reacts.
    const sf::FloatRect optionBox = dropdown.getOptionButtons()[1]->getbBox();
    // A closed list's options still have boxes, but a click inside one is not used and changes
    // nothing.
    EXPECT_FALSE(dropdown.isClicked(optionBox.left + 1.0f, optionBox.top + 1.0f));
    EXPECT_EQ(dropdown.getSelectedIndex(), 0);

    // Two clicks on the button open and close the list.
    EXPECT_TRUE(dropdown.isClicked(button.left, button.top));
    EXPECT_TRUE(dropdown.getExtended());
    // The width and height fields are the right and bottom edges, so this second click lands on
    // the inclusive bottom-right corner and closes the list.
    EXPECT_TRUE(dropdown.isClicked(button.width, button.height));
    EXPECT_FALSE(dropdown.getExtended());

    // Open: an option is selected and the list closes.
    open(dropdown);
    EXPECT_TRUE(dropdown.isClicked(optionBox.left + 1.0f, optionBox.top + 1.0f));
    EXPECT_EQ(dropdown.getSelectedItem(), "Two");
    EXPECT_FALSE(dropdown.getExtended());

    // Open: the box's empty part and its outer edge are used and change nothing.
    open(dropdown);
    // getGlobalBounds reports a real extent, so right and bottom are computed here by adding the
    // extent to left and top.
    const sf::FloatRect box = dropdown.getListBox().getGlobalBounds();
    const float emptyX = box.left + box.width - 1.0f;
    const float emptyY = box.top + box.height - 1.0f;
    EXPECT_TRUE(dropdown.isClicked(emptyX, emptyY));
    // A click exactly on the box's right and bottom edge still counts as a click on the list.
    EXPECT_TRUE(dropdown.isClicked(box.left + box.width, box.top + box.height)) << "outer edge counts as inside";
    // isExtendedViewClicked also treats the box's top-left corner as inside.
    EXPECT_TRUE(dropdown.isExtendedViewClicked(box.left, box.top));
    EXPECT_EQ(dropdown.getSelectedItem(), "Two");
    EXPECT_TRUE(dropdown.getExtended());

    // Open: a click elsewhere is not used and leaves the list open for the owner to close.
    EXPECT_FALSE(dropdown.isClicked(box.left, box.top + box.height + 1.0f));
    EXPECT_TRUE(dropdown.getExtended());
    dropdown.close();
    EXPECT_FALSE(dropdown.getExtended());
}

TEST_F(DropdownTest, EmptyFillClearsTheSelectionSafely)
{
    Dropdown dropdown;
    dropdown.addAll({"Green", "Amber"});
    dropdown.changeSelection(1);
    int calls = 0;
    // onChange is set only after the earlier selection, so the count below covers just the empty
    // fill.
    dropdown.onChange = [&calls](std::string) { ++calls; };

    // An empty fill resets the index to -1 and restores the placeholder without calling onChange,
    // but it leaves the displayed text at the last option.
    dropdown.addAll({});
    EXPECT_EQ(dropdown.getSelectedIndex(), -1);
    EXPECT_EQ(dropdown.getSelectedItem(), "-*-");
    EXPECT_EQ(dropdown.getOptionsSize(), 0);
    EXPECT_EQ(shownText(dropdown), "Amber") << "the shown text stays";
    EXPECT_EQ(calls, 0);
}

TEST_F(DropdownTest, DestroyingRemovesEveryTextItMade)
{
    const std::size_t before = texts->texts.size();
    {
        Dropdown dropdown;
        dropdown.addAll({"a", "b", "c"});
        // The second fill has to release the texts of the first fill, or the count would not
        // return to its starting value.
        dropdown.addAll({"d"});
        EXPECT_GT(texts->texts.size(), before);
    }
    EXPECT_EQ(texts->texts.size(), before);
}

} // namespace
