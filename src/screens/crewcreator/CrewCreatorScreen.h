#pragma once

#include "crewcreator/CreatorCharacterPool.h"
#include "crewcreator/CreatorEditor.h"
#include "crewcreator/TemplateCharacter.h"
#include "presentation/widgets/Button.h"
#include "presentation/widgets/Dropdown.h"
#include "presentation/widgets/NumberField.h"
#include "presentation/widgets/TextField.h"
#include "presentation/widgets/Tooltip.h"
#include "screens/StateScreen.h"

#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// The crew creator: the editor where the player makes a character (name, picture, attributes,
// four trait slots, pronouns, biography) with random buttons for each, watches it on a preview
// card and saves it as a character file in the mod folder. The rules live in CreatorEditor; this
// screen shows them, routes the mouse and typing, and gives the press feedback.
//
// Main thread only.
class CrewCreatorScreen : public StateScreen {
public:
    // `amberText`: the biography on the preview card is amber (the "Amber" text mode) rather
    // than green; chosen once, here.
    CrewCreatorScreen(CreatorCharacterPool& pool, std::uint32_t seed, bool amberText);
    ~CrewCreatorScreen() override;

    // Entering the screen: a fresh random character, then `openPicker` (when set).
    void enter() override;
    // The species of a new picture, the text cursor's blink, the preview card.
    void fixedStep() override;
    EventOutcome handleEvent(const sf::Event& event, sf::Vector2f cursor) override;
    void draw(sf::RenderTarget& target) override;
    bool allowsPauseMenu() const override { return false; }

    // Starting points chosen in the character picker: a new random character, or a copy or an
    // edit of a character given by its file content and the file it was read from.
    void startNewCharacter();
    void startFromTemplate(const TemplateCharacter& character, bool editMode, const std::string& characterFile);

    // The save command: writes the character, reloads the pool, and opens a popup that says
    // "Saved" or why nothing was written. Answers whether the file was written.
    bool saveCharacter();

    // Set by the leave button; the app clears it and returns to the title menu.
    bool leaveRequested = false;
    // Opens the character picker over the editor on every entry.
    std::function<void()> openPicker;

    const CreatorEditor& getEditor() const { return editor; }
    // Trait slot 1..4 as shown.
    const Dropdown& getTraitSlot(int slot) const { return *traitSlots[static_cast<std::size_t>(slot - 1)]; }
    const Dropdown& getPronounDropdown() const { return *pronounDropdown; }
    // The registry texts of the preview card (name, biography, trait slots 1 to 4) and of the
    // editor (species, counter, the attribute labels, total), for a look at where they stand.
    std::vector<int> previewTextIds() const;
    std::vector<int> editorTextIds() const;
    const TextField& getNameField() const { return nameField; }
    const TextField& getBiographyField() const { return biographyField; }
    const sf::Sprite& getPreviewCard() const { return previewCard; }
    // The folder of the character file written last.
    const std::string& getLastSaveFolder() const { return lastSaveFolder; }

    Button leaveButton, saveButton, openFolderButton, refreshButton, clearButton;
    Button randomNameButton, randomAppearanceButton, randomAttributesButton, randomTraitsButton;
    Button spritePrevButton, spriteNextButton;
    // The blinking text cursor at the end of the focused field.
    bool cursorVisible = false;
    int cursorBlinkCounter = 0;

private:
    void build(bool amberText);
    void buildButton(Button& button, const std::string& sheet, float x, float y, std::function<void()> command);
    void placeTooltip(Tooltip& tooltip, const std::string& text);
    // Shows the editor state in the widgets, and reads the typed texts back.
    void showState();
    void readFields();
    void showSlots();
    void showAttributes();
    void showPicture();
    // Loads a picture file into the working picture; false (logged, picture unchanged) when it
    // cannot be read or is no image.
    bool loadPicture(const std::string& path);
    void showSpecies(int y);
    void updatePreview();
    void stepCursor();
    void recomputeTotal();
    void closeAllDropdowns(Dropdown* except);
    void pressRandom(Button& button, unsigned short& timer, const std::function<void()>& operation);
    void pressWithRestore(Button& button, const std::string& sheet, const std::string& sound,
                          const std::function<void()>& operation);
    // Centres a text on x at y, in design units.
    void centreText(int textId, float x, int y);

    CreatorCharacterPool& pool;
    CreatorEditor editor;
    std::string lastSaveFolder;
    // The one existing file a save may replace (the edited character's, or the last one written).
    std::string replaceableFile;
    bool syncingSlots = false;

    sf::Sprite backgroundSprite, editorPanel, randomPanel, leavePanel, savePanel;
    sf::Sprite editorPlatform, appearanceSprite, previewCard, previewPlatform, previewSprite, cursorSprite;
    sf::Texture spriteTexture;
    unsigned short randomNameTimer = 0, randomAppearanceTimer = 0, randomAttributesTimer = 0, randomTraitsTimer = 0;
    Tooltip openFolderTooltip, refreshTooltip, clearTooltip;
    TextField nameField{"Default\nName"};
    NumberField socialField, physicalField, mentalField;
    TextField biographyField;
    TextField* focusedField = nullptr;
    std::array<std::unique_ptr<Dropdown>, 4> traitSlots;
    std::unique_ptr<Dropdown> pronounDropdown;
    int socialLabel = -1, physicalLabel = -1, mentalLabel = -1, totalLabel = -1, totalText = -1;
    int speciesText = -1, spriteCounterText = -1, previewNameText = -1, previewBiographyText = -1;
    std::array<int, 4> previewTraitTexts{-1, -1, -1, -1};
    // What the preview card's name, biography and four trait texts were last fitted for.
    std::array<std::string, 6> previewShown;
    // Where the preview card's two trait rows were last placed.
    std::array<float, 2> previewTraitRows{};
};
