/*
 * Runs the crew creator's editing screen. build creates every sprite, button, field, dropdown and
 * preview text once, and an editor object holds the character's state. showState and its helpers
 * push that state into the widgets, and readFields pulls typed values back before a template is
 * loaded or a save is written. updatePreview runs each step and refits the preview card's texts
 * only when they change. handleEvent gives mouse presses to dropdowns first, then to fields and
 * buttons, and gives events to the last clicked field. saveCharacter writes a draft and keeps the
 * written file so later saves replace it.
 */
#include "screens/crewcreator/CrewCreatorScreen.h"

#include "screens/crewcreator/FittedText.h"

#include "core/Colours.h"
#include "core/QorText.h"
#include "crew/CrewDetailsLayout.h"
#include "crewcreator/CharacterFileWriter.h"
#include "crewcreator/CreatorFileReader.h"
#include "crewcreator/NameLists.h"
#include "crewcreator/PngEncoding.h"
#include "presentation/popups/WindowScreenManager.h"
#include "crewcreator/TraitTables.h"
#include "platform/Folders.h"
#include "platform/LoggerManager.h"
#include "presentation/resources/FontManager.h"
#include "presentation/resources/TextureManager.h"
#include "presentation/resources/TexturePlacement.h"
#include "presentation/text/LuminanceOutline.h"
#include "presentation/text/TextManager.h"
#include "platform/SystemOpener.h"
#include "presentation/resources/AudioManager.h"
#include "core/TimerManager.h"
#include "presentation/widgets/PressImage.h"

#include <SFML/Graphics/RenderWindow.hpp>

#include <algorithm>

namespace {

// Shorthand for the TextManager singleton, used for every text id on this screen.
TextManager& texts()
{
    return *TextManager::getInstance();
}

// The sheets whose cuts this screen registers itself: up, down and highlight, as left, top,
// width, height.
struct SheetCuts {
    const char* sheet;
    sf::IntRect up, down, highlight;
};
// build cuts each sheet into three textures registered under the sheet name plus _UP, _DOWN and
// _HI. For example, the clear button's up image is the 25 x 16 area at (2, 0).
const SheetCuts kSheets[] = {
    {"crew_creator/button_random.png", {2, 0, 25, 22}, {2, 22, 25, 22}, {0, 44, 27, 24}},
    {"crew_creator/button_refresh.png", {2, 0, 25, 22}, {2, 22, 25, 22}, {0, 44, 25, 24}},
    {"crew_creator/button_open_folder.png", {2, 0, 25, 22}, {2, 22, 25, 22}, {2, 44, 27, 24}},
    {"crew_creator/button_clear.png", {2, 0, 25, 16}, {2, 16, 25, 16}, {0, 32, 27, 18}},
};

// Places of the four trait dropdowns, two to a row: slots 0 and 1 on y 225, slots 2 and 3 on y
// 245.
const sf::Vector2f kSlotPositions[] = {{62, 225}, {158, 225}, {62, 245}, {158, 245}};
// The preview card's trait columns; its rows are placed as on the details panels of the run screens.
const float kPreviewTraitColumns[] = {458, 515};
// Slot i uses column i % 2 and row i / 2, both for its place and for its fitted width.
const float kPreviewTraitWidths[] = {56, 57};

// Room kept free right of the name: the drawn text is a little larger than the size the field
// measures typing at.
constexpr float kNameRightMargin = 6.0f;

// Where the preview card's texts may go: inside the card (447, 90, 136 x 166), 11 units from its
// sides, each above the next one's place (the biography above the traits' upper row).
const sf::Vector2f kPreviewCard(447, 90);
// 11 in from the card's left and top (447 + 11 = 458, 90 + 11 = 101), and 114 wide so that it ends
// at 572, 11 short of the card's right edge at 583.
const sf::FloatRect kPreviewNameBox(458, 101, 114, 19);
// Directly under the name box (101 + 19 = 120); the biography reaches down to the upper trait row.
constexpr float kPreviewBiographyTop = 120;

} // namespace

