// Button: the stored left/top/right/bottom box with inclusive edges, the text-mode box and line
// count, disabled buttons, the overlay passes, and text ownership across copies and moves.
#include "support/TextRegistryFixture.h"

#include "presentation/resources/TextureManager.h"
#include "presentation/widgets/Button.h"

#include <SFML/Graphics/RenderTexture.hpp>

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

using ButtonTest = TextRegistryTest;

// Gets the font's line spacing at size 7 and cuts it to a whole number through the int cast, so
// 13.6 becomes 13. Box heights are compared against whole multiples of this value.
float lineHeight()
{
    return static_cast<float>(static_cast<int>(FontManager::getInstance()->font.getLineSpacing(7)));
}

TEST_F(ButtonTest, NewButtonIsAnEmptyBlackEnabledTextButton)
{
    // Besides the flags and colours, the count check shows that constructing a button registers
    // exactly one text under the id it reports.
    Button button;
    EXPECT_FALSE(button.isTextured());
    EXPECT_TRUE(button.enabled);
    EXPECT_FALSE(static_cast<bool>(button.callback));
    EXPECT_FALSE(button.getHighlight());
    EXPECT_FALSE(button.getNotification());
    EXPECT_EQ(button.getText(), "");
    EXPECT_EQ(button.getFontColor(), sf::Color::Black);
    EXPECT_EQ(texts->texts.count(button.getTextId()), 1u);
}

TEST_F(ButtonTest, TextModeBoxIsMeasuredFromTheLabelAndCountsLines)
{
    // Each label is paired with the number of lines the box height must cover.
    struct Case {
        const char* label;
        int lines;
    };
    const std::vector<Case> cases = {
        {"Leave", 1},
        {"Leave\nnow", 2},
        {"\nLeave", 1}, // a leading newline adds no line
        {"Leave\n", 2}, // a trailing one does
        {"a\nb\nc", 3},
    };
    // The label is measured in scaled pixels and then divided by the scale, so the expected box is
    // in design units and must come out the same at scale 1 and at scale 2.
    for (const float scale : {1.0f, 2.0f}) {
        rescale(scale);
        for (const Case& c : cases) {
            Button button;
            button.setPosition(100.0f, 50.0f);
            button.setText(c.label);
            // This is the label's drawn width as the registry lays it out, taken back to design
            // units.
            const float labelWidth = texts->getText(button.getTextId()).getGlobalBounds().width / scale;
            const sf::FloatRect box = button.getbBox();
            EXPECT_FLOAT_EQ(box.left, 100.0f) << c.label;
            EXPECT_FLOAT_EQ(box.top, 50.0f) << c.label;
            // The width field holds the right edge, the left edge plus the label plus 7.5. For
            // example, a 40-unit label at left 100 gives 147.5.
            EXPECT_FLOAT_EQ(box.width, 100.0f + labelWidth + 7.5f) << "right edge, not width: " << c.label;
            // The height field holds the bottom edge. For example, two lines at a line height of
            // 13 give 50 + 26 = 76.
            EXPECT_FLOAT_EQ(box.height, 50.0f + lineHeight() * static_cast<float>(c.lines)) << "bottom edge: " << c.label;
            // Setting the text moves the box edges but leaves the stored position where
            // setPosition put it.
            EXPECT_EQ(button.getPosition(), sf::Vector2f(100.0f, 50.0f));
        }
    }
}

