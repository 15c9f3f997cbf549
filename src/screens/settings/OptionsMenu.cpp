/*
 * Builds the settings screen once over the SettingsStore and keeps its widgets in line with what
 * the store holds. The constructor places the images, loads the chosen font with a fallback to the
 * default face (noting in fontInUse which entry is really in use), then builds labels, controls,
 * dropdowns and the tooltip. The dropdown callbacks pass choices back to the store, which saves
 * them. resetButtons refreshes toggles, knobs and the focus list from the settings. The labels
 * live in TextManager under the ids held here and are removed by the destructor. The knobs' places
 * come from SliderMath fractions, and their anchors are set again on every draw.
 */
#include "screens/settings/OptionsMenu.h"

#include "platform/LoggerManager.h"
#include "core/Version.h"
#include "platform/DirectoryListing.h"
#include "platform/Folders.h"
#include "presentation/resources/AudioManager.h"
#include "presentation/resources/FontManager.h"
#include "presentation/resources/TexturePlacement.h"
#include "settings/AudioVolumeControl.h"
#include "settings/FontEntries.h"
#include "screens/settings/SliderMath.h"
#include "presentation/text/TextManager.h"
#include "presentation/views/SharedViews.h"

#include <SFML/Graphics/Font.hpp>

#include <algorithm>

namespace {

constexpr const char* kToggleOn = "options_screen/toggle_on.png";
constexpr const char* kToggleOff = "options_screen/toggle_off.png";
constexpr const char* kLeaveUp = "general/button_leave.png_Up";
constexpr const char* kDefaultFontFile = "fonts/monofur.ttf";
constexpr const char* kDefaultFontEntry = "monofur";

void placeButton(Button& button, const std::string& key, float x, float y)
{
    button.setTexture(texture(key));
    button.setPosition(x, y);
}

void showToggle(Button& toggle, bool on)
{
    toggle.setTexture(texture(on ? kToggleOn : kToggleOff));
}

int makeLabel(const std::string& text, int x, int y, sf::Color color)
{
    TextManager* texts = TextManager::getInstance();
    // The returned id is stored in a label field, and every label field stays -1 until buildLabels
    // runs.
    const int id = texts->addText(text, x, y, -1.0f);
    texts->getText(id).setFillColor(color);
    return id;
}

// Loads a face into `target` only when the file loads, so a bad file never blanks the texts
// that already use `target`.
bool loadFontInPlace(sf::Font& target, const std::string& path)
{
    sf::Font candidate;
    if (!candidate.loadFromFile(path)) {
        return false;
    }
    target = candidate;
    return true;
}

// A knob stands at its value's x on the track (placed there by the refresh, or by a press or
// drag). Its own anchor slides across it with that place, from its left edge at the track's start
// to its right edge at the track's end, so the whole knob stays on the track at both ends.
void anchorKnobOnTrack(sf::Sprite& knob, const Button& track)
{
    const sf::FloatRect box = track.getbBox(); // left, top, right, bottom
    // The length is right minus left, because this rect holds the right edge in its width field.
    const float length = box.width - box.left;
    // For a track from 320 to 420 with an 8-pixel knob: a knob at x 370 gives fraction 0.5 and
    // origin 4, so it is centred. At 320 the origin is 0, leaving the left edge on the start; at
    // 420 it is 8, leaving the right edge on the end. A zero-length track gives fraction 0, and
    // the clamp keeps a knob placed off the track from getting an origin outside its own width.
    const float fraction = length > 0.0f ? (knob.getPosition().x - box.left) / length : 0.0f;
    knob.setOrigin(std::clamp(fraction, 0.0f, 1.0f) * knob.getLocalBounds().width, 0.0f);
}

} // namespace

// Null until the first getInstance call, and null again once that object is destroyed.
OptionsMenu* OptionsMenu::instance = nullptr;