// The catalogue covers the built-in and the custom picture folders. It is rescanned before build
// so the sprite counter and the first picture are known when the widgets are made.
CrewCreatorScreen::CrewCreatorScreen(CreatorCharacterPool& characterPool, std::uint32_t seed, bool amberText)
    : pool(characterPool),
      editor(loadNameLists(Qor::getAssetFolder() + "crew_creator/randomNames.json"),
             AppearanceCatalogue(Qor::getAssetFolder() + "general/character_related/characters/",
                                 Qor::getCharImagesFolder()),
             seed)
{
    editor.catalogue().rescan();
    build(amberText);
}

// Timers are cleared first so that no pending restore of a press image touches this screen's
// buttons afterwards. Then every text id the screen added is removed.
CrewCreatorScreen::~CrewCreatorScreen()
{
    // The press images' restores, the random buttons' among them, are this screen's timers.
    TimerManager::getInstance()->clearTimersOf(this);
    for (const int id : {socialLabel, physicalLabel, mentalLabel, totalLabel, totalText, speciesText, spriteCounterText,
                         previewNameText, previewBiographyText}) {
        TextManager::removeTextIfAlive(id);
    }
    for (const int id : previewTraitTexts) {
        TextManager::removeTextIfAlive(id);
    }
}

// Uses the sheet's _UP and _HI images; the matching _DOWN image is shown by the press images.
void CrewCreatorScreen::buildButton(Button& button, const std::string& sheet, float x, float y,
                                    std::function<void()> command)
{
    button.setTexture(texture(sheet + "_UP"));
    button.setHighlightTexture(texture(sheet + "_HI"));
    button.setPosition(x, y);
    button.callback = std::move(command);
}

// Gives the three hint tooltips the same look: a grey background, one size and the same offsets.
void CrewCreatorScreen::placeTooltip(Tooltip& tooltip, const std::string& text)
{
    tooltip.setBackground(sf::Color(128, 128, 128, 255));
    tooltip.setOffsetY(5);
    tooltip.setSize(105, 7.5f);
    tooltip.setTextOffset(5);
    tooltip.setText(text);
}