TEST_F(ButtonTest, EdgesCountAsInsideAndDisabledButtonsAreNeverClicked)
{
    Button button;
    button.setTexture(*TextureManager::getInstance()->getTexture("menu_popup/button_resume.png_UP"));
    button.setPosition(288.0f, 248.0f);
    const sf::FloatRect box = button.getbBox();
    const sf::Vector2u size = button.getSprite().getTexture()->getSize();
    // A zero texture size would collapse the box to a point and make the edge cases below
    // meaningless.
    ASSERT_GT(size.x, 0u) << "the button sheet is in the asset folder";
    // A textured button takes its right and bottom edges from the texture size added to its
    // position.
    EXPECT_EQ(box, sf::FloatRect(288.0f, 248.0f, 288.0f + static_cast<float>(size.x), 248.0f + static_cast<float>(size.y)));

    struct Case {
        const char* where;
        float x, y;
        bool inside;
    };
    // These are read from width and height because those fields hold the edges, not the extent.
    const float right = box.width;
    const float bottom = box.height;
    // Points exactly on an edge count as inside. Points one unit past the right or bottom edge, or
    // a tenth of a unit before the left or top edge, count as outside.
    const std::vector<Case> cases = {
        {"top-left corner", 288.0f, 248.0f, true},
        {"bottom-right corner", right, bottom, true},
        {"right edge", right, 250.0f, true},
        {"bottom edge", 300.0f, bottom, true},
        {"one unit right of it", right + 1.0f, 250.0f, false},
        {"one unit below it", 300.0f, bottom + 1.0f, false},
        {"just left of it", 287.9f, 250.0f, false},
        {"just above it", 300.0f, 247.9f, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(button.isHovered(c.x, c.y), c.inside) << c.where;
        EXPECT_EQ(button.isClicked(c.x, c.y), c.inside) << c.where;
    }

    // Clearing enabled changes only isClicked; isHovered keeps testing the box alone.
    button.enabled = false;
    for (const Case& c : cases) {
        EXPECT_EQ(button.isHovered(c.x, c.y), c.inside) << "hover has no enabled test: " << c.where;
        EXPECT_FALSE(button.isClicked(c.x, c.y)) << "disabled: " << c.where;
    }
}

TEST_F(ButtonTest, ClickRecomputesTheBoxButHoverDoesNot)
{
    Button button;
    button.setText("Go");
    button.setPosition(10.0f, 10.0f);
    // A label grown behind the button's back (through the registry) is only seen by a click.
    texts->getText(button.getTextId()).setString("Go a long way");
    const float oldRight = button.getbBox().width;
    // This x lies 5 units past the stale right edge but within the longer label.
    const float farX = oldRight + 5.0f;
    EXPECT_FALSE(button.isHovered(farX, 12.0f));
    // A click recomputes the box from the current label before it tests, so the same point that
    // hover missed now counts as a click.
    EXPECT_TRUE(button.isClicked(farX, 12.0f));
    // The recomputed box stays stored after the click.
    EXPECT_GT(button.getbBox().width, oldRight);
}

TEST_F(ButtonTest, CopiesAndAssignmentsNeverShareATextId)
{
    // std::vector moves elements on reallocation only when the move constructor cannot throw.
    // Copying drops the callback, so the vector loop below depends on this property.
    static_assert(std::is_nothrow_move_constructible_v<Button>);
    // This is the registry size before any button exists; the final check needs it to come back
    // unchanged.
    const std::size_t before = texts->texts.size();
    {
        Button original;
        original.setText("Deploy");
        original.setFontColor(sf::Color::Red);
        original.callback = [] {};
        original.enabled = false;

        // A copy registers a text of its own with the same string and keeps enabled. It also
        // starts with an empty callback and the default black colour.
        Button copy(original);
        EXPECT_NE(copy.getTextId(), original.getTextId());
        EXPECT_EQ(copy.getText(), "Deploy");
        EXPECT_FALSE(copy.enabled);
        EXPECT_FALSE(static_cast<bool>(copy.callback)) << "the callback starts empty in a copy";
        EXPECT_EQ(copy.getFontColor(), sf::Color::Black) << "the copy's text is made as a new one";

        Button assigned;
        const int assignedId = assigned.getTextId();
        // Copy assignment writes the string into the target's existing text id instead of
        // registering a new one.
        assigned = original;
        EXPECT_EQ(assigned.getTextId(), assignedId) << "assignment keeps its own text";
        EXPECT_EQ(assigned.getText(), "Deploy");
        assigned.setText("Changed");
        // Changing the assigned button leaves the original unchanged, which shows the two texts
        // are separate.
        EXPECT_EQ(original.getText(), "Deploy");

        Button& same = assigned; // through a reference: compilers warn on a literal self-assignment
        assigned = same;         // self-assignment keeps everything
        EXPECT_EQ(assigned.getText(), "Changed");

        std::vector<Button> buttons;
        for (int i = 0; i < 10; ++i) {
            // Ten emplace_backs force the vector to grow several times, so each earlier button is
            // moved at least once.
            buttons.emplace_back();
            buttons.back().setText(std::to_string(i));
            buttons.back().callback = [] {};
        }
        for (int i = 0; i < 10; ++i) {
            EXPECT_EQ(buttons[static_cast<std::size_t>(i)].getText(), std::to_string(i)) << "moves keep the text";
            EXPECT_TRUE(static_cast<bool>(buttons[static_cast<std::size_t>(i)].callback)) << "moves keep the callback";
        }

        Button moved(std::move(copy));
        // After a move, the source reports id -1, so its destructor has no text to remove.
        EXPECT_EQ(copy.getTextId(), -1) << "a moved-from button owns no text";
        EXPECT_EQ(moved.getText(), "Deploy");

        Button target;
        const int replacedId = target.getTextId();
        // Move assignment removes the target's earlier text from the registry and takes over the
        // source's text.
        target = std::move(moved);
        EXPECT_EQ(texts->texts.count(replacedId), 0u) << "the replaced text is removed";
        EXPECT_EQ(target.getText(), "Deploy");
    }
    // Every text created in the block is gone once its buttons are destroyed.
    EXPECT_EQ(texts->texts.size(), before) << "every text was removed exactly once";
}

TEST_F(ButtonTest, DestroyedAfterTheRegistryDoesNotBringItBack)
{
    auto* button = new Button();
    // The registry singleton is deleted while the button still exists.
    delete TextManager::instance;
    ASSERT_EQ(TextManager::instance, nullptr);
    // Destroying the button must not call getInstance in a way that creates a new registry.
    delete button;
    EXPECT_EQ(TextManager::instance, nullptr);
}

TEST_F(ButtonTest, SetFontIgnoresNullAndSetFontSizeKeepsTheBox)
{
    Button button;
    button.setText("Label");
    const sf::Font* before = texts->getText(button.getTextId()).getFont();
    // A null font is ignored and the text keeps its current font.
    button.setFont(nullptr);
    EXPECT_EQ(texts->getText(button.getTextId()).getFont(), before);

    const sf::FloatRect box = button.getbBox();
    button.setFontSize(20.0f);
    // setFontSize stores the unscaled size of 20, yet the stored box is left as it was.
    EXPECT_EQ(texts->getUnscaledTextSize(button.getTextId()), 20);
    EXPECT_EQ(button.getbBox(), box);
}

// The overlay passes of a textured button, seen in the pixels of one square.
class ButtonDrawing : public ButtonTest {
protected:
    // The fixture makes a solid grey 4x4 face, a dark red 4x4 highlight image and a 16x16 target
    // to draw into.
    void SetUp() override
    {
        ButtonTest::SetUp();
        sf::Image grey;
        grey.create(4, 4, sf::Color(100, 100, 100));
        ASSERT_TRUE(face.loadFromImage(grey));
        sf::Image glow;
        glow.create(4, 4, sf::Color(50, 0, 0));
        ASSERT_TRUE(glowFace.loadFromImage(glow));
        ASSERT_TRUE(target.create(16, 16));
    }

    sf::Color drawAndRead(Button& button, sf::Vector2u pixel)
    {
        // The target is cleared to black before every draw so the results of earlier draws do not
        // add up.
        target.clear(sf::Color::Black);
        button.draw(target, nullptr);
        // display must come before reading the texture, or the drawn content is not in the image.
        target.display();
        return target.getTexture().copyToImage().getPixel(pixel.x, pixel.y);
    }

    sf::Texture face;
    sf::Texture glowFace;
    sf::RenderTexture target;
};

TEST_F(ButtonDrawing, HighlightAndNotificationAddTheirPasses)
{
    Button button;
    button.setTexture(face);
    // At position (4, 4) the face covers pixels 4 to 7, so (5, 5) lies inside it.
    button.setPosition(4.0f, 4.0f);
    EXPECT_EQ(drawAndRead(button, {5, 5}), sf::Color(100, 100, 100));

    button.setHighlight(true);
    // Multiplied with itself: 100 * 100 / 255.
    EXPECT_EQ(drawAndRead(button, {5, 5}), sf::Color(39, 39, 39));

    button.setHighlightTexture(glowFace);
    // The highlight image is added, 2 units to the left of the face.
    EXPECT_EQ(drawAndRead(button, {5, 5}), sf::Color(150, 100, 100));
    // Pixel x = 2 is covered only by the glow, which spans 2 to 5, so over black it reads just the
    // glow colour.
    EXPECT_EQ(drawAndRead(button, {2, 5}), sf::Color(50, 0, 0));

    button.setHighlight(false);
    button.setNotification(true);
    // With the notification pass alone the pixel reads 200, twice the face's 100.
    EXPECT_EQ(drawAndRead(button, {5, 5}), sf::Color(200, 200, 200));
}

} // namespace