OptionsMenu* OptionsMenu::getInstance()
{
    if (instance == nullptr) {
        instance = new OptionsMenu();
        // The first instance also becomes the active store, so code that reads
        // SettingsStore::getActive() finds it.
        SettingsStore::setActive(instance);
    }
    return instance;
}

// The default constructor hands the real video modes, volumes and settings path to the constructor
// that tests use.
OptionsMenu::OptionsMenu()
    : OptionsMenu(std::make_unique<SfmlVideoModeSource>(), std::make_unique<AudioVolumeControl>(),
                  Qor::getUserFolder() + "options.json")
{
}

OptionsMenu::OptionsMenu(std::unique_ptr<VideoModeSource> modes, std::unique_ptr<VolumeControl> volumes,
                         std::string settingsPath)
    : SettingsStore(std::move(modes), std::move(volumes), std::move(settingsPath)),
      fontDropdown(),
      resolutionDropdown(),
      textModeDropdown(),
      drawableSize(SharedViews::getInstance().drawableSize),
      mainView(SharedViews::getInstance().mainView),
      textView(SharedViews::getInstance().textView),
      scrollView(SharedViews::getInstance().scrollView)
{
    // The player is set before the screen is built; a test can replace it after construction.
    soundPlayer = [](const std::string& name) { AudioManager::getInstance()->playSound(name); };
    placeImages();
    // The fonts must load before buildScreen, because buildFontDropdown selects the entry named by
    // fontInUse.
    loadFonts();
    buildScreen();
}

OptionsMenu::~OptionsMenu()
{
    for (int id : {consoleLabel, fullscreenLabel, musicLabel, soundLabel, fontLabel, resolutionLabel, textSpeedLabel,
                   foodCheatLabel, planetCheatLabel, missionPrintLabel, missionTextLabel, spriteCursorLabel,
                   logFolderLabel, currentLogLabel, userFolderLabel, versionLabel}) {
        TextManager::removeTextIfAlive(id);
    }
    // Each registration is cleared only when it points at this object, so destroying another
    // instance leaves the live one registered.
    if (getActive() == this) {
        setActive(nullptr);
    }
    if (instance == this) {
        instance = nullptr;
    }
}

void OptionsMenu::placeImages()
{
    place(backgroundImage, "title_screen/title_bg2.png", 0, 0);
    place(titleImage, "title_screen/farwatch_title.png", 238, 42);
    place(subtitleImage, "title_screen/emberfall_title.png", 243, 76);
    place(optionsPanel, "options_screen/options_panel.png", 88, 102);
    place(cheatsPanel, "options_screen/cheats_panel.png", 228, 248);
    place(smallPanel, "general/small_panel.png", 15, 304);
    placeButton(leaveButton, kLeaveUp, 24, 312);
    // Loaded now so that the first refresh finds them ready.
    texture(kToggleOff);
    texture(kToggleOn);
}

void OptionsMenu::loadFonts()
{
    FontManager* fonts = FontManager::getInstance();
    const std::string fontFolder = Qor::getAssetFolder();
    // fontInUse starts as the stored name and becomes the default entry only when the chosen file
    // fails to load.
    fontInUse = fontName;
    if (!loadFontInPlace(fonts->font, fontFolder + "fonts/" + fontName + ".ttf")) {
        getStarlog() << "using default font" << std::endl;
        loadFontInPlace(fonts->font, fontFolder + kDefaultFontFile);
        fontInUse = kDefaultFontEntry;
    }
    // The credits font has its own file and the same fallback, but no dropdown entry to track.
    if (!loadFontInPlace(fonts->creditsFont, fontFolder + "fonts/gtfo.ttf")) {
        getStarlog() << "using default font for credits" << std::endl;
        loadFontInPlace(fonts->creditsFont, fontFolder + kDefaultFontFile);
    }
}