void CrewCreatorScreen::build(bool amberText)
{
    // The cuts are registered before any button is built, because texture() looks up these keys.
    for (const SheetCuts& cuts : kSheets) {
        TextureManager* registry = TextureManager::getInstance();
        registry->getTexture(std::string(cuts.sheet) + "_UP", cuts.sheet, cuts.up);
        registry->getTexture(std::string(cuts.sheet) + "_DOWN", cuts.sheet, cuts.down);
        registry->getTexture(std::string(cuts.sheet) + "_HI", cuts.sheet, cuts.highlight);
    }
    const auto place = [](sf::Sprite& sprite, const std::string& key, float x, float y) {
        sprite.setTexture(texture(key), true);
        sprite.setPosition(x, y);
    };
    place(backgroundSprite, "deploymanager/deploymanager_bg.png", 0, 0);
    place(editorPanel, "crew_creator/crew_creator_bg.png", 45, 25);
    place(previewCard, "general/character_infoscreen.png", kPreviewCard.x, kPreviewCard.y);
    place(previewPlatform, "general/character_related/character_baseplatform_normal_online.png", 489, 60);
    place(editorPlatform, "general/character_related/character_baseplatform_normal_online.png", 124, 104);
    place(randomPanel, "crew_creator/crew_creator_random_bg.png", 15, 42);
    place(savePanel, "general/small_panel_2.png", 99, 301);
    place(leavePanel, "general/small_panel.png", 15, 304);
    place(cursorSprite, "crew_creator/fontcursor.png", 0, 0);
    cursorSprite.setColor(sf::Color::Green);
    previewSprite.setPosition(502, 65);
    appearanceSprite.setPosition(138, 109);

    // The preview texts start empty, and updatePreview fills them. The trait texts get only their
    // column here; their row comes from updatePreview once the font is known.
    previewNameText = texts().addText("", 458, 103, -1);
    previewBiographyText = texts().addText("", 458, 121, -1);
    texts().getText(previewBiographyText)
        .setFillColor(amberText ? Qor::AMBER : sf::Color::Green);
    for (int i = 0; i < 4; ++i) {
        previewTraitTexts[i] = texts().addText("", static_cast<int>(kPreviewTraitColumns[i % 2]), 0, -1);
    }

    // Each random button runs its operation at once, while pressRandom shows the pressed image on
    // that button's own timer. A new name is pushed back into the field and the pronoun dropdown
    // before the preview refreshes.
    buildButton(randomNameButton, "crew_creator/button_random.png", 22, 58,
                [this] { pressRandom(randomNameButton, randomNameTimer, [this] {
                             editor.randomizeName(pool.characterNames());
                             nameField.setString(editor.state().name);
                             pronounDropdown->changeSelection(editor.state().pronounIndex);
                             updatePreview();
                         }); });
    buildButton(randomAppearanceButton, "crew_creator/button_random.png", 22, 94,
                [this] { pressRandom(randomAppearanceButton, randomAppearanceTimer, [this] {
                             editor.randomizeAppearance();
                             showPicture();
                         }); });
    buildButton(openFolderButton, "crew_creator/button_open_folder.png", 22, 118, [this] {
        pressWithRestore(openFolderButton, "crew_creator/button_open_folder.png", "button_click.wav",
                         [] { Qor::systemOpen(Qor::getCharImagesFolder()); });
    });
    placeTooltip(openFolderTooltip, "Press to open custom sprite folder");
    buildButton(clearButton, "crew_creator/button_clear.png", 350, 180, [this] {
        // The sound is chosen before clearing: a plain click when the biography is already empty,
        // and another sound when there is text to clear.
        const std::string sound = biographyField.getString().empty() ? "button_click.wav" : "character_interact_3.wav";
        pressWithRestore(clearButton, "crew_creator/button_clear.png", sound, [this] {
            biographyField.setString("");
            updatePreview();
        });
    });
    placeTooltip(clearTooltip, "Press to clear biography");
    buildButton(refreshButton, "crew_creator/button_refresh.png", 22, 140, [this] {
        pressWithRestore(refreshButton, "crew_creator/button_refresh.png", "button_click.wav", [this] {
            // After a rescan the counter is refreshed. The picture is reloaded only when the
            // current entry is a custom one (index at or past builtInCount) and the picture did
            // not come from a template, so a rescan never replaces a template picture or a
            // built-in one.
            editor.catalogue().rescan();
            texts().getText(spriteCounterText).setString(editor.catalogue().counterText());
            centreText(spriteCounterText, 145, 145);
            if (editor.catalogue().hasCurrent() &&
                static_cast<std::size_t>(editor.catalogue().index()) >= editor.catalogue().builtInCount() &&
                !editor.state().pictureFromTemplate) {
                loadPicture(editor.catalogue().pathOf(static_cast<std::size_t>(editor.catalogue().index())));
            }
        });
    });
    placeTooltip(refreshTooltip, "Press to refresh custom sprites");
    buildButton(randomAttributesButton, "crew_creator/button_random.png", 22, 172,
                [this] { pressRandom(randomAttributesButton, randomAttributesTimer, [this] {
                             editor.randomizeAttributes();
                             showAttributes();
                             updatePreview();
                         }); });
    buildButton(randomTraitsButton, "crew_creator/button_random.png", 22, 222,
                [this] { pressRandom(randomTraitsButton, randomTraitsTimer, [this] {
                             editor.randomizeTraits();
                             showSlots();
                         }); });

    // The name wraps and stops at the box's own height: its two lines hold a first and a last
    // name, and nothing typed runs out of the box. The margins leave the box's two lines to
    // the text (the usual margin of a line would leave room for only one).
    nameField.nameField = true;
    nameField.wrap = true;
    nameField.margin = {kNameRightMargin, 0};
    nameField.setPosition(58, 58);
    nameField.setString("Default\nName");
    // The last clicked field becomes the target of events in handleEvent.
    nameField.clickCallback = [this] { focusedField = &nameField; };

    // Each entry pairs a label place with a field place; each field sits to the right of its
    // label.
    const std::pair<NumberField*, std::pair<sf::Vector2i, sf::Vector2f>> attributeFields[] = {
        {&socialField, {{192, 175}, {223, 174}}},
        {&physicalField, {{119, 175}, {161, 174}}},
        {&mentalField, {{56, 175}, {89, 174}}},
    };
    socialLabel = texts().addText("SOCIAL", 192, 175, -1);
    physicalLabel = texts().addText("PHYSICAL", 119, 175, -1);
    mentalLabel = texts().addText("MENTAL", 56, 175, -1);
    for (const auto& [field, where] : attributeFields) {
        field->textInset = {4, 1};
        // The click box follows the drawn background.
        field->background.setTexture(texture("crew_creator/text_area_tiny.png"), true);
        field->setPosition(where.second.x, where.second.y);
        // Each field accepts up to two digits and at most 10; three fields at 5 give the starting
        // total of 15.
        field->setString("5");
        field->maxValue = 10;
        field->maxDigits = 2;
        // The pointer is copied so that the lambda does not hold the loop's binding.
        NumberField* self = field;
        field->clickCallback = [this, self] { focusedField = self; };
    }
    totalLabel = texts().addText("TOTAL", 56, 193, -1);
    totalText = texts().addText("15", 89, 193, -1);

    biographyField.multiLine = true;
    biographyField.wrap = true;
    biographyField.margin = {8, 9};
    biographyField.textInset = {4, 2};
    biographyField.background.setTexture(texture("crew_creator/text_area_large.png"), true);
    biographyField.setPosition(253, 67);
    biographyField.clickCallback = [this] { focusedField = &biographyField; };

    buildButton(spritePrevButton, "crewselection_screen/button_arrow_left.png", 70, 115, [this] {
        pressWithRestore(spritePrevButton, "crewselection_screen/button_arrow_left.png", "button_click.wav", [this] {
            editor.previousAppearance();
            showPicture();
        });
    });
    buildButton(spriteNextButton, "crewselection_screen/button_arrow_right.png", 186, 115, [this] {
        pressWithRestore(spriteNextButton, "crewselection_screen/button_arrow_right.png", "button_click.wav", [this] {
            editor.nextAppearance();
            showPicture();
        });
    });

    // Filled later by showSpecies.
    speciesText = texts().addText("", 133, 89, -1);
    // The counter starts as 0 / size. The first catalogue picture is loaded, if there is one,
    // before the sprite takes the texture.
    spriteCounterText = texts().addText("0 / " + std::to_string(editor.catalogue().size()), 0, 145, -1);
    centreText(spriteCounterText, 145, 145);
    if (editor.catalogue().hasCurrent()) {
        loadPicture(editor.catalogue().pathOf(0));
    }
    appearanceSprite.setTexture(spriteTexture, true);

    for (int slot = 0; slot < 4; ++slot) {
        traitSlots[slot] = std::make_unique<Dropdown>();
        traitSlots[slot]->setPosition(kSlotPositions[slot].x, kSlotPositions[slot].y);
        // Passes the 0-based slot as 1-based to the trait slots, then showSlots rebuilds any
        // option lists that changed. syncingSlots keeps the changes made by showSlots itself from
        // re-entering here.
        traitSlots[slot]->onChange = [this, slot](const std::string& picked) {
            if (syncingSlots) {
                return;
            }
            editor.state().slots.select(slot + 1, traitSlots[slot]->getSelectedIndex());
            (void)picked;
            showSlots();
        };
    }
    pronounDropdown = std::make_unique<Dropdown>();
    pronounDropdown->textOffset = 17;
    // The wide head: the longest pronoun set ends before its arrow.
    pronounDropdown->setButtonTexture(texture("crew_creator/dropdown_wide.png"));
    pronounDropdown->setPosition(118, 62);
    pronounDropdown->addAll(pronounChoices());
    // Fills all four slots from the editor state now that they exist.
    showSlots();

    buildButton(saveButton, "crew_creator/button_save.png", 109, 313, [this] {
        AudioManager::getInstance()->playSound("deploy_leave_2.wav");
        PressImage::show(saveButton, "crew_creator/button_save.png", sf::milliseconds(500), this);
        saveCharacter();
    });
    leaveButton.setTexture(texture("general/button_leave.png_Up"));
    leaveButton.setPosition(24, 312);
    leaveButton.callback = [this] {
        AudioManager::getInstance()->playSound("deploy_leave_1.wav");
        leaveButton.setTexture(texture("general/button_leave.png_Down"));
        // Leave only sets a flag; this screen does not switch the game state itself.
        leaveRequested = true;
    };
}

