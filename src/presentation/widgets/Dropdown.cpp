/*
 * Implements the dropdown as a textured toggle button, a registry text showing the selection, and
 * text buttons that addAll builds over a black box. Clicks go through isClicked. The toggle's
 * callback flips `extended`. While the list is open, an option click goes to changeSelection,
 * which updates the index and text, calls onChange and closes the list.
 */
#include "presentation/widgets/Dropdown.h"

#include "platform/Folders.h"
#include "presentation/resources/FontManager.h"
#include "presentation/resources/TextureManager.h"
#include "presentation/text/TextManager.h"

#include <SFML/Graphics/Text.hpp>

#include <cstddef>

namespace {

// Lower-cases A to Z only; every other byte compares as it is.
std::string asciiLower(std::string text)
{
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return text;
}

} // namespace

Dropdown::Dropdown()
{
    listBox.setSize(sf::Vector2f(0.0f, 0.0f));
    listBox.setFillColor(sf::Color::Black);
    listBox.setOutlineThickness(1.0f);
    listBox.setOutlineColor(sf::Color(78, 78, 78, 255));

    TextManager* texts = TextManager::getInstance();
    // Shows "Test" until a selection is made.
    selectedTextId = texts->addText("Test", 0, 0, FontManager::getInstance()->defaultFontSize);
    texts->getText(selectedTextId).setFillColor(sf::Color::Green);

    dropdownButton.setTexture(*TextureManager::getInstance()->getTexture("crew_creator/dropdown.png"));
    // isClicked runs this callback itself when the button is hit, so the owner need not run it.
    dropdownButton.callback = [this]() { extended = !extended; };
}

Dropdown::~Dropdown()
{
    TextManager::removeTextIfAlive(selectedTextId);
}

int Dropdown::optionPitch()
{
    FontManager* fonts = FontManager::getInstance();
    const auto size = static_cast<unsigned int>(fonts->defaultFontSize);
    // For example, a line spacing of 11.6 truncates to 11, so options are 12 units apart.
    return static_cast<int>(fonts->font.getLineSpacing(size)) + 1;
}

void Dropdown::setPosition(float x, float y)
{
    dropdownButton.setPosition(x, y);
    TextManager::getInstance()->setTextPosition(selectedTextId, static_cast<int>(x + static_cast<float>(textOffset)),
                                                static_cast<int>(y + 1.0f));
    listBox.setPosition(x + 1.0f, y + 10.0f);
}

void Dropdown::setButtonTexture(sf::Texture& texture)
{
    dropdownButton.setTexture(texture);
}

void Dropdown::addAll(std::vector<std::string> items)
{
    // Clearing drops this dropdown's hold on the old option buttons.
    options = std::move(items);
    optionButtons.clear();

    const int pitch = optionPitch();
    // Taken as the box is now: once it has a size its outline moves the corner one unit up-left.
    const sf::FloatRect boxBounds = listBox.getGlobalBounds();
    for (std::size_t i = 0; i < options.size(); ++i) {
        auto button = std::make_shared<Button>();
        // Option i sits 5 units inside the box's corner and i pitches lower: at pitch 12, option 2
        // is 24 units below option 0.
        button->setPosition(boxBounds.left + 5.0f, boxBounds.top + 5.0f + static_cast<float>(i) * static_cast<float>(pitch));
        button->setFontColor(sf::Color::White);
        button->setBackground(sf::Color::Transparent);
        button->setText(options[i]);
        button->calcbBox();
        if (fontPreview) {
            // Loaded into a scratch font first: a file that does not load must not leave the
            // cached face empty (an invisible option), so that option keeps the text font.
            sf::Font preview;
            if (preview.loadFromFile(Qor::getAssetFolder() + "fonts/" + options[i] + ".ttf")) {
                // Only a font that loaded is copied into the cache entry named by the option; the
                // button points at that entry, so the cache must outlive the button.
                sf::Font& cached = FontManager::getInstance()->fontCache[options[i]];
                cached = preview;
                button->setFont(&cached);
            }
        }
        optionButtons.push_back(std::move(button));
    }

    const sf::FloatRect buttonBox = dropdownButton.getbBox();
    // bBox holds right in width, so the difference is the button's width; the list is 3 units
    // narrower.
    const float buttonWidth = buttonBox.width - buttonBox.left; // right minus left
    // Three options at pitch 12 give a height of 3 * 12 + 6 = 42 units.
    listBox.setSize(sf::Vector2f(buttonWidth - 3.0f, static_cast<float>(options.size()) * static_cast<float>(pitch) + 6.0f));

    if (options.empty()) {
        // Nothing left to point at: the selection is cleared so it can never read past the
        // options. The shown text stays and no one is told.
        selectedIndex = -1;
        return;
    }
    changeSelection(0);
}