void OptionsMenu::buildScreen()
{
    buildLabels();
    buildControls();
    buildFontDropdown();
    buildTooltip();
    buildResolutionDropdown();
    buildTextModeDropdown();
    // resetButtons runs after every dropdown exists, because populateFocusedUI stores their
    // pointers and they are null before this point.
    resetButtons();
    // Its callback is already installed, so this writes the settings once per start, with the
    // values as loaded and checked.
    resolutionDropdown->changeSelection(resolutionIndex);
}

void OptionsMenu::buildLabels()
{
    const sf::Color green = sf::Color::Green;
    // The positions are in design units of the 640 x 360 screen. Every label is green except the
    // version, which is white.
    consoleLabel = makeLabel("Console Visibility", 406, 210, green);
    fullscreenLabel = makeLabel("Fullscreen", 106, 130, green);
    musicLabel = makeLabel("Music Volume", 256, 186, green);
    soundLabel = makeLabel("Sound Volume", 256, 202, green);
    fontLabel = makeLabel("Font", 256, 130, green);
    resolutionLabel = makeLabel("Resolution", 106, 146, green);
    textSpeedLabel = makeLabel("Text Speed", 256, 162, green);
    foodCheatLabel = makeLabel("Only eat when moving", 256, 271, green);
    planetCheatLabel = makeLabel("Always show planets", 256, 287, green);
    missionPrintLabel = makeLabel("Log Mission Text", 406, 130, green);
    missionTextLabel = makeLabel("Mission Text", 256, 146, green);
    spriteCursorLabel = makeLabel("Sprite Cursor", 106, 170, green);
    logFolderLabel = makeLabel("Open Log Folder", 406, 170, green);
    currentLogLabel = makeLabel("Open Current Log", 406, 154, green);
    userFolderLabel = makeLabel("Open User Folder", 406, 186, green);
    versionLabel = makeLabel(Qor::engineVersion, 106, 194, sf::Color::White);
}

void OptionsMenu::buildControls()
{
    // Every toggle starts with the off image; resetButtons then shows each toggle's real setting.
    placeButton(fullscreenToggle, kToggleOff, 222, 130);
    placeButton(spriteCursorToggle, kToggleOff, 222, 170);
    placeButton(foodCheatToggle, kToggleOff, 372, 271);
    placeButton(planetCheatToggle, kToggleOff, 372, 287);
    placeButton(missionPrintToggle, kToggleOff, 522, 130);
    placeButton(consoleToggle, kToggleOff, 522, 210);
    placeButton(currentLogButton, "options_screen/file_button.png", 522, 154);
    placeButton(logFolderButton, "options_screen/folder_button.png", 522, 170);
    placeButton(userFolderButton, "options_screen/folder_button.png", 522, 186);

    placeButton(textSpeedSlider, "options_screen/textspeedslider_bg.png", 320, 164);
    placeButton(musicSlider, "options_screen/soundslider_bg.png", 320, 188);
    placeButton(soundSlider, "options_screen/soundslider_bg.png", 320, 204);
    // The knobs start at x 0 with only their y set; placeKnobs moves them to their values.
    place(textSpeedKnob, "options_screen/slider_point.png", 0, 162);
    place(musicKnob, "options_screen/slider_point.png", 0, 186);
    place(soundKnob, "options_screen/slider_point.png", 0, 202);
    placeKnobs();
}

void OptionsMenu::buildFontDropdown()
{
    fontDropdown = std::make_unique<Dropdown>();
    fontDropdown->textOffset = 17;
    fontDropdown->fontPreview = true;
    fontDropdown->setPosition(308, 129);
    const std::vector<std::string> entries =
        FontEntries::entriesFor(Qor::getFontFiles(Qor::getAssetFolder() + "fonts/"));
    fontDropdown->addAll(entries);
    // The loop selects the entry matching fontInUse; with no match the selection is left
    // unchanged, and with duplicate entries the last match wins.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i] == fontInUse) {
            fontDropdown->changeSelection(static_cast<int>(i));
        }
    }
    // The callback is installed after the start-up selection, so building the dropdown does not
    // reload the font or save the settings.
    fontDropdown->onChange = [this](std::string entry) { onFontChosen(entry); };
    // The dropdown starts locked or unlocked as the store's font choice says.
    fontDropdown->enabled = isFontChoiceEnabled();
}