// The drawn width is divided by the text scale to return to screen units. For example, 40 drawn
// units at scale 2 give 20, so the text starts at 145 - 10 = 135.
void CrewCreatorScreen::centreText(int textId, float x, int y)
{
    const float width = texts().getText(textId).getLocalBounds().width / texts().scale.load();
    texts().setTextPosition(textId, static_cast<int>(x - width / 2), y);
}

// The timer slot belongs to the pressed button, so each random button keeps its own restore.
void CrewCreatorScreen::pressRandom(Button& button, unsigned short& timer, const std::function<void()>& operation)
{
    // The pressed image shows as long as the click sounds.
    const sf::Time duration = AudioManager::getInstance()->playSound("button_click.wav");
    PressImage::show(button, "crew_creator/button_random.png", duration, this, {PressImage::Restore::Always, &timer});
    operation();
}

// Plays the sound, shows the sheet's down image for 500 ms, then runs the operation.
void CrewCreatorScreen::pressWithRestore(Button& button, const std::string& sheet, const std::string& sound,
                                         const std::function<void()>& operation)
{
    AudioManager::getInstance()->playSound(sound);
    PressImage::show(button, sheet, sf::milliseconds(500), this);
    operation();
}

// Resets the leave image, lets the editor prepare with the current names and shows that state. It
// then opens the picker if a callback for it has been set.
void CrewCreatorScreen::enter()
{
    leaveButton.setTexture(texture("general/button_leave.png_Up"));
    editor.enter(pool.characterNames());
    showState();
    if (openPicker) {
        openPicker();
    }
}