void Dropdown::changeSelection(int i)
{
    // Out-of-range indices return before anything changes, so onChange never sees a missing option
    // and an open list stays open.
    if (i < 0 || i >= getOptionsSize()) {
        return;
    }
    selectedIndex = i;
    const std::string& option = options[static_cast<std::size_t>(i)];
    TextManager::getInstance()->getText(selectedTextId).setString(sf::String::fromUtf8(option.begin(), option.end()));
    if (onChange) {
        onChange(option);
    }
    extended = false;
}

bool Dropdown::changeSelectionTo(std::string text)
{
    // Both sides go through asciiLower, so "Arial" matches "ARIAL", but bytes outside A to Z must
    // match exactly.
    const std::string wanted = asciiLower(std::move(text));
    for (std::size_t i = 0; i < options.size(); ++i) {
        if (asciiLower(options[i]) == wanted) {
            changeSelection(static_cast<int>(i));
            return true;
        }
    }
    return false;
}

bool Dropdown::isClicked(float x, float y)
{
    if (!enabled) {
        return false;
    }
    // The toggle is tested first, so a click on it while the list is open closes the list instead
    // of reaching an option.
    if (dropdownButton.isClicked(x, y)) {
        if (dropdownButton.callback) {
            dropdownButton.callback();
        }
        return true;
    }
    // A closed list's buttons keep their boxes, so they must be skipped here.
    if (!extended) {
        return false;
    }
    for (std::size_t i = 0; i < optionButtons.size(); ++i) {
        if (optionButtons[i]->isClicked(x, y)) {
            changeSelection(static_cast<int>(i));
            return true;
        }
    }
    // A click on the open list's box but on no option is used up without effect.
    return isExtendedViewClicked(x, y);
}

bool Dropdown::isExtendedViewClicked(float x, float y)
{
    const sf::FloatRect bounds = listBox.getGlobalBounds();
    // Unlike Button's box, this rect holds width and height, so the right edge is left plus width.
    return bounds.left <= x && x <= bounds.left + bounds.width && bounds.top <= y && y <= bounds.top + bounds.height;
}

bool Dropdown::getExtended() const
{
    return extended;
}

void Dropdown::close()
{
    extended = false;
}

std::string Dropdown::getSelectedItem() const
{
    if (selectedIndex < 0 || selectedIndex >= getOptionsSize()) {
        return "-*-";
    }
    return options[static_cast<std::size_t>(selectedIndex)];
}

int Dropdown::getSelectedIndex() const
{
    return selectedIndex;
}

int Dropdown::getOptionsSize() const
{
    return static_cast<int>(options.size());
}

void Dropdown::draw(sf::RenderTarget& target)
{
    // The list is drawn first, so the button and the selected text stay on top of it.
    if (extended) {
        target.draw(listBox);
        for (const auto& button : optionButtons) {
            button->draw(target, nullptr);
        }
    }
    dropdownButton.draw(target, nullptr);
    TextManager::getInstance()->drawText(selectedTextId, target, nullptr, nullptr);
}

void Dropdown::setHighlight(bool /*highlight*/) {}