void OptionsMenu::setFontChoiceEnabled(bool enabled)
{
    SettingsStore::setFontChoiceEnabled(enabled);
    // The dropdown is null until buildFontDropdown runs, so before then only the store's flag
    // changes.
    if (fontDropdown) {
        fontDropdown->enabled = enabled;
    }
}

void OptionsMenu::buildTooltip()
{
    const float defaultSize = FontManager::getInstance()->defaultFontSize;
    fontTooltip.setBackground(sf::Color(128, 128, 128, 255));
    fontTooltip.setOffsetY(5);
    // The tooltip's height follows the default font size.
    fontTooltip.setSize(105, defaultSize);
    fontTooltip.setTextOffset(5);
    fontTooltip.setText("Please complete current mission\nor return to the menu before\nchanging font");
}

void OptionsMenu::buildResolutionDropdown()
{
    resolutionDropdown = std::make_unique<Dropdown>();
    resolutionDropdown->textOffset = 17;
    resolutionDropdown->setPosition(158, 145);
    resolutionDropdown->addAll(resolutions);
    resolutionDropdown->onChange = [this](std::string) { onResolutionChosen(); };
}

void OptionsMenu::buildTextModeDropdown()
{
    textModeDropdown = std::make_unique<Dropdown>();
    textModeDropdown->textOffset = 17;
    textModeDropdown->setPosition(308, 145);
    textModeDropdown->addAll({"Green", "Amber", "Inverted"});
    // A mode outside the list leaves "Green" shown, which is how such a mode looks.
    textModeDropdown->changeSelection(textMode);
    // This is set so that text colours are applied after start-up; the callback is installed
    // afterwards, so the start-up selection does not call chooseTextMode.
    textColorsChanged = true;
    textModeDropdown->onChange = [this](std::string) { onTextModeChosen(); };
}

void OptionsMenu::onFontChosen(const std::string& entry)
{
    fontName = entry;
    // A file that does not load keeps the current face (the name is still saved; the next start
    // falls back to the default font).
    if (!loadFontInPlace(FontManager::getInstance()->font, Qor::getAssetFolder() + "fonts/" + entry + ".ttf")) {
        getStarlog() << "using default font" << std::endl;
    }
    // The settings are saved whether or not the face loaded, so the chosen name persists either
    // way.
    saveSettings();
}

void OptionsMenu::onResolutionChosen()
{
    // The store receives the dropdown's index and resolves the resolution itself.
    chooseResolution(resolutionDropdown->getSelectedIndex());
}

void OptionsMenu::onTextModeChosen()
{
    chooseTextMode(textModeDropdown->getSelectedIndex());
}

void OptionsMenu::toggleFullscreen()
{
    // Only the flag flips and is saved here; the window keeps its mode until someone rebuilds it.
    fullscreen = !fullscreen;
    saveSettings();
    resetButtons();
}

void OptionsMenu::toggleConsoleVisablity()
{
    consoleVisibility = !consoleVisibility;
    setConsoleVisablity();
    saveSettings();
    resetButtons();
}

void OptionsMenu::placeKnobs()
{
    // Each knob keeps its y; only its x moves to the value's place, and its anchor is set from
    // that new place.
    const auto place = [](sf::Sprite& knob, const Button& track, float fraction) {
        const sf::FloatRect box = track.getbBox(); // left, top, right, bottom
        knob.setPosition(SliderMath::knobX(fraction, box.left, box.width), knob.getPosition().y);
        anchorKnobOnTrack(knob, track);
    };
    // The volumes are read live from the volume control, while the text speed comes from the
    // stored words per second.
    place(soundKnob, soundSlider, SliderMath::volumeKnobFraction(volumeControl().getSoundFXVolume()));
    place(musicKnob, musicSlider, SliderMath::volumeKnobFraction(volumeControl().getMusicVolume()));
    place(textSpeedKnob, textSpeedSlider, SliderMath::wordsPerSecondKnobFraction(wordsPerSecond));
}