// A new character has no file it may replace, so the next save writes a new one.
void CrewCreatorScreen::startNewCharacter()
{
    editor.loadNew(pool.characterNames());
    replaceableFile.clear();
    showState();
}

void CrewCreatorScreen::startFromTemplate(const TemplateCharacter& character, bool editMode,
                                          const std::string& characterFile)
{
    // The fields are read into the state before loadTemplate runs on it.
    readFields();
    editor.loadTemplate(character, editMode, pool.characterNames());
    // Only an edit may write over the file it came from.
    replaceableFile = editMode ? characterFile : std::string();
    showState();
    // The species line is then placed at y 101 rather than the 95 used by showState.
    showSpecies(101);
}

// A dropdown's options are rebuilt only when their count or first entry differs from the state,
// and a selection is changed only when it differs. syncingSlots stays set meanwhile so the
// onChange handlers ignore these changes.
void CrewCreatorScreen::showSlots()
{
    syncingSlots = true;
    const TraitSlots& slots = editor.state().slots;
    for (int slot = 1; slot <= 4; ++slot) {
        Dropdown& dropdown = *traitSlots[slot - 1];
        const std::vector<std::string>& options = slots.options(slot);
        if (dropdown.getOptionsSize() != static_cast<int>(options.size()) ||
            (!options.empty() && dropdown.getOptionButtons().front()->getText() != options.front())) {
            dropdown.addAll(options);
        }
        if (dropdown.getSelectedIndex() != slots.selectedIndex(slot)) {
            dropdown.changeSelection(slots.selectedIndex(slot));
        }
    }
    syncingSlots = false;
    updatePreview();
}

void CrewCreatorScreen::showSpecies(int y)
{
    texts().getText(speciesText).setString(editor.state().species);
    centreText(speciesText, 145, y);
}

// Reads the file as a picture and decodes it into spriteTexture. On a failed read or decode it
// logs and returns false, and the caller decides what the texture should hold.
bool CrewCreatorScreen::loadPicture(const std::string& path)
{
    const std::optional<std::string> bytes = readCreatorFile(path, Qor::FileKind::Picture);
    if (!bytes || !spriteTexture.loadFromMemory(bytes->data(), bytes->size())) {
        getStarlog() << "Could not load the character picture " << path << std::endl;
        return false;
    }
    return true;
}

// A template's own PNG takes precedence; a template with no picture bytes falls through to the
// catalogue entry. With neither, spriteTexture keeps what it held.
void CrewCreatorScreen::showPicture()
{
    const CreatorEditorState& state = editor.state();
    // A picture that does not load leaves no picture rather than the previous one under this
    // entry's species: a save then asks for an appearance instead of keeping the wrong picture.
    if (state.pictureFromTemplate && !state.templatePicturePng.empty()) {
        if (!spriteTexture.loadFromMemory(state.templatePicturePng.data(), state.templatePicturePng.size())) {
            getStarlog() << "Could not load the picture of " << CharacterFileWriter::storedText(state.name) << std::endl;
            spriteTexture = sf::Texture();
        }
    } else if (editor.catalogue().hasCurrent()) {
        const std::string path = editor.catalogue().pathOf(static_cast<std::size_t>(editor.catalogue().index()));
        if (!loadPicture(path)) {
            spriteTexture = sf::Texture();
        }
    }
    appearanceSprite.setTexture(spriteTexture, true);
    texts().getText(spriteCounterText).setString(editor.catalogue().counterText());
    centreText(spriteCounterText, 145, 145);
    updatePreview();
}

