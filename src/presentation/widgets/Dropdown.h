#pragma once

#include "presentation/widgets/Button.h"
#include "presentation/widgets/FocusableUI.h"

#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/RenderTarget.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

// An option list: a small textured button with the selected option's text beside it, which
// opens a list of text buttons over a black box. A click on an option selects it, shows it,
// tells the owner through `onChange` and closes the list.
//
// The owner keeps the dropdown, positions it (before filling it: the options are placed by
// addAll), fills it, routes clicks to it, closes it when a click lands elsewhere, and draws it
// after whatever the open list may cover. Coordinates are design units.
//
// The dropdown owns the text that shows the selection and removes it when destroyed. It is
// neither copyable nor movable: its button's press callback refers to the dropdown itself.
class Dropdown final : public FocusableUI {
public:
    Dropdown();
    ~Dropdown();
    Dropdown(const Dropdown&) = delete;
    Dropdown& operator=(const Dropdown&) = delete;

    // The button at (x, y), the selected text at (int(x + textOffset), int(y + 1)), the list box
    // at (x + 1, y + 10). The option buttons stay where addAll put them.
    void setPosition(float x, float y);
    // Another image for the button; set it before placing and filling the dropdown, as the
    // click box and the list box take the button's size.
    void setButtonTexture(sf::Texture& texture);
    // Replaces the options, rebuilds the option buttons under the list box, and selects option 0
    // (calling onChange when set). An empty list leaves nothing selected.
    void addAll(std::vector<std::string> items);
    // Selects option i, shows it, calls onChange and closes the list; an i outside the options
    // changes nothing.
    void changeSelection(int i);
    // Selects the first option equal to `text` ignoring ASCII case; false (and no change) when
    // none matches.
    bool changeSelectionTo(std::string text);

    // Handles a click; true when the dropdown used it. A click elsewhere leaves an open list
    // open: closing it is the owner's business.
    bool isClicked(float x, float y);
    // Whether the point lies on the list box, edges included.
    bool isExtendedViewClicked(float x, float y);

    bool getExtended() const;
    void close();

    // "-*-" while nothing is selected.
    std::string getSelectedItem() const;
    int getSelectedIndex() const;
    int getOptionsSize() const;

    void draw(sf::RenderTarget& target);
    // Dropdowns show no focus mark.
    void setHighlight(bool highlight) override;

    // Read-only views for owners and tests.
    int getSelectedTextId() const { return selectedTextId; }
    const sf::RectangleShape& getListBox() const { return listBox; }
    const Button& getDropdownButton() const { return dropdownButton; }
    const std::vector<std::shared_ptr<Button>>& getOptionButtons() const { return optionButtons; }

    // Horizontal distance from the button to the selected text.
    unsigned textOffset = 13;
    // Each option is drawn in the font named by its own text ("fonts/" + option + ".ttf").
    bool fontPreview = false;
    // While false the dropdown ignores clicks (it is drawn the same).
    bool enabled = true;
    // Called with the newly selected option.
    std::function<void(std::string)> onChange;

private:
    // Line pitch of the option list: the text font's line spacing at the default size
    // (truncated), plus 1.
    static int optionPitch();

    sf::RectangleShape listBox;
    int selectedTextId = -1;
    bool extended = false;
    int selectedIndex = -1;
    std::vector<std::string> options;
    std::vector<std::shared_ptr<Button>> optionButtons;
    Button dropdownButton;
};
