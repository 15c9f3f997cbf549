// Text and number fields fed real text-entered events: placement and click box, name mode and
// its colour, pasting, word wrap against the text area, and the number field's limits.
#include "support/TextRegistryFixture.h"

#include "core/Colours.h"
#include "presentation/resources/TextureManager.h"
#include "presentation/widgets/NumberField.h"
#include "presentation/widgets/TextField.h"

#include <SFML/Window/Clipboard.hpp>

#include <gtest/gtest.h>

#include <string>
#include <type_traits>

namespace {

static_assert(!std::is_copy_constructible_v<TextField>, "a field owns its text");

sf::Event textEntered(sf::Uint32 code)
{
    // The event sets only the type and the unicode code; every other field stays zeroed.
    sf::Event event{};
    event.type = sf::Event::TextEntered;
    event.text.unicode = code;
    return event;
}

void type(TextField& field, const std::string& keys)
{
    for (const char key : keys) {
        // The cast through unsigned char turns bytes above 127 into codes 128 to 255 instead of
        // negative values.
        field.ProcessKeyEvents(textEntered(static_cast<unsigned char>(key)));
    }
}

class TextFieldTest : public TextRegistryTest {
protected:
    std::string shown(const TextField& field)
    {
        return texts->getText(field.getTextId()).getString().toAnsiString();
    }

    // The crew creator's biography field: wide and several lines high.
    static void useLargeArea(TextField& field)
    {
        // Passing true resets the sprite's texture rect to the new texture, and setPosition then
        // derives the text area from the larger background.
        field.background.setTexture(*TextureManager::getInstance()->getTexture("crew_creator/text_area_large.png"), true);
        field.setPosition(0.0f, 0.0f);
    }