// showPicture and showSlots each end in updatePreview, which reads the fields set just before
// them.
void CrewCreatorScreen::showState()
{
    const CreatorEditorState& state = editor.state();
    nameField.setString(state.name);
    biographyField.setString(state.biography);
    showAttributes();
    pronounDropdown->changeSelection(state.pronounIndex);
    showSpecies(95);
    showPicture();
    showSlots();
}

void CrewCreatorScreen::showAttributes()
{
    const CreatorEditorState& state = editor.state();
    socialField.setString(state.social);
    physicalField.setString(state.physical);
    mentalField.setString(state.mental);
    texts().getText(totalText).setString(state.total);
}

// The trait slots are not read here, because their onChange handlers already write each choice
// into the state.
void CrewCreatorScreen::readFields()
{
    CreatorEditorState& state = editor.state();
    state.name = nameField.getString();
    state.biography = biographyField.getString();
    state.social = socialField.getString();
    state.physical = physicalField.getString();
    state.mental = mentalField.getString();
    state.pronounIndex = pronounDropdown->getSelectedIndex();
}

// previewShown caches the content last fitted into each preview text: index 0 is the name, 1 the
// biography and 2 to 5 the traits.
void CrewCreatorScreen::updatePreview()
{
    previewSprite.setTexture(spriteTexture, true);
    const std::string name = CharacterFileWriter::storedText(nameField.getString());
    sf::Text& previewName = texts().getText(previewNameText);
    previewName.setFillColor(nameField.getColor());
    Qor::setLuminanceOutline(previewName, nameField.getColor());
    // The card is narrower than the editor's fields: its texts are fitted to it, and only when
    // they change (this runs every step).
    const auto show = [](std::string& shown, int id, const std::string& content, const sf::FloatRect& box, bool wrap) {
        if (shown != content) {
            shown = content;
            showFitted(id, content, box, wrap);
        }
    };
    show(previewShown[0], previewNameText, name, kPreviewNameBox, false);
    // The trait rows follow the font in use, which the settings may change while this screen
    // lives: when they move, the biography and the traits are fitted again.
    const float nameY = CrewDetailsLayout::namePlace(kPreviewCard).y;
    const sf::Font& font = FontManager::getInstance()->font;
    const float scale = texts().scale.load();
    const std::array<float, 2> rows = {CrewDetailsLayout::traitRowTop(nameY, 0, font, scale),
                                       CrewDetailsLayout::traitRowTop(nameY, 1, font, scale)};
    if (rows != previewTraitRows) {
        previewTraitRows = rows;
        for (int slot = 0; slot < 4; ++slot) {
            texts().setTextPosition(previewTraitTexts[slot], static_cast<int>(kPreviewTraitColumns[slot % 2]),
                                    static_cast<int>(rows[slot / 2]));
        }
        // A single NUL replaces the cached biography and trait entries, so the following show
        // calls refit those texts at their new rows.
        std::fill(previewShown.begin() + 1, previewShown.end(), std::string(1, '\0'));
    }
    // The field's own line breaks only fit the field: the card wraps the text as it is stored.
    show(previewShown[1], previewBiographyText, CharacterFileWriter::storedText(biographyField.getString()),
         {kPreviewNameBox.left, kPreviewBiographyTop, kPreviewNameBox.width, rows[0] - kPreviewBiographyTop}, true);
    // Each row as deep as the lower one may reach above the card's frame.
    const float depth = CrewDetailsLayout::textBottom(nameY) - rows[1] + 1;
    for (int slot = 0; slot < 4; ++slot) {
        show(previewShown[2 + slot], previewTraitTexts[slot], traitSlots[slot]->getSelectedItem(),
             {kPreviewTraitColumns[slot % 2], rows[slot / 2] - 1, kPreviewTraitWidths[slot % 2], depth}, false);
    }
}