void OptionsMenu::resetButtons()
{
    // A refresh ends any slider drag in progress.
    soundDragging = false;
    musicDragging = false;
    textSpeedDragging = false;
    leaveButton.setTexture(texture(kLeaveUp));
    showToggle(consoleToggle, consoleVisibility);
    showToggle(fullscreenToggle, fullscreen);
    showToggle(missionPrintToggle, missionPrint);
    showToggle(spriteCursorToggle, spriteCursor);
    showToggle(foodCheatToggle, foodCheat);
    showToggle(planetCheatToggle, planetCheat);
    // These put back the up images in case a press left a button showing another one.
    userFolderButton.setTexture(texture("options_screen/folder_button.png"));
    logFolderButton.setTexture(texture("options_screen/folder_button.png"));
    currentLogButton.setTexture(texture("options_screen/file_button.png"));
    placeKnobs();
    // Rebuilding the focus list also moves the focus back to its first element.
    populateFocusedUI();
}

void OptionsMenu::populateFocusedUI()
{
    // The focus order starts with the three dropdowns, so focusIndex 0 is the font dropdown.
    focusedUI = {fontDropdown.get(), resolutionDropdown.get(), textModeDropdown.get(), &fullscreenToggle,
                 &spriteCursorToggle, &missionPrintToggle, &musicSlider, &soundSlider, &textSpeedSlider,
                 &currentLogButton, &logFolderButton, &userFolderButton, &foodCheatToggle, &planetCheatToggle,
                 &leaveButton};
    focusIndex = 0;
}

void OptionsMenu::draw(sf::RenderTarget& target)
{
    // The background and panels are drawn first, so every later element sits on top of them.
    for (const sf::Sprite* image : {&backgroundImage, &titleImage, &subtitleImage, &optionsPanel, &cheatsPanel, &smallPanel}) {
        target.draw(*image);
    }
    TextManager::getInstance()->drawTexts({fullscreenLabel, musicLabel, soundLabel, missionPrintLabel, missionTextLabel,
                                           spriteCursorLabel, userFolderLabel, logFolderLabel, currentLogLabel,
                                           textSpeedLabel, fontLabel, resolutionLabel, foodCheatLabel,
                                           planetCheatLabel, versionLabel},
                                          target, nullptr, nullptr);
    // A press or drag moves a knob's place; its anchor follows here.
    anchorKnobOnTrack(musicKnob, musicSlider);
    anchorKnobOnTrack(soundKnob, soundSlider);
    anchorKnobOnTrack(textSpeedKnob, textSpeedSlider);
    fullscreenToggle.draw(target, nullptr);
    leaveButton.draw(target, nullptr);
    musicSlider.draw(target, nullptr);
    // Each knob is drawn right after its track, so it sits on top of it.
    target.draw(musicKnob);
    soundSlider.draw(target, nullptr);
    target.draw(soundKnob);
    missionPrintToggle.draw(target, nullptr);
    spriteCursorToggle.draw(target, nullptr);
    userFolderButton.draw(target, nullptr);
    logFolderButton.draw(target, nullptr);
    currentLogButton.draw(target, nullptr);
    textSpeedSlider.draw(target, nullptr);
    target.draw(textSpeedKnob);
    // Drawn after everything an open list may cover.
    textModeDropdown->draw(target);
    fontDropdown->draw(target);
    resolutionDropdown->draw(target);
    foodCheatToggle.draw(target, nullptr);
    planetCheatToggle.draw(target, nullptr);
    // The tooltip comes last, so it covers even an open dropdown list.
    fontTooltip.draw(target);
}