    // Extent of the content as the wrap measures it: as drawn, in design units.
    static sf::Vector2f drawn(const TextField& field, const std::string& content)
    {
        TextManager* texts = TextManager::getInstance();
        // The measurement works on a copy of the registered text, so it uses the same font and
        // size without changing what is displayed.
        sf::Text text = texts->getText(field.getTextId());
        text.setString(content);
        const sf::FloatRect bounds = text.getLocalBounds();
        // Right and bottom extents include the bounds' offset and are divided by the scale to give
        // design units.
        return {(bounds.left + bounds.width) / texts->scale, (bounds.top + bounds.height) / texts->scale};
    }
};

TEST_F(TextFieldTest, PlacementSetsTheBoxAndTheTextArea)
{
    TextField field;
    const float spacing = static_cast<float>(static_cast<int>(FontManager::getInstance()->font.getLineSpacing(7)));
    // A new field's margin is the whole-number line spacing on both axes.
    EXPECT_EQ(field.margin, sf::Vector2f(spacing, spacing));
    field.setPosition(40.0f, 60.0f);
    const sf::FloatRect size = field.background.getGlobalBounds();
    ASSERT_GT(size.width, 0.0f) << "the field image is in the asset folder";

    EXPECT_EQ(field.getbBox(), sf::FloatRect(40.0f, 60.0f, 40.0f + size.width, 60.0f + size.height));
    // The text area starts 5 units right and 1 unit down from the position. It is smaller than the
    // field by that offset and the margin. For example, a 200-by-40 field with spacing 13 gives
    // 182 by 26.
    EXPECT_EQ(field.getTextArea(), sf::FloatRect(45.0f, 61.0f, size.width - 5.0f - spacing, size.height - 1.0f - spacing));
    EXPECT_EQ(texts->texts.at(field.getTextId()).x, 45);
    EXPECT_EQ(texts->texts.at(field.getTextId()).y, 61);

    int clicks = 0;
    field.clickCallback = [&clicks] { ++clicks; };
    // The bottom-right corner and the top-left corner are inside; one unit left of the field and
    // one unit past its right edge are outside, so exactly 2 clicks count.
    field.ProcessMouseEvents(40.0f + size.width, 60.0f + size.height);
    field.ProcessMouseEvents(40.0f, 60.0f);
    field.ProcessMouseEvents(39.0f, 60.0f);
    field.ProcessMouseEvents(41.0f + size.width, 61.0f);
    EXPECT_EQ(clicks, 2) << "edges are inside, one unit beyond is not";
}

TEST_F(TextFieldTest, NameModeTurnsASpaceIntoALineBreakAndColoursTheName)
{
    TextField field;
    field.nameField = true;
    type(field, "Ada Lovelace");
    // In name mode a typed space is stored as a line break.
    EXPECT_EQ(field.getString(), "Ada\nLovelace");
    EXPECT_EQ(shown(field), "Ada\nLovelace");
    const sf::Color expected = Qor::getColoredName("Ada Lovelace");
    // The colour is computed from the name with its space, and it is applied to the displayed text
    // as well.
    EXPECT_EQ(field.getColor(), expected);
    EXPECT_EQ(texts->getText(field.getTextId()).getFillColor(), expected);
}

TEST_F(TextFieldTest, OtherModesAndRefusedCodes)
{
    TextField plain;
    type(plain, "Ada Lovelace");
    // Carriage return, delete, a code above ASCII, tab and a KeyPressed event are all refused in
    // plain mode.
    plain.ProcessKeyEvents(textEntered(13));
    plain.ProcessKeyEvents(textEntered(127));
    plain.ProcessKeyEvents(textEntered(0xE9));
    plain.ProcessKeyEvents(textEntered(9));
    sf::Event key{};
    key.type = sf::Event::KeyPressed;
    key.key.code = sf::Keyboard::A;
    plain.ProcessKeyEvents(key);
    EXPECT_EQ(plain.getString(), "Ada Lovelace");

    TextField multi;
    multi.multiLine = true;
    // In multi-line mode a carriage return is stored as a newline.
    type(multi, "one\rtwo");
    EXPECT_EQ(multi.getString(), "one\ntwo");
    multi.ProcessKeyEvents(textEntered(8));
    multi.ProcessKeyEvents(textEntered(8));
    multi.ProcessKeyEvents(textEntered(8));
    multi.ProcessKeyEvents(textEntered(8));
    // Four backspaces remove "two" and the newline, leaving "one".
    EXPECT_EQ(multi.getString(), "one");
    EXPECT_EQ(shown(multi), "one");
}

TEST_F(TextFieldTest, PastingKeepsTheSpaceAndBreaksAfterIt)
{
    TextField field;
    field.nameField = true;
    sf::Clipboard::setString("Ada Lovelace\t\xE9");
    // The assert stops the test where no clipboard is available, instead of failing on the paste.
    ASSERT_EQ(sf::Clipboard::getString().toAnsiString().substr(0, 12), "Ada Lovelace") << "clipboard works";
    // Code 22 is the control character that Ctrl+V delivers as text.
    field.ProcessKeyEvents(textEntered(22));
    EXPECT_EQ(field.getString(), "Ada \nLovelace") << "tab and non-ASCII are skipped";
    // The colour is computed as if the break were a second space.
    EXPECT_EQ(field.getColor(), Qor::getColoredName("Ada  Lovelace"));
}

TEST_F(TextFieldTest, WordWrapKeepsTheContentInsideTheArea)
{
    TextField field;
    field.wrap = true;
    useLargeArea(field);
    const sf::FloatRect area = field.getTextArea();
    ASSERT_GT(area.width, 20.0f);

    // Type words until one character makes the line reach the width: the last space breaks.
    std::string typed;
    // Words keep being added while one more "ab " would still stay short of the width.
    while (drawn(field, typed + "ab ").x < area.width) {
        typed += "ab ";
        type(field, "ab ");
    }
    // Nothing has wrapped yet.
    ASSERT_EQ(field.getString(), typed);
    type(field, "abababababab");
    const std::string content = field.getString();
    const std::size_t lineBreak = content.find('\n');
    ASSERT_NE(lineBreak, std::string::npos) << content;
    // Everything before the break equals what was typed without its trailing space.
    EXPECT_EQ(content.substr(0, lineBreak + 1), typed.substr(0, typed.size() - 1) + "\n")
        << "the last space of the line became the break";
    EXPECT_LT(drawn(field, content.substr(0, lineBreak)).x, area.width);

    // Backspace never re-joins the lines.
    const std::size_t tail = content.size() - lineBreak - 1;
    // Each backspace removes one character of the second line; the newline is never removed.
    for (std::size_t i = 0; i < tail; ++i) {
        field.ProcessKeyEvents(textEntered(8));
    }
    EXPECT_EQ(field.getString().back(), '\n');
}

TEST_F(TextFieldTest, WordWrapBreaksALongWordAndStopsAtTheAreaHeight)
{
    TextField field;
    field.wrap = true;
    useLargeArea(field);
    const sf::FloatRect area = field.getTextArea();
    ASSERT_GT(area.height, 30.0f);

    // One endless word: broken before the character that reaches the width.
    for (int i = 0; i < 1000; ++i) {
        type(field, "m");
    }
    const std::string content = field.getString();
    ASSERT_NE(content.find('\n'), std::string::npos);
    EXPECT_LE(drawn(field, content).y, area.height) << "the area's height limits the length";
    // Characters that no longer fit are dropped, so fewer than 1000 are kept.
    EXPECT_LT(content.size(), 1000u);
    // Every line is filled up to the width, not one character to a line.
    std::size_t lineStart = 0;
    // Each complete line is checked: it must fit, and one more "m" must reach the width.
    for (std::size_t lineBreak = content.find('\n'); lineBreak != std::string::npos;
         lineStart = lineBreak + 1, lineBreak = content.find('\n', lineStart)) {
        const std::string line = content.substr(lineStart, lineBreak - lineStart);
        EXPECT_LT(drawn(field, line).x, area.width) << line;
        EXPECT_GE(drawn(field, line + "m").x, area.width) << line;
    }

    // A full field drops what no longer fits.
    const std::string full = field.getString();
    type(field, "mmmm");
    // Once the field is full, typing adds nothing.
    EXPECT_EQ(field.getString(), full);
}

TEST_F(TextFieldTest, AnEmptyWrappedFieldWithNoRoomStaysEmpty)
{
    // Not placed yet, so its text area is empty: a key that adds nothing must not make the wrap
    // take away a character that is not there.
    TextField field;
    field.wrap = true;
    ASSERT_EQ(field.getTextArea(), sf::FloatRect());
    // The codes are enter, backspace and enter, and after each one the field must still be empty.
    for (const sf::Uint32 code : {13u, 8u, 13u}) {
        field.ProcessKeyEvents(textEntered(code));
        EXPECT_EQ(field.getString(), "") << code;
        EXPECT_EQ(shown(field), "") << code;
    }
}

TEST_F(TextFieldTest, SetStringWrapsAndRecolours)
{
    TextField field;
    field.nameField = true;
    field.setString("Grace Hopper");
    // Without wrap set, setString does not wrap, but it does recolour in name mode.
    EXPECT_EQ(field.getString(), "Grace Hopper") << "no wrap without the flag";
    EXPECT_EQ(field.getColor(), Qor::getColoredName("Grace Hopper"));

    TextField wrapped;
    wrapped.wrap = true;
    useLargeArea(wrapped);
    wrapped.setString("word word word word word word word word word word word word word word");
    // With wrap set, setString breaks the long text to fit the area.
    EXPECT_NE(wrapped.getString().find('\n'), std::string::npos);

    // The constructor that takes a string sets the text and colours it as a name.
    const TextField named("Grace Hopper");
    EXPECT_EQ(named.getString(), "Grace Hopper");
    EXPECT_EQ(shown(named), "Grace Hopper");
    EXPECT_EQ(texts->getText(named.getTextId()).getFillColor(), Qor::getColoredName("Grace Hopper"));

    const sf::Color stored(1, 2, 3);
    wrapped.setColor(stored);
    EXPECT_EQ(wrapped.getColor(), stored);
    // setColor stores the colour without applying it to the displayed text.
    EXPECT_NE(texts->getText(wrapped.getTextId()).getFillColor(), stored) << "storing does not recolour";
}

TEST_F(TextFieldTest, NumberFieldTakesDigitsWithinItsLimits)
{
    NumberField attribute;
    // A number field uses a fixed 10-unit margin instead of the line spacing.
    EXPECT_EQ(attribute.margin, sf::Vector2f(10.0f, 10.0f));
    EXPECT_EQ(attribute.getNumber(), 0) << "an empty field reads as 0 instead of ending the game";
    attribute.maxValue = 10;
    attribute.maxDigits = 2;

    TextField& asField = attribute; // typing reaches the number rules through the base
    // The letter and the space are refused, and the second "1" is refused too because "11" would
    // go over the maximum of 10.
    type(asField, "1a 1");
    EXPECT_EQ(attribute.getString(), "1");
    EXPECT_EQ(shown(attribute), "1");
    type(asField, "0");
    EXPECT_EQ(attribute.getNumber(), 10);
    // "105" would exceed both maxValue and maxDigits, so the 5 is refused.
    type(asField, "5");
    EXPECT_EQ(attribute.getString(), "10");
    asField.ProcessKeyEvents(textEntered(8));
    asField.ProcessKeyEvents(textEntered(8));
    type(asField, "05");
    // Once the field is empty, "05" is accepted and keeps its leading zero, yet it reads as 5.
    EXPECT_EQ(attribute.getString(), "05");
    EXPECT_EQ(attribute.getNumber(), 5);

    attribute.setString("");
    EXPECT_EQ(attribute.getNumber(), 0);
}

TEST_F(TextFieldTest, FieldsRemoveTheirTexts)
{
    const std::size_t before = texts->texts.size();
    {
        TextField field;
        NumberField number;
        // Each field registers exactly one text, and each removes it when destroyed.
        EXPECT_EQ(texts->texts.size(), before + 2);
    }
    EXPECT_EQ(texts->texts.size(), before);
}

} // namespace