// Puts the cursor at the end of the focused field's text, in screen units. The counter rises every
// step: once it passes 20 while the cursor is shown, it resets to 0 and hides the cursor. The
// cursor shows again when the counter reaches 11, so each phase lasts about ten steps.
void CrewCreatorScreen::stepCursor()
{
    if (focusedField != nullptr) {
        const sf::Text& text = texts().getText(focusedField->getTextId());
        const sf::Vector2f end = text.findCharacterPos(text.getString().getSize());
        cursorSprite.setPosition(end / texts().scale.load());
        if (cursorVisible && cursorBlinkCounter > 20) {
            cursorBlinkCounter = 0;
            cursorVisible = false;
        } else if (cursorBlinkCounter > 10) {
            cursorVisible = true;
        }
    }
    ++cursorBlinkCounter;
}

// When the editor reports a species change, the species line and the slots refresh. updatePreview
// runs every step and relies on its cache to skip unchanged texts.
void CrewCreatorScreen::fixedStep()
{
    if (editor.applySpeciesRule()) {
        showSpecies(95);
        showSlots();
    }
    stepCursor();
    updatePreview();
}

// Only non-empty fields are summed, so a field being retyped counts as 0; for example, 7, empty
// and 3 show 10.
void CrewCreatorScreen::recomputeTotal()
{
    int total = 0;
    for (const NumberField* field : {&mentalField, &physicalField, &socialField}) {
        if (!field->getString().empty()) {
            total += field->getNumber();
        }
    }
    texts().getText(totalText).setString(std::to_string(total));
}

// Closes every open dropdown except the given one, and plays one sound if any was closed.
void CrewCreatorScreen::closeAllDropdowns(Dropdown* except)
{
    bool closed = false;
    for (Dropdown* dropdown : {traitSlots[0].get(), traitSlots[1].get(), traitSlots[2].get(), traitSlots[3].get(),
                               pronounDropdown.get()}) {
        if (dropdown != except && dropdown->getExtended()) {
            dropdown->close();
            closed = true;
        }
    }
    if (closed) {
        AudioManager::getInstance()->playSound("character_interact_3.wav");
    }
}

// A press on a dropdown closes the others and ends the input pass, so the fields and buttons under
// an open list do not react too. Otherwise open lists close, each field tests the press (focus
// moves through its click callback), and each clicked button with a callback runs. Any event, not
// only a key, then goes to the focused field, and a number field also refreshes the total.
StateScreen::EventOutcome CrewCreatorScreen::handleEvent(const sf::Event& event, sf::Vector2f cursor)
{
    if (event.type == sf::Event::MouseButtonPressed && event.mouseButton.button == sf::Mouse::Left) {
        for (Dropdown* dropdown : {traitSlots[0].get(), traitSlots[1].get(), traitSlots[2].get(),
                                   traitSlots[3].get(), pronounDropdown.get()}) {
            if (dropdown->isClicked(cursor.x, cursor.y)) {
                closeAllDropdowns(dropdown);
                return EventOutcome::EndInputPass;
            }
        }
        closeAllDropdowns(nullptr);
        for (TextField* field : {static_cast<TextField*>(&nameField), static_cast<TextField*>(&socialField),
                                 static_cast<TextField*>(&physicalField), static_cast<TextField*>(&mentalField),
                                 &biographyField}) {
            field->ProcessMouseEvents(cursor.x, cursor.y);
        }
        for (Button* button : {&leaveButton, &saveButton, &randomNameButton, &randomAppearanceButton, &clearButton,
                               &openFolderButton, &refreshButton, &randomAttributesButton, &randomTraitsButton,
                               &spritePrevButton, &spriteNextButton}) {
            if (button->isClicked(cursor.x, cursor.y) && button->callback) {
                button->callback();
            }
        }
    }
    if (event.type == sf::Event::MouseMoved) {
        const std::pair<Button*, Tooltip*> hints[] = {
            {&openFolderButton, &openFolderTooltip}, {&refreshButton, &refreshTooltip}, {&clearButton, &clearTooltip}};
        for (const auto& [button, tooltip] : hints) {
            const bool over = button->isHovered(cursor.x, cursor.y);
            tooltip->updatePosition(over ? cursor.x : -1, over ? cursor.y : -1);
        }
    }
    if (focusedField != nullptr) {
        focusedField->ProcessKeyEvents(event);
        if (focusedField == &mentalField || focusedField == &physicalField || focusedField == &socialField) {
            recomputeTotal();
        }
    }
    return EventOutcome::Continue;
}

// A template's PNG is used as stored. Otherwise the current texture is encoded to PNG through the
// temp folder, or the picture is left empty when there is no texture or encoding fails. The pool
// reloads whether or not the save worked. On success the written file becomes replaceableFile, so
// saving again replaces it.
bool CrewCreatorScreen::saveCharacter()
{
    readFields();
    const CreatorEditorState& state = editor.state();
    std::string picture = state.templatePicturePng;
    if (picture.empty() && spriteTexture.getSize().x > 0) {
        picture = encodePng(spriteTexture.copyToImage(), Qor::getTempFolder()).value_or(std::string());
    }
    // The colour follows the name as it is now, not as the last step saw it.
    const sf::Color colour = Qor::getColoredName(CharacterFileWriter::storedText(state.name));
    const CharacterSaveResult result =
        CharacterFileWriter::save(state.toDraft(colour, std::move(picture)), Qor::getModFolder(), replaceableFile);
    pool.reload();
    if (!result.saved) {
        getStarlog() << "Character not saved: " << result.error << std::endl;
        // The message panel is narrow: the reason goes on short lines.
        WindowScreenManager::getInstance()->setWindowScreen(Qor::getWrappedText(result.error, 180, -1, false), true);
        return false;
    }
    lastSaveFolder = result.folder;
    replaceableFile = result.filePath;
    WindowScreenManager::getInstance()->setWindowScreen("Saved", true);
    return true;
}

// Drawn back to front. The dropdowns come after the texts so open lists cover them. The trait
// slots go from 3 to 0, so the upper row's lists lie over the lower row's heads. The tooltips come
// last and stay on top.
void CrewCreatorScreen::draw(sf::RenderTarget& target)
{
    for (const sf::Sprite* sprite : {&backgroundSprite, &randomPanel, &editorPanel, &leavePanel, &savePanel}) {
        target.draw(*sprite);
    }
    for (Button* button : {&randomNameButton, &randomAppearanceButton, &clearButton, &openFolderButton, &refreshButton,
                           &randomAttributesButton, &randomTraitsButton, &spritePrevButton, &spriteNextButton}) {
        button->setHighlight(false);
        button->draw(target, nullptr);
    }
    target.draw(editorPlatform);
    target.draw(appearanceSprite);
    for (TextField* field : {static_cast<TextField*>(&nameField), static_cast<TextField*>(&socialField),
                             static_cast<TextField*>(&physicalField), static_cast<TextField*>(&mentalField),
                             &biographyField}) {
        field->draw(target);
    }
    saveButton.draw(target, nullptr);
    leaveButton.draw(target, nullptr);
    for (const sf::Sprite* sprite : {&previewCard, &previewPlatform, &previewSprite}) {
        target.draw(*sprite);
    }
    texts().drawTexts({speciesText, spriteCounterText, socialLabel, physicalLabel, mentalLabel, totalLabel, totalText,
                       previewNameText, previewBiographyText, previewTraitTexts[0], previewTraitTexts[1],
                       previewTraitTexts[2], previewTraitTexts[3]},
                      target, nullptr, nullptr);
    pronounDropdown->draw(target);
    for (int slot = 3; slot >= 0; --slot) {
        traitSlots[slot]->draw(target);
    }
    if (cursorVisible) {
        target.draw(cursorSprite);
    }
    for (Tooltip* tooltip : {&openFolderTooltip, &refreshTooltip, &clearTooltip}) {
        tooltip->draw(target);
    }
}

// The ids of the preview card's texts, in the order updatePreview fills them.
std::vector<int> CrewCreatorScreen::previewTextIds() const
{
    return {previewNameText, previewBiographyText, previewTraitTexts[0], previewTraitTexts[1], previewTraitTexts[2],
            previewTraitTexts[3]};
}

// The ids of the editor side's own texts, without the preview card's.
std::vector<int> CrewCreatorScreen::editorTextIds() const
{
    return {speciesText, spriteCounterText, socialLabel, physicalLabel, mentalLabel, totalLabel, totalText};
}
